/*
 * Builds the help popup from the shared frame and a scrolling column that holds one picture.
 */
#include "game/view/minigame/slot/dedaroro/SlotHKHelp.h"

#include "engine/display/Image.h"
#include "game/controller/ControllLanguage.h"
#include "game/view/dialog/PopupFrame.h"

namespace game {

namespace {
constexpr float kBoxW = 960, kBoxBottom = 16;
} // namespace

SlotHKHelp::SlotHKHelp() {
    auto close =
        PopupFrame::build(*this, WIDTH, HEIGHT, eng::Markup::escape(ControllLanguage::getInstall().getData("191")));
    box_ =
        eng::make<eng::ScrollContainer>(eng::Layout{.kind = eng::Layout::Kind::Column, .alignX = eng::Layout::Center});
    // The box starts 4 below the panel's top edge, so this height leaves 12 free beneath it.
    box_->resize(kBoxW, HEIGHT - PopupFrame::kPanelTop - kBoxBottom);
    box_->setPosition((WIDTH - kBoxW) / 2, PopupFrame::kPanelTop + 4);
    // Without the texture the popup still opens, with an empty box.
    if (auto picture = getTexture("SlotBgHelp")) box_->addChild<eng::Image>(picture);
    addChild(eng::Ref<eng::Node>(box_));
    setChildIndex(close.get(), numChildren() - 1); // the close control stays on top
}

} // namespace game
