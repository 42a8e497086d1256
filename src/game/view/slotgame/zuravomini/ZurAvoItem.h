#pragma once

#include "engine/core/Clock.h"
#include "engine/ui/Button.h"

#include <cstdint>
#include <string>

namespace eng {
class Control;
class Image;
class Label;
} // namespace eng

namespace game {

class EffectXoay;

/// One face of a Zed Eza table, 214 × 173, that the player stakes on by tapping it: its background,
/// the win highlight (hidden unless the face won), the face picture, the total of everyone's stakes
/// near the top edge in white and the player's own stake near the bottom edge in gold, both "0" at
/// first. The whole face shrinks to 0.98 while pressed. The two tables draw it from their own
/// pictures and place the labels at their own heights.
class ZurAvoItem : public eng::Button {
public:
    static constexpr float WIDTH = 214, HEIGHT = 173;
    static constexpr double kBurstSeconds = 2, kBlinkSeconds = 0.2;

    /// The pictures and the label heights of one table.
    struct Look {
        std::string background, win, iconPrefix;
        float totalY, ownY;
    };

    /// `face` 0..5 in the order of the faces.
    ZurAvoItem(const Look& look, int face);
    ~ZurAvoItem() override;

    void setAllMoney(std::int64_t money);
    void setPlayerMoney(std::int64_t money);
    /// Shows the highlight, fading to 0 and back in 0.2 s each, over and over.
    void showWin();
    /// Hides the highlight and stops its blink.
    void hideWin();
    /// Plays the particle burst above the pictures and below the labels for 2 s; another burst
    /// within them makes it 2 s from the new one.
    void showXoay();
    /// Ends the blink and the burst where they stand.
    void stop();

    const std::string selection;
    const int face;

    [[nodiscard]] const std::string& totalText() const;
    [[nodiscard]] const std::string& ownText() const;
    [[nodiscard]] bool winShown() const;
    [[nodiscard]] const eng::Image& highlight() const { return *win_; }
    [[nodiscard]] bool bursting() const;

private:
    eng::Ref<eng::Control> face_;
    eng::Ref<eng::Image> win_;
    eng::Ref<eng::Node> burstLayer_;
    eng::Ref<EffectXoay> burst_;
    eng::Ref<eng::Label> lbTotal_, lbOwn_;
    eng::TimerId burstTimer_ = 0;
};

} // namespace game
