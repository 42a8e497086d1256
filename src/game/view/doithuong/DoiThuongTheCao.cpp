/*
 * Builds one tile for each pair of face value and carrier, and turns a choice into a question and
 * then an event. A CHANGE of the grid leads to _choose, which reads the tile and opens the
 * confirmation; both answers clear the choice, which raises CHANGE again and ends at the null
 * check in _choose.
 */
#include "game/view/doithuong/DoiThuongTheCao.h"

#include "engine/ui/Button.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/model/MainData.h"
#include "game/view/ControllDialog.h"
#include "game/view/dialog/TileGrid.h"
#include "game/view/doithuong/RadioDoiThuong.h"

namespace game {

const std::vector<std::int64_t> DoiThuongTheCao::kFaceValues = {10000, 20000, 50000, 100000, 200000, 500000, 1000000};
const std::vector<std::string> DoiThuongTheCao::kCarriers = {"VIETTEL", "VINAPHONE", "MOBIFONE"};

namespace {
constexpr float kCardAreaW = 1136, kCardAreaH = 570;
}

// For example, 10000 at a factor of 1.5 gives 10000 + 10000 × 0.5 = 15000; a factor of 1 leaves
// the face value as it is.
std::int64_t DoiThuongTheCao::price(std::int64_t faceValue, double perCashout) {
    const double v = double(faceValue);
    return std::int64_t(v + v * (perCashout - 1));
}

DoiThuongTheCao::DoiThuongTheCao() {
    addChild<eng::Button>()->resize(kCardAreaW, kCardAreaH); // keeps taps between the tiles from what lies below
    grid_ = addChild<TileGrid>(TileGrid::pagedColumns(20, 10), kCardAreaW, kCardAreaH);
    // The three carriers of a value follow each other, so a tile's index is 3 × value index +
    // carrier index: 50000 for "MOBIFONE" is 3 × 2 + 2 = 8.
    for (auto value : kFaceValues)
        for (const auto& carrier : kCarriers) {
            auto tile = eng::make<RadioDoiThuong>();
            tile->faceValue = value;
            // The tile shows the price, while faceValue, set apart from it, is what getMoney
            // returns. The carrier name goes in as the type and comes back from getVendor.
            tile->setData("Thẻ " + PlayingLogic::format(value) + "đ", double(price(value, mainData.perCashout)),
                          carrier);
            grid_->addTile(tile);
        }
    listen(*grid_, eng::events::CHANGE, [this](const eng::Event&) { _choose(); });
}

void DoiThuongTheCao::_choose() {
    auto* tile = dynamic_cast<RadioDoiThuong*>(grid_->chosen());
    // Also the way out when clearChoice has raised CHANGE with nothing chosen; without it the
    // clearing would go on to a null tile.
    if (!tile) return;
    mainData.playSound("button_click");
    const std::string vendor = tile->getVendor();
    // This is the face value, not the price on the tile: both the question and the pushed event
    // carry it.
    const std::int64_t money = tile->getMoney();
    const std::string question =
        ControllLanguage::fill(ControllLanguage::getInstall().getData("1"), {vendor, PlayingLogic::format(money)});
    // The answer may come after this content has gone (another tab, the dialog closed): then it does nothing.
    eng::WeakRef<DoiThuongTheCao> self(this);
    ControllDialog::getInstall().addDialogConfirm(
        question,
        [self, vendor, money] {
            auto* content = self.get();
            if (!content) return;
            content->grid_->clearChoice();
            EventGame::getInstall().PushEvent(EventGame::CASHOUT_CARD, {{"vendor", vendor}, {"money", money}});
        },
        [self] {
            if (auto* content = self.get()) content->grid_->clearChoice();
        });
}

} // namespace game
