/*
 * Builds one tile for each of the shop's packs and hands the chosen tile to
 * ScreenDialogCuaHang::buyPack, which finds the pack by the productId the tile carries.
 */
#include "game/view/addmoney/NapInapp.h"

#include "game/view/addmoney/TopUpParts.h"
#include "game/view/dialog/TileGrid.h"
#include "game/view/screendialognew/cuahang/RadioSms.h"
#include "game/view/screendialognew/cuahang/ScreenDialogCuaHang.h"

namespace game {

NapInapp::NapInapp() {
    TopUpParts::catchTaps(*this);
    // One tile to a column, so that the packs read left to right across the middle.
    constexpr float kStripH = kPackH + 30;
    packs_ = addChild<TileGrid>(TileGrid::pagedColumns(40, 20), TopUpParts::kPanelW - 80, kStripH);
    packs_->setPosition(40, (TopUpParts::kPanelH - kStripH) / 2);
    for (const auto& pack : ScreenDialogCuaHang::kPacks) {
        auto tile = eng::make<RadioSms>(kPackW, kPackH, "CaNhanBgChon", "CaNhanBgChonHover");
        tile->setMenhGia(pack.usd, "USD");
        tile->setMoney(pack.viz, "VIZ");
        tile->productId = pack.productId;
        packs_->addTile(tile);
    }
    // The choice is cleared before the listener is attached, so no change raised while building
    // can reach buyPack.
    packs_->clearChoice();
    listen(*packs_, eng::events::CHANGE,
           [this](const eng::Event&) { ScreenDialogCuaHang::buyPack(dynamic_cast<RadioSms*>(packs_->chosen())); });
}

NapInapp::~NapInapp() = default;

} // namespace game
