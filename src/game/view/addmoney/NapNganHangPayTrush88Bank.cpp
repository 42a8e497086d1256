/*
 * Pairs a bank with an amount and pushes the two as one payment event. The bank is remembered in
 * bank_code when its tile is chosen, while an amount acts at once through _chooseAmount and is
 * then unmarked. The bank tiles are rebuilt each time the panel enters the stage; the amount tiles
 * are built once, with the rate known at that moment.
 */
#include "game/view/addmoney/NapNganHangPayTrush88Bank.h"

#include "engine/ui/ToggleButton.h"
#include "game/controller/event/EventGame.h"
#include "game/model/MainData.h"
#include "game/view/ControllDialog.h"
#include "game/view/addmoney/TopUpParts.h"
#include "game/view/dialog/TileGrid.h"
#include "game/view/screendialognew/cuahang/RadioSms.h"

namespace game {

const std::vector<std::int64_t> NapNganHangPayTrush88Bank::arrMoney = {5000000, 1000000, 500000, 200000, 100000, 25000};

namespace {
constexpr float kBankBanksX = 60, kBankBanksY = 62, kBankAmountsY = 160;
}

NapNganHangPayTrush88Bank::NapNganHangPayTrush88Bank() {
    TopUpParts::catchTaps(*this);
    TopUpParts::warningBar(*this, "295");
    banks_ = addChild<TileGrid>(TileGrid::pagedColumns(14, 0), TopUpParts::kPanelW - 2 * kBankBanksX, kBankH);
    banks_->setPosition(kBankBanksX, kBankBanksY);
    listen(*banks_, eng::events::CHANGE, [this](const eng::Event&) {
        if (auto* bank = banks_->chosen()) bank_code = bank->name();
    });
    amounts_ = addChild<TileGrid>(TileGrid::pagedColumns(24, 10), TopUpParts::kPanelW - 2 * kBankBanksX,
                                  TopUpParts::kPanelH - kBankAmountsY - 12);
    amounts_->setPosition(kBankBanksX, kBankAmountsY);
    for (auto amount : arrMoney) {
        auto tile = eng::make<RadioSms>(kAmountW, kAmountH, "CaNhanBgChon", "CaNhanBgChonHover");
        tile->setMenhGia(amount, "VNĐ");
        // The fraction is cut off, not rounded. At a rate of 0.75, 25000 brings 18750.
        tile->setMoney(std::int64_t(double(amount) * mainData.perCardBank), "VIZ");
        // The name carries the plain digits that _chooseAmount parses back, so it must stay a bare
        // number.
        tile->setName(std::to_string(amount));
        amounts_->addTile(tile);
    }
    amounts_->clearChoice();
    listen(*amounts_, eng::events::CHANGE, [this](const eng::Event&) { _chooseAmount(); });
}

NapNganHangPayTrush88Bank::~NapNganHangPayTrush88Bank() = default;

void NapNganHangPayTrush88Bank::_addToStage() {
    banks_->clearTiles();
    // Only the member names are used, as the banks' codes; their values are ignored.
    eng::JsonView(mainData.objBankName).forEachMember([this](std::string_view bank, eng::JsonView) {
        banks_->addTile(eng::make<NameTile>(bank, kBankW, kBankH));
    });
    // A bank from an earlier visit must not be paid with while no tile is marked.
    bank_code.clear();
    banks_->clearChoice();
}

void NapNganHangPayTrush88Bank::_chooseAmount() {
    auto* tile = amounts_->chosen();
    if (!tile) return; // the clearing below
    mainData.playSound("button_click");
    // Read before the choice is cleared. The clearing can raise CHANGE and enter this method
    // again, where the null test ends it.
    const std::int64_t amount = std::stoll(tile->name());
    amounts_->clearChoice();
    // The amount is already unmarked here, so after picking a bank the player can tap the same
    // amount again.
    if (bank_code.empty())
        return ControllDialog::getInstall().addMessErr(eng::Markup::escape("Bạn chưa chọn ngân hàng"));
    EventGame::getInstall().PushEvent(EventGame::ADD_MONEY_PAY_TRUST_88BANK,
                                      {{"amount", amount}, {"bank_code", bank_code}});
}

} // namespace game
