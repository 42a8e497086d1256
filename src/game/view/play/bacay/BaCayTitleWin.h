#pragma once

#include "engine/display/Image.h"
#include "game/view/BaseScreen.h"

#include <string_view>

namespace game {

/// The bank's outcome of a hand, for two seconds: a title that grows from small in a 721 × 451 frame.
class BaCayTitleWin final : public BaseScreen {
public:
    BaCayTitleWin();
    /// "TitlePhatLuong" when the bank lost to everyone, "TitleSangTien" for any other outcome.
    void setTitle(std::string_view ownerWinningType);
    [[nodiscard]] eng::Image& image() const { return *title_; }

    static constexpr float kWidth = 721, kHeight = 451;
    static constexpr double kGrow = 0.5;
    static constexpr eng::Millis kShown = 2'000;

private:
    eng::Ref<eng::Image> title_;
};

} // namespace game
