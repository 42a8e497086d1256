#pragma once

#include "engine/text/Markup.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "game/view/BaseScreen.h"

#include <string_view>

namespace game {

/// The frame of the entry dialogs: the lacquered popup, its paper panel, the title band with a bold
/// title of size 30 and the close control at the top right, which plays the click and dispatches
/// "close_screen" on the dialog.
class PopupFrame final {
public:
    static constexpr float kPanelTop = 80, kPanelNarrower = 10, kPanelLower = 85;
    /// Builds the frame on `dialog`, which is `width` × `height`, and returns the close control.
    static eng::Ref<eng::Button> build(BaseScreen& dialog, float width, float height, const eng::Markup& title);
    /// An input on the shared field background with an icon (or none) and a prompt.
    static eng::Ref<eng::TextInput> input(float width, std::string_view icon, std::string_view prompt,
                                          std::string_view background = "PopupInsertText");
};

} // namespace game
