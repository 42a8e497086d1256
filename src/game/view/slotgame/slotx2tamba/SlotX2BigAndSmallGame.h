#pragma once

#include "engine/display/Image.h"
#include "engine/ui/Button.h"
#include "game/view/BaseScreen.h"

#include <string_view>

namespace game {

/// The double-up panel of the X2 slot, laid over the reels while the server offers the choice: one
/// card, face down or the card that the last guess drew, and three buttons: take the win now, big,
/// small. A guess disables big and small until the panel is reset; taking the win can be pressed
/// again and again. The choices go to the bus; the server draws and judges.
class SlotX2BigAndSmallGame final : public BaseScreen {
public:
    static constexpr float WIDTH = 320, HEIGHT = 275;
    static constexpr eng::Millis CARD_SHOWN = 1000;

    SlotX2BigAndSmallGame();

    /// Big and small enabled, the card face down.
    void reset();
    void setHideCard();
    /// The drawn card face up from its compact code; `reset` follows a second later.
    void setCard(std::string_view code);

    [[nodiscard]] eng::Button& bigButton() const { return *btnLon; }
    [[nodiscard]] eng::Button& smallButton() const { return *btnBe; }
    [[nodiscard]] eng::Button& takeButton() const { return *btnNhanNgay; }
    /// The texture name the card shows: "CardDown" or a spaced card name.
    [[nodiscard]] const std::string& cardShown() const { return cardName_; }

private:
    void showCard(const std::string& name);
    void choose(std::string_view event);

    eng::Ref<eng::Image> card_;
    eng::Ref<eng::Button> btnLon, btnBe, btnNhanNgay;
    std::string cardName_;
    eng::TimerId resetTimer_ = 0;
};

} // namespace game
