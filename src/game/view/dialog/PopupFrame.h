#pragma once

#include "engine/text/Markup.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "game/view/BaseScreen.h"

#include <string_view>

namespace game {

/// The frames of the dialogs, written once. The popup frame: the lacquered popup, its paper panel,
/// the title band with a bold title of size 30 and the close control at the top right. The large
/// frame of the cashier and account dialogs ("ScreenDialogNew"): 900 × 530, its title on the plaque,
/// the tab strip under it and the content panel below that.
class PopupFrame final {
public:
    static constexpr float kPanelTop = 80, kPanelNarrower = 10, kPanelLower = 85;
    /// Builds the popup frame on `dialog`, which is `width` × `height`, and returns the close control,
    /// which plays the click and dispatches "close_screen" on the dialog (`clickSound` false: silent).
    static eng::Ref<eng::Button> build(BaseScreen& dialog, float width, float height, const eng::Markup& title,
                                       bool clickSound = true);
    /// The same frame, with a close control that does nothing until the dialog says what it does.
    static eng::Ref<eng::Button> buildFrame(BaseScreen& dialog, float width, float height, const eng::Markup& title);

    static constexpr float kLargeW = 900, kLargeH = 530, kLargeTabY = 58, kLargeTabH = 46;
    static constexpr float kLargePanelX = 27.5f, kLargePanelY = 110, kLargePanelW = 845, kLargePanelH = 395;
    /// Builds the large frame on `dialog` with its title and returns the close control, which
    /// dispatches "close_screen" without a sound.
    static eng::Ref<eng::Button> buildLarge(BaseScreen& dialog, std::string_view title);
    static constexpr float kStageW = 1136, kStageH = 640, kStageStripH = 72;
    /// Builds the full-stage frame of the tabbed popups on `dialog`: a catcher of every tap over the
    /// design stage, the room, the strip along the top and the back button at its left, which plays
    /// the click and dispatches "close_screen" on the dialog. Returns the back button.
    static eng::Ref<eng::Button> buildStage(BaseScreen& dialog);
    /// The well of a content panel at (x, y), `width` × `height`, added to `parent`, and the paper in
    /// it unless `paper` is false.
    static void contentPanel(eng::Node& parent, float x, float y, float width, float height, bool paper = true);
    /// The recess that the large frame's tabs sit in, `width` wide, centred on the frame.
    static void tabStrip(eng::Node& parent, float width);
    /// An input on the shared field background with an icon (or none) and a prompt.
    static eng::Ref<eng::TextInput> input(float width, std::string_view icon, std::string_view prompt,
                                          std::string_view background = "PopupInsertText");
};

} // namespace game
