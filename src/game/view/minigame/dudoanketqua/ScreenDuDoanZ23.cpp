#include "game/view/minigame/dudoanketqua/ScreenDuDoanZ23.h"

#include "engine/display/Image.h"
#include "engine/display/NineSlice.h"
#include "engine/ui/Label.h"
#include "engine/ui/Radio.h"
#include "engine/ui/ToggleGroup.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/MiniGameRequests.h"
#include "game/model/MainData.h"
#include "game/view/ControllDialog.h"
#include "game/view/minigame/vevido/VevIdoBanPhimAo.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
constexpr eng::Rect kDuDoanGrid{20, 20, 40, 40}, kDuDoanDoorGrid{20, 20, 11, 10};
constexpr float kDuDoanPanelX = 20, kDuDoanPanelY = 80, kDuDoanPanelW = 710, kDuDoanPanelH = 350;
constexpr float kDuDoanTitleY = 16, kDuDoanTitleH = 50;
constexpr float kDuDoanTextX = 45, kDuDoanTextY = 90, kDuDoanTextW = 660, kDuDoanTextH = 80;
constexpr float kDuDoanDoorW = 200, kDuDoanDoorH = 55, kDuDoanDoorY = 196, kDuDoanTotalH = 26;
constexpr float kDuDoanPlayersY = 260, kDuDoanPlayersH = 36;
constexpr eng::Point kDuDoanMatch{45, 312};
constexpr float kDuDoanKeypadY = 245;
constexpr eng::Point kDuDoanClose{676, 10};
constexpr float kDuDoanCloseSize = 64;
constexpr std::uint32_t kDuDoanInk = 0x2A0408, kDuDoanMoney = 0x7D1018, kDuDoanGold = 0xFFD968;
constexpr const char* kDuDoanTitle = "CÙNG Z23 VIỆT NAM";
constexpr const char* kDuDoanText =
    "Bạn dự đoán thế nào về trận chung kết Việt Nam - Uzbekistan<br/>(Chỉ chơi bằng VIZ "
    "và dự đoán đúng sẽ ăn 2 cửa còn lại, phế 1%<br/>Tính đến hết 90 phút.)";
constexpr const char* kDuDoanPlayers = "Số người tham gia : ";
constexpr std::string_view kDuDoanGetCall = "149", kDuDoanBetCall = "150";
constexpr std::string_view kDuDoanTooSmall = "42", kDuDoanTooLarge = "43";
} // namespace

ScreenDuDoanZ23::ScreenDuDoanZ23() {
    addChild<eng::NineSlice>(getTexture("DialogBgPopup"), kDuDoanGrid, WIDTH, HEIGHT);
    addChild<eng::NineSlice>(getTexture("DialogBgPopup2"), kDuDoanGrid, kDuDoanPanelW, kDuDoanPanelH)
        ->setPosition(kDuDoanPanelX, kDuDoanPanelY);
    auto title = Widgets::add(*this, Widgets::label(30, kDuDoanGold, eng::Align::Center, WIDTH, kDuDoanTitleH, true));
    title->setText(kDuDoanTitle);
    title->setY(kDuDoanTitleY);

    // The panel is paper: its texts are dark, as on every paper panel of the client.
    auto text = Widgets::add(*this, Widgets::label(20, kDuDoanInk, eng::Align::Center, kDuDoanTextW, kDuDoanTextH));
    text->field().setWordWrap(true);
    text->field().setVAlign(eng::VAlign::Top);
    text->setMarkup(eng::Markup::trusted(kDuDoanText));
    text->setPosition(kDuDoanTextX, kDuDoanTextY);

    group_ = eng::make<eng::ToggleGroup>();
    group_->setRequiresSelection(false);
    const float gap = (kDuDoanPanelW - 3 * kDuDoanDoorW) / 4;
    for (std::size_t i = 0; i < DOORS.size(); ++i) {
        const float x = kDuDoanPanelX + gap + float(i) * (kDuDoanDoorW + gap);
        auto door = addChild<eng::Radio>();
        door->setSkin(eng::ButtonState::Up, eng::make<eng::NineSlice>(getTexture("DialogBgBtn"), kDuDoanDoorGrid));
        door->setSelectedSkin(eng::ButtonState::Up,
                              eng::make<eng::NineSlice>(getTexture("DialogBgBtnChoose"), kDuDoanDoorGrid));
        door->resize(kDuDoanDoorW, kDuDoanDoorH);
        door->setLabel(Widgets::label(24, kDuDoanInk, eng::Align::Center, kDuDoanDoorW, kDuDoanDoorH, true));
        door->setPosition(x, kDuDoanDoorY);
        group_->add(*door);
        doors_[i] = door;
        auto total = Widgets::add(
            *this, Widgets::label(20, kDuDoanMoney, eng::Align::Center, kDuDoanDoorW, kDuDoanTotalH, true));
        total->setPosition(x, kDuDoanDoorY - kDuDoanTotalH - 2);
        totals_[i] = total;
    }
    listen(*group_, eng::events::CHANGE, &ScreenDuDoanZ23::doorChanged);
    addChild<eng::Image>(getTexture("DuDoanBgTranDau"))->setPosition(kDuDoanMatch);
    lbPlayers_ =
        Widgets::add(*this, Widgets::label(22, kDuDoanInk, eng::Align::Center, kDuDoanPanelW, kDuDoanPlayersH));
    lbPlayers_->setPosition(kDuDoanPanelX, kDuDoanPlayersY);

    banphim_ = addChild<VevIdoBanPhimAo>();
    banphim_->setPosition((WIDTH - VevIdoBanPhimAo::WIDTH) / 2, kDuDoanKeypadY);
    listen(*banphim_, VevIdoBanPhimAo::DATA, &ScreenDuDoanZ23::onKey);
    listen(*banphim_, VevIdoBanPhimAo::COMPLETE, &ScreenDuDoanZ23::complete);
    listen(*banphim_, VevIdoBanPhimAo::CANCLE, &ScreenDuDoanZ23::endEntry);

    btnClose_ = Widgets::add(*this, Widgets::picture("DialogBtnClose"));
    btnClose_->resize(kDuDoanCloseSize, kDuDoanCloseSize);
    btnClose_->setPressedScale(0.95f);
    btnClose_->setPosition(kDuDoanClose);
    btnClose_->onTriggered([this] { dispatch(CLOSE); });
}

ScreenDuDoanZ23::~ScreenDuDoanZ23() = default;

void ScreenDuDoanZ23::_addToStage() {
    lbPlayers_->setText(std::string(kDuDoanPlayers) + "0");
    for (auto& total : totals_) total->setText("0");
    endEntry();
    addEventServer();
    ClientToServer::getInstall().senData(SendGetZ23Game::begin());
}

void ScreenDuDoanZ23::_removeFromStage() { removeEventServer(); }

void ScreenDuDoanZ23::restoreCaptions() {
    for (std::size_t i = 0; i < DOORS.size(); ++i) doors_[i]->setText(DOORS[i].caption);
}

void ScreenDuDoanZ23::doorChanged() {
    if (clearing_) return;
    restoreCaptions();
    const int index = group_->selectedIndex();
    if (index < 0) return;
    chooseDoor = std::string(DOORS[std::size_t(index)].door);
    moneyBet.clear();
    banphim_->setVisible(true);
}

void ScreenDuDoanZ23::onKey(const eng::Event& event) {
    const int index = group_->selectedIndex();
    // Only a shown keypad has keys to press, and it shows only with a door chosen.
    if (index < 0) return;
    moneyBet.press(event.view(), mainData.player().money);
    doors_[std::size_t(index)]->setText(PlayingLogic::format(moneyBet.value()));
}

void ScreenDuDoanZ23::complete() {
    if (!moneyBet.empty() && !chooseDoor.empty()) {
        const std::int64_t amount = moneyBet.value();
        auto& language = ControllLanguage::getInstall();
        if (amount < kMinBet)
            ControllDialog::getInstall().addMessErr(language.getMarkup(kDuDoanTooSmall)(PlayingLogic::format(kMinBet)));
        else if (amount > mainData.player().money)
            ControllDialog::getInstall().addMessErr(language.getMarkup(kDuDoanTooLarge));
        else
            ClientToServer::getInstall().senData(SendBetZ23Game::begin(chooseDoor, amount));
    }
    endEntry();
}

void ScreenDuDoanZ23::endEntry() {
    clearing_ = true;
    group_->setSelectedIndex(-1);
    clearing_ = false;
    restoreCaptions();
    chooseDoor.clear();
    moneyBet.clear();
    banphim_->setVisible(false);
}

void ScreenDuDoanZ23::_getData(const eng::Event& event) {
    eng::JsonView message = event.view();
    if (message.has("method") || !message["success"].boolean()) return;
    const std::string call = message["callId"].str();
    if (call == kDuDoanGetCall) showTotals(message["data"], true);
    if (call == kDuDoanBetCall) showTotals(message["data"], false);
}

void ScreenDuDoanZ23::showTotals(eng::JsonView data, bool reply149) {
    for (std::size_t i = 0; i < DOORS.size(); ++i) {
        const std::string_view field = reply149 ? DOORS[i].replyTotal : DOORS[i].betTotal;
        if (reply149 || data.has(field)) totals_[i]->setText(PlayingLogic::format(data[field].i64()));
    }
    if (reply149 || data.has("tongsonguoi"))
        lbPlayers_->setText(std::string(kDuDoanPlayers) + PlayingLogic::format(data["tongsonguoi"].i64()));
}

std::string ScreenDuDoanZ23::doorCaption(int index) const { return doors_.at(std::size_t(index))->text(); }
std::string ScreenDuDoanZ23::total(int index) const { return totals_.at(std::size_t(index))->text(); }
std::string ScreenDuDoanZ23::players() const { return lbPlayers_->text(); }

} // namespace game
