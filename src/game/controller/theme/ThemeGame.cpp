/*
 * Builds the labels, text inputs and stretched panels that dialogs share. The label factories,
 * except the bitmap font one, go through label and the input factories through editor, so a change
 * in either helper reaches all of its callers. The background factories fetch a texture by name
 * from BaseScreen, wrap it in a nine-slice and resize it, while createSkin is handed its texture
 * and leaves the size alone. No state is kept between calls.
 */
#include "game/controller/theme/ThemeGame.h"

#include "game/view/BaseScreen.h"

#include <algorithm>

namespace game {

namespace {

constexpr eng::Color kWhite = eng::Color::rgb(0xFFFFFF);
constexpr eng::Color kBlack = eng::Color::rgb(0x000000);
constexpr eng::Color kCongTien = eng::Color::rgb(0xFFF5CF);
constexpr float kSize = 24;

// Common base of the labels, centred vertically. No font is set, so the default of TextFormat
// applies. Wrapping belongs to the inner field and not to the format, so it is set after the label
// is made.
eng::Ref<eng::Label> label(eng::Color color, eng::Align align, float width, float height, float size = kSize,
                           bool bold = false, bool wrap = false) {
    eng::TextFormat format;
    format.color = color;
    format.align = align;
    format.size = size;
    format.bold = bold;
    format.valign = eng::VAlign::Center;
    auto made = eng::make<eng::Label>(format, width, height);
    made->field().setWordWrap(wrap);
    return made;
}

// Zero and negative sides both count as not given: sideOr(300, 80) is 300, while sideOr(0, 80) and
// sideOr(-5, 80) are 80.
float sideOr(float wanted, float own) { return wanted > 0 ? wanted : own; }

// Counterpart of label for inputs. It leaves the vertical alignment at the format's default, and
// word wrap is a separate switch that only the mail body sets.
eng::Ref<eng::TextInput> editor(eng::Color color, eng::Align align, float width, float height, float size = kSize,
                                bool multiline = false) {
    eng::TextFormat format;
    format.color = color;
    format.align = align;
    format.size = size;
    auto input = eng::make<eng::TextInput>(format, width, height);
    input->setMultiline(multiline);
    return input;
}

constexpr float kMailWidth = 625, kMailHeight = 445;

} // namespace

eng::Ref<eng::Label> ThemeGame::promptFactoryLoginCenter(float w, float h) {
    return label(kWhite, eng::Align::Center, w, h);
}
eng::Ref<eng::Label> ThemeGame::promptFactoryLogin(float w, float h) { return label(kWhite, eng::Align::Left, w, h); }
eng::Ref<eng::Label> ThemeGame::promptFactoryLoginBlack(float w, float h) {
    return label(kBlack, eng::Align::Left, w, h);
}
eng::Ref<eng::Label> ThemeGame::promptFactoryLoginRight(float w, float h) {
    return label(kWhite, eng::Align::Right, w, h);
}
eng::Ref<eng::Label> ThemeGame::promptFactoryLoginRight18(float w, float h) {
    return label(kWhite, eng::Align::Right, w, h, 18);
}
eng::Ref<eng::Label> ThemeGame::promptFactoryLoginCenterBold(float w, float h) {
    return label(kWhite, eng::Align::Center, w, h, kSize, true);
}
eng::Ref<eng::Label> ThemeGame::promptFactoryLoginCenterMultiLine(float w, float h) {
    return label(kWhite, eng::Align::Center, w, h, kSize, false, true);
}
eng::Ref<eng::Label> ThemeGame::promptFactoryLoginLeftMultiLine(float w, float h) {
    return label(kWhite, eng::Align::Left, w, h, kSize, false, true);
}

// Does not go through label, which would force a size of 24; with the size unset the bitmap font
// keeps its own.
eng::Ref<eng::Label> ThemeGame::fontCongTienCenter(float w, float h) {
    eng::TextFormat format;
    format.font = "FontCongTien";
    format.color = kCongTien;
    format.align = eng::Align::Center;
    format.valign = eng::VAlign::Center;
    return eng::make<eng::Label>(format, w, h);
}

eng::Ref<eng::TextInput> ThemeGame::textEditorFactoryLoginBlack(float w, float h) {
    return editor(kBlack, eng::Align::Left, w, h);
}
eng::Ref<eng::TextInput> ThemeGame::textEditorFactoryLogin(float w, float h) {
    return editor(kWhite, eng::Align::Left, w, h);
}
eng::Ref<eng::TextInput> ThemeGame::textEditorFactoryLogin18(float w, float h) {
    return editor(kWhite, eng::Align::Left, w, h, 18);
}
eng::Ref<eng::TextInput> ThemeGame::textEditorFactoryLoginRight(float w, float h) {
    return editor(kWhite, eng::Align::Right, w, h);
}
eng::Ref<eng::TextInput> ThemeGame::textEditorFactoryLoginCenter(float w, float h) {
    return editor(kWhite, eng::Align::Center, w, h);
}
eng::Ref<eng::TextInput> ThemeGame::textEditorFactoryMultilineLoginBlac(float w, float h) {
    return editor(kBlack, eng::Align::Left, w, h, kSize, true);
}
eng::Ref<eng::TextInput> ThemeGame::textEditorFactoryMultilineLogin(float w, float h) {
    return editor(kWhite, eng::Align::Left, w, h, kSize, true);
}
eng::Ref<eng::TextInput> ThemeGame::textEditorFactoryLoginMultiline(float w, float h) {
    // The arguments can enlarge the body but not shrink it: 200 by 500 gives 625 by 500.
    auto input = editor(kWhite, eng::Align::Left, std::max(w, kMailWidth), std::max(h, kMailHeight), kSize, true);
    input->field().setWordWrap(true);
    input->setEditable(false);
    input->setSelectable(true);
    return input;
}

eng::TextFormat ThemeGame::changeStyleText(std::uint32_t color, float size, std::string font, eng::Align align,
                                           eng::VAlign valign) {
    eng::TextFormat format;
    format.color = eng::Color::rgb(color);
    format.size = size;
    format.font = std::move(font);
    format.align = align;
    format.valign = valign;
    return format;
}

// A missing texture counts as 0 by 0, so the panel then has only the sides that were asked for.
// With width 300 and height 0 it is 300 wide and as high as the picture.
eng::Ref<eng::NineSlice> ThemeGame::createBgInputText(float width, float height) {
    auto texture = BaseScreen::getTexture("PopupInsertText");
    auto bg = eng::make<eng::NineSlice>(texture, eng::Rect{20, 20, 43, 21});
    const float ownW = texture ? texture->width() : 0, ownH = texture ? texture->height() : 0;
    bg->resize(sideOr(width, ownW), sideOr(height, ownH));
    return bg;
}

eng::Ref<eng::NineSlice> ThemeGame::createBgTitle(float width) {
    auto texture = BaseScreen::getTexture("PopupTitlePopup");
    // The centre is 0 high, so there is no middle band to stretch vertically; the height therefore
    // stays the picture's.
    auto bg = eng::make<eng::NineSlice>(texture, eng::Rect{65, 75, 98, 0});
    const float ownW = texture ? texture->width() : 0, ownH = texture ? texture->height() : 0;
    bg->resize(sideOr(width, ownW), ownH);
    return bg;
}

eng::Ref<eng::NineSlice> ThemeGame::createSkin(const eng::Ref<eng::Texture>& texture) {
    return eng::make<eng::NineSlice>(texture, eng::Rect{20, 20, 20, 20});
}

} // namespace game
