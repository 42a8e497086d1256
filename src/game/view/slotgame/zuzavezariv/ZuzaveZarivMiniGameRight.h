#pragma once

#include "engine/core/Clock.h"
#include "engine/geom/Geometry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/controller/game/minigame/SlotPieceBook.h"
#include "game/view/BaseScreen.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace game {

/// The strip of the Radavu Zidor machine that shows the hourly collection of the stake shown: eight
/// pieces of a picture, lit with how many the player holds beyond the complete sets, or dark. It asks
/// for the counts at every stake selection and again 3 s after a piece was won, signals each piece
/// that grew (GET_TRANH_FROM_SERVER {id}) so that the machine flies it in, redraws when a flight
/// lands, and announces the prize of a completed set.
class ZuzaveZarivMiniGameRight final : public BaseScreen {
public:
    static constexpr std::string_view GET_TRANH_FROM_SERVER = "get_tranh_from_server";
    static constexpr eng::Millis ASK_AFTER_PIECE = 3000;
    /// Where the pieces fit together into the picture.
    static constexpr std::array<eng::Point, SlotPieceBook::PIECES> arrLocalItem = {{
        {11, 77.5f},
        {79.5f, 77.5f},
        {11, 123},
        {56.5f, 146},
        {10.5f, 191},
        {79, 214},
        {10.5f, 260},
        {55.5f, 283},
    }};

    ZuzaveZarivMiniGameRight();

    void setCurrentBet(std::int64_t stake);
    void showTranh(int piece);
    [[nodiscard]] static int getXById(int piece);
    [[nodiscard]] static int getYById(int piece);

    [[nodiscard]] const SlotPieceBook& book() const { return book_; }
    [[nodiscard]] eng::Button& piece(int p) const { return *arrItem[std::size_t(p)]; }
    [[nodiscard]] eng::Label& count(int p) const { return *arrLabel[std::size_t(p)]; }

protected:
    void _addToStage() override;
    void _removeFromStage() override;

private:
    void getListTranh();
    void onData(const eng::Event& event);
    void linkClosed();
    void drawPieces();

    SlotPieceBook book_;
    std::array<eng::Ref<eng::Button>, SlotPieceBook::PIECES> arrItem;
    std::array<eng::Ref<eng::Label>, SlotPieceBook::PIECES> arrLabel;
    eng::TimerId askTimer_ = 0;
};

} // namespace game
