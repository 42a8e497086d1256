/*
 * Builds a help popup in two steps: the constructor lays out the background, the title and an
 * empty scroll box, and _addToStage puts the picture named by `type_` into the box and adds the
 * close button. That button only plays a sound and dispatches CLOSE, so a listener has to take the
 * popup away.
 */
#include "game/view/slotgame/slottop/SlotTambaHelp.h"

#include "engine/display/Image.h"
#include "engine/display/NineSlice.h"
#include "engine/ui/Button.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/model/MainData.h"

namespace game {

namespace {
constexpr eng::Rect kPopupGrid{50, 50, 52, 52};
constexpr float kTitleH = 75, kBoxNarrower = 40, kBoxTop = 84, kCloseInset = 70;
} // namespace

float SlotTambaHelp::widthOf(std::string_view type) {
    return type == "DOVHelp" || type == "ZuzaveZarivHelp" ? 1050.f : 1000.f;
}

// `width_` is worked out from the member `type_`, since the parameter has been moved from; this
// relies on `type_` being declared first.
SlotTambaHelp::SlotTambaHelp(std::string type) : type_(std::move(type)), width_(widthOf(type_)) {
    addChild<eng::NineSlice>(getTexture("PopupBgPopup"), kPopupGrid, width_, HEIGHT);
    addChild(ThemeGame::createBgTitle(width_));
    auto title = ThemeGame::promptFactoryLoginCenter(width_, kTitleH);
    title->setMarkup(eng::Markup("<font size='30' bold='true'>") +
                     eng::Markup::escape(ControllLanguage::getInstall().getData("191")) + eng::Markup("</font>"));
    addChild(title);
    box_ =
        eng::make<eng::ScrollContainer>(eng::Layout{.kind = eng::Layout::Kind::Column, .alignX = eng::Layout::Center});
    box_->resize(width_ - kBoxNarrower, BOX_HEIGHT);
    box_->setPosition(kBoxNarrower / 2, kBoxTop);
}

void SlotTambaHelp::_addToStage() {
    // Without the flag, a second call would add another picture and another button.
    if (shown_) return;
    shown_ = true;
    if (auto picture = getTexture(type_)) box_->addChild<eng::Image>(picture);
    addChild(box_);
    auto close = addChild<eng::Button>(eng::make<eng::Image>(getTexture("PopupBtnClose")));
    close->setPressedScale(0.95f);
    close->setPosition(width_ - kCloseInset, 0);
    close->onTriggered([this] {
        mainData.playSound("button_click");
        dispatch(CLOSE);
    });
}

} // namespace game
