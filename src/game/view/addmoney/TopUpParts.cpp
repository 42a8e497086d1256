/*
 * Supplies the shared look of the top-up panels: selectable name tiles, the tap catcher, the
 * warning bar and two kinds of text label. The panel functions add their parts to the node they
 * are given, while the label functions return a label that the caller must place and add.
 */
#include "game/view/addmoney/TopUpParts.h"

#include "engine/display/Quad.h"
#include "engine/text/TextField.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
constexpr std::uint32_t kPartsWarningInk = 0xCC0000, kPartsCaptionInk = 0xFFF3D6;
constexpr float kPartsWarningAlpha = 0.78f;
} // namespace

NameTile::NameTile(std::string_view label, float width, float height) {
    setName(std::string(label));
    resize(width, height);
    setSkin(eng::ButtonState::Up, ThemeGame::createSkin(BaseScreen::getTexture("CaNhanBgNhaMang")));
    // The chosen skin is set for both states, so a chosen tile keeps its look while pressed and
    // only shrinks.
    for (auto state : {eng::ButtonState::Up, eng::ButtonState::Down})
        setSelectedSkin(state, ThemeGame::createSkin(BaseScreen::getTexture("CaNhanBgNhaMangHover")));
    setPressedScale(0.96f);
    // The size counts bytes, not letters: "Viettel" has 7 and gets size 20, "MOBIPHONE" has 9 and
    // gets 17. An accented letter takes several bytes in UTF-8 and so reaches the limit sooner.
    auto caption = Widgets::label(label.size() >= 9 ? 17 : 20, 0x38070C, eng::Align::Center, width - 10, height, true);
    caption->setText(label);
    setLabel(caption);
}

// Call it before adding the panel's other children, or the catcher lies over them and takes their
// taps.
void TopUpParts::catchTaps(eng::Node& panel) { panel.addChild<eng::Button>()->resize(kPanelW, kPanelH); }

void TopUpParts::warningBar(eng::Node& panel, std::string_view textId) {
    auto bar = panel.addChild<eng::Quad>(kPanelW, kWarningH, eng::Color::rgb(0x0E0103));
    bar->setAlpha(kPartsWarningAlpha);
    auto text = Widgets::label(20, kPartsWarningInk, eng::Align::Center, kPanelW - 40, kWarningH, true);
    text->setText(ControllLanguage::getInstall().getData(textId));
    text->setX(20);
    panel.addChild(text);
}

eng::Ref<eng::Label> TopUpParts::textBlock(const eng::Markup& text, float width, float leading, std::uint32_t ink) {
    eng::TextFormat format;
    format.font = "Arial";
    format.size = 20;
    format.color = eng::Color::rgb(ink);
    format.align = eng::Align::Left;
    format.valign = eng::VAlign::Top;
    format.leading = leading;
    auto block = eng::make<eng::Label>(format, width, 0);
    block->field().setWordWrap(true);
    block->setMarkup(text);
    return block;
}

eng::Ref<eng::Label> TopUpParts::caption(std::string_view text, float width, float size) {
    auto label = Widgets::label(size, kPartsCaptionInk, eng::Align::Left, width, 30, true);
    label->setText(text);
    return label;
}

} // namespace game
