/*
 * Composes a top-up SMS from a short code, a carrier and an amount, then shows it in a dialog. The
 * code and carrier handlers only store their choice in mobile_ and vendor_; picking an amount runs
 * _chooseAmount, which combines all three with the player's id. _addToStage sets the starting
 * choices and, the first time, attaches the handlers, so picks have no effect before the panel has
 * been on stage.
 */
#include "game/view/addmoney/NapSms.h"

#include "engine/display/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Radio.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/logic/Links.h"
#include "game/model/MainData.h"
#include "game/view/ControllDialog.h"
#include "game/view/addmoney/TopUpParts.h"
#include "game/view/dialog/TileGrid.h"
#include "game/view/screendialognew/cuahang/RadioSms.h"
#include "game/view/widget/Widgets.h"

namespace game {

// The service's one SMS short code.
const std::vector<std::string> NapSms::arrDauSo = {"8798"};
const std::vector<std::string> NapSms::arrNhaMang = {"VIETTEL", "VINAPHONE", "MOBIPHONE"};
const std::vector<std::int64_t> NapSms::arrMoney = {5000, 10000, 20000, 50000, 100000};

namespace {
constexpr float kSmsRowX = 90, kSmsCodesY = 24, kSmsCodeW = 150, kSmsCodeH = 48, kSmsCarriersY = 94, kSmsCarrierW = 120,
                kSmsCarrierH = 73, kSmsAmountsY = 200, kSmsCaptionW = 220;

// Digits without grouping, as needed both for the tile names that are parsed back and for the text
// of the SMS.
std::string plain(std::int64_t n) { return std::to_string(n); }
} // namespace

// The rate is copied once, so the VIZ on the tiles and the VIZ in the later message agree even if
// mainData changes in between.
NapSms::NapSms() : heso(mainData.smsMoneyRate) {
    TopUpParts::catchTaps(*this);
    // What is left of the panel's width after a margin of 90 on both sides and the caption's 220.
    const float rowW = TopUpParts::kPanelW - 2 * kSmsRowX - kSmsCaptionW;
    // Builds a caption with a one-line, sideways-scrolling grid to its right. The caption is
    // centred on the row as 30 high: for the carriers, at y 94 and 73 high, it sits at 94 + (73 -
    // 30) / 2 = 115.5.
    auto row = [this, rowW](float y, float height, const char* caption) {
        auto label = TopUpParts::caption(caption, kSmsCaptionW, 24);
        label->setPosition(kSmsRowX, y + (height - 30) / 2);
        addChild(label);
        auto grid =
            addChild<TileGrid>(TileGrid::Shape{eng::Layout::row(16).align(eng::Layout::Start, eng::Layout::Center),
                                               eng::ScrollContainer::Horizontal, false},
                               rowW, height);
        grid->setPosition(kSmsRowX + kSmsCaptionW, y);
        return grid;
    };
    codes_ = row(kSmsCodesY, kSmsCodeH, "Đầu số");
    for (const auto& code : arrDauSo) {
        auto radio = eng::make<eng::Radio>();
        radio->setIcon(eng::make<eng::Image>(getTexture("DialogCheckBtn")));
        radio->setSelectedIcon(eng::make<eng::Image>(getTexture("DialogCheckBtn1")));
        auto label = Widgets::label(26, 0xFFD968, eng::Align::Left, kSmsCodeW - 50, kSmsCodeH, true);
        label->setText(code);
        radio->setLabel(label);
        radio->resize(kSmsCodeW, kSmsCodeH);
        // The name is what the handler later copies into mobile_, so it has to be the code itself.
        radio->setName(code);
        codes_->addTile(radio);
    }
    carriers_ = row(kSmsCarriersY, kSmsCarrierH, "Nhà mạng");
    for (const auto& carrier : arrNhaMang) carriers_->addTile(eng::make<NameTile>(carrier, kSmsCarrierW, kSmsCarrierH));

    amounts_ = addChild<TileGrid>(TileGrid::pagedColumns(24, 10), TopUpParts::kPanelW - 80,
                                  TopUpParts::kPanelH - kSmsAmountsY - 16);
    amounts_->setPosition(40, kSmsAmountsY);
    for (auto amount : arrMoney) {
        auto tile = eng::make<RadioSms>(kAmountW, kAmountH, "CaNhanBgChon", "CaNhanBgChonHover");
        tile->setMenhGia(amount, "VNĐ");
        // Cut down to whole VIZ: at a rate of 0.5, 5000 gives 2500.
        tile->setMoney(std::int64_t(double(amount) * heso), "VIZ");
        tile->setName(plain(amount));
        amounts_->addTile(tile);
    }
    amounts_->clearChoice();
    // Marks the first code and the first carrier, the same ones that _addToStage puts into mobile_
    // and vendor_.
    codes_->group().setSelectedIndex(0);
    carriers_->group().setSelectedIndex(0);
}

NapSms::~NapSms() = default;

void NapSms::_addToStage() {
    mobile_ = arrDauSo.front();
    vendor_ = "VIETTEL";
    money_ = 0;
    // The handlers stay attached when the panel leaves the stage. Without this flag a second visit
    // would attach them again and each pick would be handled twice.
    if (listening_) return;
    listening_ = true;
    // The handlers start only now: the first choices made while building are no picks.
    listen(*codes_, eng::events::CHANGE, [this](const eng::Event&) {
        // With nothing chosen, the last code is kept rather than emptied.
        if (auto* code = codes_->chosen()) {
            mainData.playSound("button_click");
            mobile_ = code->name();
        }
    });
    listen(*carriers_, eng::events::CHANGE, [this](const eng::Event&) {
        if (auto* carrier = carriers_->chosen()) {
            mainData.playSound("button_click");
            vendor_ = carrier->name();
        }
    });
    listen(*amounts_, eng::events::CHANGE, [this](const eng::Event&) { _chooseAmount(); });
}

// For 50000, the Viettel template gets "50000" and the other one gets "50". The division drops any
// remainder, which costs nothing for the amounts in arrMoney, all whole thousands.
std::string NapSms::cuPhap(const std::string& vendor, std::int64_t money, std::int64_t playerId) {
    const auto& data = MainData::getInstall();
    return vendor == "VIETTEL" ? ControllLanguage::fill(data.strSmsViettel, {plain(money), plain(playerId)})
                               : ControllLanguage::fill(data.strSmsOther, {plain(money / 1000), plain(playerId)});
}

void NapSms::_chooseAmount() {
    auto* tile = amounts_->chosen();
    if (!tile) return; // the clearing below
    mainData.playSound("button_click");
    // The amount comes from the tile's name, so it is taken before clearChoice leaves no tile
    // chosen.
    money_ = std::stoll(tile->name());
    strCuPhap_ = cuPhap(vendor_, money_, mainData.player().player_id);
    // The values fill the template by position: carrier, amount, VIZ, message text, short code.
    // Changing their order here changes what the player reads.
    const auto message = ControllLanguage::getInstall().getMarkup("11").fill(
        {vendor_, plain(money_), plain(std::int64_t(double(money_) * heso)), strCuPhap_, mobile_});
    auto& dialogs = ControllDialog::getInstall();
    if (mainData.isMobile) {
        // The confirm keeps its own link: it may outlive this panel.
        const std::string link = Links::sms(mobile_, strCuPhap_);
        dialogs.addDialogXacNhan(
            message, [link] { Links::open(link); }, ControllLanguage::getInstall().getMarkup("84"));
    } else {
        dialogs.addDialogThongBao(message);
    }
    // money_ and strCuPhap_ keep the last pick after the mark is gone. The CHANGE this may raise
    // ends at the null test above.
    amounts_->clearChoice();
}

} // namespace game
