/*
 * Builds a fixed welcome screen once, in its constructor: the shared popup frame, then a scrolling
 * block of localized text, then a centred line with an icon below it. Nothing is stored in
 * members, so the children alone hold the content.
 */
#include "game/view/login/DialogRegisterComplete.h"

#include "engine/display/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollContainer.h"
#include "game/controller/ControllLanguage.h"
#include "game/view/dialog/PopupFrame.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
constexpr float kWelcomeW = 960, kWelcomeH = 400, kWelcomeY = 92, kTermsY = 496;
}

DialogRegisterComplete::DialogRegisterComplete() {
    auto& texts = ControllLanguage::getInstall();
    PopupFrame::build(*this, kWidth, kHeight, texts.getMarkup("312"));
    auto area = addChild<eng::ScrollContainer>(eng::Layout{}, eng::ScrollContainer::Vertical);
    area->resize(kWelcomeW, kWelcomeH);
    area->setPosition((kWidth - kWelcomeW) / 2, kWelcomeY);
    eng::Markup welcome;
    // Twelve language entries, 313 to 324, are joined in id order into one markup block with no
    // separator added between them.
    for (int id = 313; id <= 324; ++id) welcome += texts.getMarkup(std::to_string(id));
    // The wrap width is 960 - 20 = 940, which with the x of 10 below leaves 10 free on each side.
    auto block = Widgets::label(20, 0x000000, eng::Align::Left, kWelcomeW - 20, 0);
    block->field().setWordWrap(true);
    auto format = block->field().format();
    format.leading = 8; // a long text, read more easily with air between its lines
    block->field().setFormat(format);
    block->setMarkup(welcome);
    block->setX(10);
    area->addChild(block);
    // The check mark and its text only inform: pressing them does nothing.
    auto terms = Widgets::label(18, 0x2A0408, eng::Align::Left, 0, 34);
    terms->setIcon(eng::make<eng::Image>(getTexture("PopupBgCheckDangKyCTV")), 10);
    terms->setText(texts.getData("325"));
    // Centring reads the label's width, so the icon and the text have to be set before this.
    terms->setPosition((kWidth - terms->width()) / 2, kTermsY);
    addChild(terms);
}

} // namespace game
