#pragma once

#include "game/view/BaseScreen.h"

#include <array>
#include <memory>

namespace eng {
class Button;
class Label;
} // namespace eng

namespace game {

class SlotCurrentJackpot;

/// The block of the three big slot jackpots on the home screen: three game tiles, each with the
/// counter of one jackpot in its recess. A tile opens its game like any other tile.
class SelectGameTop3Hu final : public BaseScreen {
public:
    static constexpr float kWidth = 631, kHeight = 336;

    SelectGameTop3Hu();
    ~SelectGameTop3Hu() override;

    [[nodiscard]] eng::Button& tile(int index) const { return *tiles_[index]; }

private:
    void _addToStage() override;
    void _removeFromStage() override;

    std::array<eng::Ref<eng::Button>, 3> tiles_;
    std::array<eng::Ref<eng::Label>, 3> labels_;
    std::array<std::unique_ptr<SlotCurrentJackpot>, 3> counters_;
};

} // namespace game
