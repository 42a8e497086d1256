/*
 * Lays out two independent tile grids, banks above and amounts below, over a confirm button. The
 * constructor does all the work: it fills both grids from the static lists, in list order, and
 * then hooks the click sound to their CHANGE events and to the button. Each grid has a toggle
 * group of its own, so choosing a bank leaves the chosen amount alone.
 */
#include "game/view/doithuong/DoiThuongNganHang.h"

#include "engine/display/Image.h"
#include "engine/display/NineSlice.h"
#include "engine/ui/Label.h"
#include "engine/ui/ToggleButton.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/model/MainData.h"
#include "game/view/dialog/TileGrid.h"
#include "game/view/screendialognew/cuahang/RadioSms.h"
#include "game/view/widget/Widgets.h"

namespace game {

const std::vector<std::string_view> DoiThuongNganHang::kBanks = {
    "DialogIconBankVietin", "DialogIconBankTechcom", "DialogIconBankVietCom", "DialogIconBankBIDV",
    "DialogIconBankSaCom",  "DialogIconBankVIB",     "DialogIconBankDongA",   "DialogIconBankACB",
    "DialogIconBankVPBank", "DialogIconBankTPBank"};
// A tile's index in the amounts grid is its index here: chosenIndex() 3 stands for 1000000.
// Reordering the list changes what an index means.
const std::vector<std::int64_t> DoiThuongNganHang::kAmounts = {100000,  200000,  500000,  1000000,
                                                               2000000, 5000000, 10000000};

namespace {
// Two bank tiles and their gap take 2 × 60 + 10 = 130 of the 140 of the strip's height; one amount
// tile of 179 fills the 190 of its grid.
constexpr float kBankW = 130, kBankH = 60, kStripW = 730, kStripH = 140, kGridW = 710, kGridH = 190, kTile = 179;
constexpr float kBankConfirmW = 185, kBankConfirmH = 66;
} // namespace

DoiThuongNganHang::DoiThuongNganHang() {
    addChild<eng::NineSlice>(getTexture("DialogBgPopup2"), eng::Rect{20, 20, 45, 45}, kWidth, kHeight);
    auto title = Widgets::label(28, 0x38070C, eng::Align::Center, kWidth, 44, true);
    title->setText(ControllLanguage::getInstall().getData("301"));
    title->setY(12);
    addChild(title);
    banks_ = addChild<TileGrid>(TileGrid::pagedColumns(10, 10), kStripW, kStripH);
    banks_->setPosition((kWidth - kStripW) / 2, 56);
    for (auto icon : kBanks) {
        auto bank = eng::make<eng::ToggleButton>(ThemeGame::createSkin(getTexture("DialogBgBtn")));
        bank->setSelectedSkin(eng::ButtonState::Up, ThemeGame::createSkin(getTexture("DialogBgBtnChoose")));
        bank->resize(kBankW, kBankH);
        bank->setIcon(eng::make<eng::Image>(getTexture(icon)));
        banks_->addTile(bank);
    }
    amounts_ = addChild<TileGrid>(TileGrid::pagedColumns(20, 10), kGridW, kGridH);
    // The grid starts at y = 56 + 140 + 10 = 206 and ends at 396, which leaves 18 above the
    // confirm button at 500 - 66 - 20 = 414.
    amounts_->setPosition((kWidth - kGridW) / 2, 56 + kStripH + 10);
    for (auto amount : kAmounts) {
        auto tile = eng::make<RadioSms>(kTile, kTile, "DialogBtnNapThe", "DialogBtnNapThePress");
        tile->setMenhGia(amount, "VNĐ");
        // The second figure is a quarter higher, in whole numbers: 100000 gives 100000 + 25000 =
        // 125000. The division loses nothing for the listed amounts, as all of them are multiples
        // of 4.
        tile->setMoney(amount + amount / 4, "VIZ");
        amounts_->addTile(tile);
    }
    for (auto* grid : {banks_.get(), amounts_.get()})
        listen(*grid, eng::events::CHANGE, [this](const eng::Event&) { mainData.playSound("button_click"); });
    confirm_ = Widgets::skinned("DialogBtnXacNhan", kBankConfirmW, kBankConfirmH,
                                ControllLanguage::getInstall().getData("82"));
    confirm_->setPosition((kWidth - kBankConfirmW) / 2, kHeight - kBankConfirmH - 20);
    confirm_->onTriggered([this] { mainData.playSound("button_click"); });
    addChild(confirm_);
}

} // namespace game
