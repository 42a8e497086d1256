#pragma once

#include "game/view/BaseScreen.h"

#include <array>
#include <cstdint>

namespace eng {
class Image;
class Label;
} // namespace eng

namespace game {

/// The picture of the picture-collecting event as nine pieces, 3 × 3: a piece that the player holds
/// is bright, a missing one faint; beside it how many of each piece the player holds. It asks the
/// game server for the counts when it shows, and takes every reply with the counts that arrives.
class EventInGameTranh final : public BaseScreen {
public:
    static constexpr float kWidth = 995, kHeight = 605, kPictureW = 700, kPictureH = 467;
    static constexpr int kPieces = 9;
    EventInGameTranh();

    [[nodiscard]] std::int64_t count(int piece) const { return arrCount_[std::size_t(piece)]; }
    [[nodiscard]] const eng::Image& piece(int index) const { return *arrManhGhep_[std::size_t(index)]; }
    [[nodiscard]] const eng::Label& txtManhGhep() const { return *txtManhGhep_; }

protected:
    void _addToStage() override;
    void _removeFromStage() override;
    void _getData(const eng::Event& event) override;

private:
    void buildTextTranh();

    std::array<std::int64_t, kPieces> arrCount_{};
    std::array<eng::Ref<eng::Image>, kPieces> arrManhGhep_;
    eng::Ref<eng::Label> txtManhGhep_;
};

} // namespace game
