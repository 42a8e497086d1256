#pragma once

#include "engine/display/Image.h"
#include "engine/display/NineSlice.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"

#include <cstdint>
#include <string>

namespace game {

/// One look for the text and panels of every dialog. Each factory builds a new object on every
/// call. The labels read their text as markup (`setMarkup`); outside text is escaped first.
class ThemeGame {
public:
    // Labels, font "Arial" 24 unless named.
    static eng::Ref<eng::Label> promptFactoryLoginCenter(float width = 0, float height = 0);
    static eng::Ref<eng::Label> promptFactoryLogin(float width = 0, float height = 0);
    static eng::Ref<eng::Label> promptFactoryLoginBlack(float width = 0, float height = 0);
    static eng::Ref<eng::Label> promptFactoryLoginRight(float width = 0, float height = 0);
    static eng::Ref<eng::Label> promptFactoryLoginRight18(float width = 0, float height = 0);
    static eng::Ref<eng::Label> promptFactoryLoginCenterBold(float width = 0, float height = 0);
    /// Word-wrapped within `width`.
    static eng::Ref<eng::Label> promptFactoryLoginCenterMultiLine(float width, float height = 0);
    static eng::Ref<eng::Label> promptFactoryLoginLeftMultiLine(float width, float height = 0);
    /// The embedded bitmap font "FontCongTien" at its own size, tinted 0xFFF5CF, centred.
    static eng::Ref<eng::Label> fontCongTienCenter(float width = 0, float height = 0);

    // Text inputs, font "Arial" 24 unless named, single-line unless named.
    static eng::Ref<eng::TextInput> textEditorFactoryLoginBlack(float width = 200, float height = 0);
    static eng::Ref<eng::TextInput> textEditorFactoryLogin(float width = 200, float height = 0);
    static eng::Ref<eng::TextInput> textEditorFactoryLogin18(float width = 200, float height = 0);
    static eng::Ref<eng::TextInput> textEditorFactoryLoginRight(float width = 200, float height = 0);
    static eng::Ref<eng::TextInput> textEditorFactoryLoginCenter(float width = 200, float height = 0);
    static eng::Ref<eng::TextInput> textEditorFactoryMultilineLoginBlac(float width = 200, float height = 0);
    static eng::Ref<eng::TextInput> textEditorFactoryMultilineLogin(float width = 200, float height = 0);
    /// The read-only body of a mail: selectable markup, at least 625 × 445.
    static eng::Ref<eng::TextInput> textEditorFactoryLoginMultiline(float width = 625, float height = 445);

    /// A text format with those values.
    static eng::TextFormat changeStyleText(std::uint32_t color, float size = 24, std::string font = "Arial",
                                           eng::Align align = eng::Align::Center,
                                           eng::VAlign valign = eng::VAlign::Center);

    /// "PopupInsertText" as a nine-slice; a side above 0 sets that side, else the picture's.
    static eng::Ref<eng::NineSlice> createBgInputText(float width, float height = 0);
    /// "PopupTitlePopup" stretched across to `width`, at the picture's own height.
    static eng::Ref<eng::NineSlice> createBgTitle(float width);
    /// A nine-slice skin of `texture` (centre 20, 20, 20, 20), sized by the control that wears it.
    static eng::Ref<eng::NineSlice> createSkin(const eng::Ref<eng::Texture>& texture);
};

} // namespace game
