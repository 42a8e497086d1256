/*
 * Builds three game tiles with a jackpot label over each, driven by one table that gives the game,
 * picture, jackpot code and label geometry. Tiles and labels are made once in the constructor. The
 * counters that write to the labels are made on entering the stage and destroyed on leaving it, so
 * none runs for a hidden block.
 */
#include "game/view/home/SelectGameTop3Hu.h"

#include "engine/display/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/view/home/SelectGameCore.h"
#include "game/view/widget/SlotCurrentJackpot.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {

// `labelX` is measured from the tile's left edge, and `size` is the label's font size.
struct BlockTile {
    std::string_view gameCode, image, jackpot;
    float labelX, labelW, size;
};

/// Left to right; the largest jackpot's counter is the widest.
constexpr BlockTile kBlockTiles[] = {
    {"kimcuong", "icon-hu_slot-kimcuong.png", "SLOT_JACKPOT_CODE_10000", 52, 132, 20},
    {"dov", "icon-hu_slot-dov.png", "SLOT_JACKPOT_CODE_1000", 58, 124, 18},
    {"ridizev", "icon-hu_ong-trum.png", "SLOT_JACKPOT_CODE_100", 58, 124, 18},
};
constexpr float kBlockTileW = 205, kBlockTileGap = 3, kBlockInset = 5, kCounterY = 279, kCounterH = 36;

} // namespace

SelectGameTop3Hu::SelectGameTop3Hu() {
    addChild<eng::Image>(getTexture("SelectGameBgJackpot3Hu"));
    for (std::size_t i = 0; i < std::size(kBlockTiles); ++i) {
        const auto& spec = kBlockTiles[i];
        auto tile = eng::make<eng::Button>(eng::make<eng::Image>(getTextureByName(spec.image)));
        tile->setName(std::string(spec.gameCode));
        tile->setPressedScale(0.97f);
        // Tiles start at 5, 213 and 421; the last ends at 626, which leaves the same inset of 5
        // inside `kWidth`.
        const float x = kBlockInset + float(i) * (kBlockTileW + kBlockTileGap);
        tile->setPosition(x, kBlockInset);
        const std::string code(spec.gameCode);
        tile->onTriggered([code] { SelectGameCore::openGame(code); });
        addChild(tile);
        tiles_[i] = tile;
        auto label = Widgets::label(spec.size, 0xFFD968, eng::Align::Right, spec.labelW, kCounterH, true);
        label->setPosition(x + spec.labelX, kBlockInset + kCounterY);
        // The label lies over its tile as a sibling, so it must let touches through for a tap on
        // the number to reach the tile.
        label->setTouchable(false);
        addChild(label);
        labels_[i] = label;
    }
}

SelectGameTop3Hu::~SelectGameTop3Hu() = default;

void SelectGameTop3Hu::_addToStage() {
    for (std::size_t i = 0; i < counters_.size(); ++i) {
        counters_[i] = std::make_unique<SlotCurrentJackpot>(*labels_[i]);
        // The index ties the table, `labels_` and `counters_` together, so all three must keep the
        // same length and order.
        counters_[i]->setCode(std::string(kBlockTiles[i].jackpot));
    }
}

void SelectGameTop3Hu::_removeFromStage() {
    for (auto& counter : counters_) {
        if (counter) counter->clearTimer();
        counter.reset();
    }
}

} // namespace game
