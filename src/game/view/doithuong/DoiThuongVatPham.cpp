/*
 * Fills a grid from the shop's item list and passes the chosen item on to the delivery form.
 * Entering the stage subscribes and sends the request; the GetShopItems event then brings the list
 * to build, which makes one tile per entry. The record made there travels with the tile and is
 * what _choose hands over.
 */
#include "game/view/doithuong/DoiThuongVatPham.h"

#include "engine/ui/Button.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/http/ControllHttpServer.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/dialog/TileGrid.h"
#include "game/view/doithuong/RadioDoiThuong.h"

namespace game {

namespace {
constexpr float kGoodsAreaW = 1136, kGoodsAreaH = 570;
}

DoiThuongVatPham::DoiThuongVatPham() {
    addChild<eng::Button>()->resize(kGoodsAreaW, kGoodsAreaH); // keeps taps between the tiles from what lies below
    grid_ = addChild<TileGrid>(TileGrid::pagedColumns(40, 10), kGoodsAreaW, kGoodsAreaH);
    listen(*grid_, eng::events::CHANGE, [this](const eng::Event&) { _choose(); });
}

eng::Json DoiThuongVatPham::record(eng::JsonView entry) {
    return {{"money", entry["price"].num()},
            {"km", entry["discount_rate"].num()},
            {"name", entry["name"].str()},
            {"id", entry["id"].i64()},
            {"url", entry["url"].str()}};
}

void DoiThuongVatPham::_addToStage() {
    // Subscribed before the request goes out, so that its answer finds the listener in place.
    // onStage_ owns the subscription, and leaving the stage ends it.
    EventGame::getInstall().addListener(onStage_, EventGame::GetShopItems,
                                        [this](const eng::Event& e) { build(e.view()["data"]); });
    ControllHttpServer::getInstall().getShopItem();
}

void DoiThuongVatPham::_removeFromStage() { onStage_.cancelOwned(); }

void DoiThuongVatPham::build(eng::JsonView list) {
    // A second answer replaces the tiles of the first instead of adding to them.
    grid_->clearTiles();
    list.forEach([this](eng::JsonView entry) {
        const eng::Json item = record(entry);
        auto tile = eng::make<RadioDoiThuong>();
        // The picture's address goes in as the type, and the price goes in undiscounted: the tile
        // takes `km` off itself, from the record.
        tile->setData(item["name"].get<std::string>(), item["money"].get<double>(), item["url"].get<std::string>(),
                      item);
        grid_->addTile(tile);
    });
}

void DoiThuongVatPham::_choose() {
    auto* tile = dynamic_cast<RadioDoiThuong*>(grid_->chosen());
    if (!tile) return;
    const eng::Json item = tile->getData();
    // Clearing lets the same tile raise CHANGE when it is tapped again. It also re-enters this
    // method, which then returns at the null check; the record is copied out beforehand.
    grid_->clearChoice();
    ControllScreenDialog::getInstall().addXacThucKH(item);
}

} // namespace game
