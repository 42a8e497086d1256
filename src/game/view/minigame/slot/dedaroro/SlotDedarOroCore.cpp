#include "game/view/minigame/slot/dedaroro/SlotDedarOroCore.h"

#include "engine/display/Image.h"
#include "engine/display/Mask.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "game/Config/ConfigNameScreen.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/SlotRequests.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/log/Console.h"
#include "game/model/MainData.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllLoading.h"
#include "game/view/ControllScreen.h"
#include "game/view/minigame/slot/dedaroro/SlotHKHelp.h"
#include "game/view/minigame/slot/dedaroro/SlotHKTopGame.h"
#include "game/view/minigame/slot/dedaroro/SlotHKWheel.h"
#include "game/view/minigame/slot/dedaroro/SlotHKWheelRotationRealistic.h"
#include "game/view/slotgame/slotbase/SlotReelSpin.h"
#include "game/view/widget/Widgets.h"

#include <algorithm>
#include <charconv>

namespace game {

namespace {

constexpr float kDesignW = 1136, kDesignH = 640;
/// The reels' window, clipped, and the first reel in the core's space; reels are 109 apart.
constexpr eng::Rect kWindow{292, 165, 550, 350};
constexpr eng::Point kFirstReel{297, 177};
constexpr float kReelPitch = 109;
constexpr double kReelStep = 0.2;
constexpr eng::Point kReelFrame{279, 158}, kOverlay{300, 174};
/// The top-left corners of the quick toggles' columns: lines 1 to 5, 6 to 10, 11 to 15, 16 to 20.
constexpr std::array<float, 4> kToggleX = {170, 224, 862, 916};
constexpr float kToggleY = 190, kToggleStep = 62;
/// Centres of the controls.
constexpr eng::Point kSpin{1020, 594}, kAuto{846, 598}, kStakeButton{286, 598}, kLinesButton{432, 598};
constexpr eng::Point kClose{44, 40}, kRightColumn{1062, 236};
constexpr float kRightStep = 82;
/// Label boxes: x and y of the centre, width, height.
constexpr eng::Rect kBalance{104, 603, 160, 34}, kStake{274, 603, 116, 34}, kLines{422, 603, 56, 34},
    kTotal{580, 603, 150, 34}, kJackpot{568, 121, 300, 44}, kCount{716, 603, 66, 34};
constexpr eng::Point kPicker{286, 554}, kFloatingWin{568, 290};
constexpr float kWinFloatW = 450;
constexpr std::uint32_t kMoneyInk = 0xFFD968, kTextInk = 0xFFF3D6;
constexpr const char* kCoreClick = "button_click";

void placeCentre(eng::Node& node, eng::Point p) {
    const eng::Rect b = node.localBounds();
    node.setPosition(p.x - b.width / 2, p.y - b.height / 2);
}

eng::Ref<eng::Button> skinnedButton(std::string_view up, std::string_view hover = {}, std::string_view disabled = {},
                                    std::string_view down = {}) {
    auto button = Widgets::picture(up);
    const std::array<std::pair<eng::ButtonState, std::string_view>, 3> skins = {
        {{eng::ButtonState::Hover, hover}, {eng::ButtonState::Disabled, disabled}, {eng::ButtonState::Down, down}}};
    for (const auto& [state, frame] : skins)
        if (!frame.empty()) button->setSkin(state, eng::make<eng::Image>(BaseScreen::getTexture(frame)));
    return button;
}

/// The whole of a count typed in the field; an empty field counts 0.
int countOf(const std::string& text) {
    int n = 0;
    std::from_chars(text.data(), text.data() + text.size(), n);
    return std::max(0, n);
}

} // namespace

SlotDedarOroCore::SlotDedarOroCore() {
    auto mask = addChild<eng::Quad>(kDesignW, kDesignH, eng::Color::rgb(0, 0));
    mask->setVisible(false);
    bgMask = mask;
    addChild<eng::Image>(getTexture("SlotBG"));
    buildReels();
    addChild<eng::Image>(getTexture("SlotBgKhungTren"))->setPosition(kReelFrame);
    getDong_ = addChild<SlotHKGetDong>();
    getDong_->setPosition(kOverlay);
    buildToggles();
    buildControls();
    moneyWin_ = addChild<SlotHKMoneyWin>();
    moneyWin_->setPosition(kFloatingWin.x - kWinFloatW / 2, kFloatingWin.y);
    moneyWin_->setVisible(false);
    moneyWin_->setTouchable(false);

    chooseMoney_ = addChild<SlotHKChooseMoneyDong>();
    const eng::Rect picker = chooseMoney_->localBounds();
    chooseMoney_->setPosition(kPicker.x - picker.width / 2, kPicker.y - picker.height);
    chooseMoney_->setVisible(false);
    listen(*chooseMoney_, SlotHKChooseMoneyDong::CHOOSE_MONEY,
           [this](const eng::Event& e) { chooseMoney(e.view()["data"].i64()); });
    chooseDong_ = addChild<SlotHKChooseDong>();
    chooseDong_->setVisible(false);
    listen(*chooseDong_, SlotHKChooseDong::SEND_DONG, &SlotDedarOroCore::onChooseDong);
}

SlotDedarOroCore::~SlotDedarOroCore() = default;

void SlotDedarOroCore::buildReels() {
    std::vector<eng::Ref<eng::Texture>> gems;
    // The gems are looked up by their full names, "SlotGem0000" to "SlotGem0006".
    for (int i = 0; i < SlotRules::SYMBOLS; ++i) gems.push_back(getTextureByName("SlotGem000" + std::to_string(i)));
    auto window = addChild<eng::Node>();
    window->setPosition(kWindow.x, kWindow.y);
    window->setMask(eng::Mask::rectangle({0, 0, kWindow.width, kWindow.height}));
    for (int i = 0; i < SlotRules::REELS; ++i) {
        auto reel = eng::make<SlotHKWheel>(gems);
        reel->setRotationHandler(eng::make<SlotHKWheelRotationRealistic>(*reel));
        reel->setPosition(kFirstReel.x - kWindow.x + kReelPitch * float(i), kFirstReel.y - kWindow.y);
        wheels_.push_back(reel);
    }
    matrix_ = eng::make<SlotHKWheelMatrix>(wheels_);
    window->addChild(eng::Ref<eng::Node>(matrix_));
    listen(*matrix_, SlotWheelMatrixBase::EVENT_END_ROTATION, &SlotDedarOroCore::onEndRotation);
}

void SlotDedarOroCore::buildToggles() {
    for (int line = 1; line <= SlotHKChooseDong::LINES; ++line) {
        auto t = addChild<SlotHKItemChonNhanh>(line);
        const int column = (line - 1) / 5, row = (line - 1) % 5;
        t->setPosition(kToggleX[std::size_t(column)], kToggleY + kToggleStep * float(row));
        listen(*t, SlotHKItemChonNhanh::CHANGE, [this, line](const eng::Event&) { onToggle(line); });
        toggles_[std::size_t(line - 1)] = t;
    }
}

void SlotDedarOroCore::buildControls() {
    auto label = [](const eng::Rect& box, float size, std::uint32_t ink) {
        auto l = Widgets::label(size, ink, eng::Align::Center, box.width, box.height, true);
        l->setPosition(box.x - box.width / 2, box.y - box.height / 2);
        l->setTouchable(false);
        return l;
    };
    btnMoney = skinnedButton("SlotBoxTongDatEdit", "SlotBoxtongDatEditPress");
    btnDong = skinnedButton("SlotBtnDong");
    btnTuQuay = skinnedButton("SlotBtnTuQuay");
    btnDungQuay = skinnedButton("SlotBtnDungQuay");
    btnQuay = skinnedButton("SlotBtnQuay", "SlotBtnQuayPress", "SlotBtnQuayDisable");
    btnTop = Widgets::picture("SlotBtnTop");
    btnHistory = Widgets::picture("SlotBtnHistory");
    btnHelp = Widgets::picture("SlotBtnHoiDap");
    btnClose = skinnedButton("SlotBtnClose", {}, {}, "SlotBtnClosePress");
    for (const auto& b : {btnMoney, btnDong, btnTuQuay, btnDungQuay, btnQuay, btnTop, btnHistory, btnHelp, btnClose})
        addChild(eng::Ref<eng::Node>(b));
    placeCentre(*btnMoney, kStakeButton);
    placeCentre(*btnDong, kLinesButton);
    placeCentre(*btnTuQuay, kAuto);
    placeCentre(*btnDungQuay, kAuto);
    placeCentre(*btnQuay, kSpin);
    placeCentre(*btnClose, kClose);
    placeCentre(*btnTop, kRightColumn);
    placeCentre(*btnHistory, {kRightColumn.x, kRightColumn.y + kRightStep});
    placeCentre(*btnHelp, {kRightColumn.x, kRightColumn.y + 2 * kRightStep});
    btnDungQuay->setVisible(false);

    lbBalance = Widgets::add(*this, label(kBalance, 22, kMoneyInk));
    lbMoney = Widgets::add(*this, label(kStake, 22, kTextInk));
    lbDong = Widgets::add(*this, label(kLines, 24, kTextInk));
    lbTotal = Widgets::add(*this, label(kTotal, 22, kMoneyInk));
    lbJackpot = Widgets::add(*this, label(kJackpot, 32, kMoneyInk));

    auto format = ThemeGame::changeStyleText(kTextInk, 22, "Arial", eng::Align::Center, eng::VAlign::Center);
    format.bold = true;
    txtAuto = addChild<eng::TextInput>(format, kCount.width, kCount.height);
    txtAuto->setPosition(kCount.x - kCount.width / 2, kCount.y - kCount.height / 2);
    txtAuto->setRestrict("0-9");
    txtAuto->setMaxChars(2);
    txtAuto->setText(std::to_string(DEFAULT_AUTO));
    listen(*txtAuto, eng::events::FOCUS_OUT, &SlotDedarOroCore::readCount);

    btnQuay->onTriggered([this] { _clickQuay(); });
    btnTuQuay->onTriggered([this] { _clickTuQuay(); });
    btnDungQuay->onTriggered([this] { _clickDungQuay(); });
    btnMoney->onTriggered([this] {
        mainData.playSound(kCoreClick);
        chooseMoney_->setVisible(!chooseMoney_->visible());
    });
    btnDong->onTriggered([this] {
        mainData.playSound(kCoreClick);
        chooseDong_->setData(arrTypeDong);
        chooseDong_->setVisible(true);
    });
    btnTop->onTriggered([this] { addTop(SlotHKTopGame::TOP); });
    btnHistory->onTriggered([this] { addTop(SlotHKTopGame::HISTORY); });
    btnHelp->onTriggered([this] { addHelp(); });
    btnClose->onTriggered([this] {
        mainData.playSound(kCoreClick);
        ControllScreen::getInstall().changeScreen(ConfigNameScreen::SELECT_GAME);
    });
}

// ---- entering and leaving

void SlotDedarOroCore::_addToStage() {
    ControllLoading::getInstall().hideLoading();
    addEventServer();
    listen(ClientToServer::getInstall(), ClientToServer::CLOSED, [this](const eng::Event&) {
        // The server forgets the choices with the link, and a spin on its way gets no result.
        stakes_.clear();
        linesBook_.clear();
        if (ktPlay && !turning_) dropSpin();
    });
    currentMoney = DEFAULT_STAKE;
    arrTypeDong.clear();
    for (int i = 0; i < SlotRules::LINES; ++i) arrTypeDong.push_back(i);
    jackpot_ = std::make_unique<SlotCurrentJackpot>(*lbJackpot, JACKPOT_STEPS);
    lbJackpot->setText("");
    showLines();
    showMoneyDong();
    showBalance();
    sendStake();
    ClientToServer::getInstall().sendGetJackPot();
}

void SlotDedarOroCore::_removeFromStage() {
    removeEventServer();
    ktAuto = false;
    cancelRound();
    cancelTimer(awayTimer_);
    if (jackpot_) jackpot_->clearTimer();
    settling_ = true;
    SlotReelSpin::settle(wheels_);
    settling_ = false;
    turning_ = false;
}

void SlotDedarOroCore::_getData(const eng::Event& event) {
    eng::JsonView message = event.view();
    if (message.has("method")) {
        const std::string method = message["method"].str();
        if (method == "SlotResult") onResult(message["data"]);
        if (method == "player_data_change") showBalance();
        return;
    }
    const std::string callId = message["callId"].str();
    const bool ok = message["success"].boolean();
    if (callId == "91") onStakeAnswer(ok);
    if (callId == "92") onLinesAnswer(ok);
    if (callId == "94" && !ok) dropSpin();
}

// ---- a spin

void SlotDedarOroCore::_clickQuay() {
    mainData.playSound(kCoreClick);
    if (mainData.player().money < cost()) {
        ktAuto = false;
        showAutoButton(false);
        ControllDialog::getInstall().addDialogNapTien(ControllLanguage::getInstall().getData("180"));
        return;
    }
    if (ktPlay) return;
    resetChonNhanh();
    moneyWin_->setVisible(false);
    cancelRound();
    ktPlay = true;
    for (const auto& wheel : wheels_)
        for (int i = 0; i < wheel->numChildren(); ++i)
            if (auto* icon = dynamic_cast<SlotHKIcon*>(wheel->childAt(i))) icon->hideAll();
    getDong_->hideAll();
    btnQuay->setEnabled(false);
    if (!ClientToServer::getInstall().isConnect()) return dropSpin();
    ClientToServer::getInstall().senData(SendSlot2Spin::begin());
}

void SlotDedarOroCore::onResult(eng::JsonView data) {
    if (ktAuto) {
        countAuto = std::max(0, countAuto - 1);
        txtAuto->setText(std::to_string(countAuto));
    }
    auto result = SlotSpinResult::read(data);
    if (!result) {
        // Gems that the server did not mean cannot be shown: the round ends here.
        Console::log("slot result unreadable");
        if (ktPlay && !turning_) checkAuto();
        return;
    }
    slotResult = std::move(result);
    cancelTimer(awayTimer_);
    if (!mainData.ktActive) {
        awayTimer_ = after(AWAY_WAIT, [this] { checkAuto(); });
        return;
    }
    setValueSlot(*slotResult);
    cancelTimer(answerTimer_);
    answerTimer_ = after(ANSWER_AFTER, [this] { stopSlot(); });
}

void SlotDedarOroCore::setValueSlot(const SlotSpinResult& result) {
    std::vector<std::vector<int>> strips;
    for (const auto& column : result.grid) {
        std::vector<int> strip(column.begin(), column.end());
        for (int f = 0; f < FILLERS; ++f) strip.push_back(int(PlayingLogic::randomNumber(0, SlotRules::SYMBOLS - 1)));
        strips.push_back(std::move(strip));
    }
    // A result that overtakes a turning spin settles it first.
    settling_ = true;
    SlotReelSpin::settle(wheels_);
    settling_ = false;
    SlotReelSpin::begin(wheels_, strips, kReelStep);
    turning_ = true;
}

void SlotDedarOroCore::stopSlot() {
    if (!slotResult) return;
    std::vector<std::vector<int>> rows;
    for (const auto& column : slotResult->grid) rows.emplace_back(column.begin(), column.end());
    SlotReelSpin::answer(wheels_, rows);
}

void SlotDedarOroCore::onEndRotation() {
    if (settling_ || !turning_ || !slotResult) return;
    turning_ = false;
    ktPlay = false;
    btnQuay->setEnabled(true);
    eng::Millis t = WALK_FIRST;
    for (const auto& won : slotResult->wonLines) {
        const int line = won.first;
        walk_.push_back(after(t, [this, line] { showKetQua(line); }));
        t += WALK_STEP;
    }
    if (slotResult->sumWonMoney > 0) {
        moneyWin_->setVisible(true);
        moneyWin_->setMoneyWin(slotResult->sumWonMoney);
    }
    endTimer_ = after(t, [this] { checkAuto(); });
}

void SlotDedarOroCore::showKetQua(int line) {
    const int number = line + 1;
    getDong_->hideAll();
    for (const auto& t : toggles_) {
        if (!t->active())
            t->showDefault();
        else if (t->type() == number)
            t->showWin();
        else
            t->showActive();
    }
    getDong_->showDongWithIndex(number);
    for (const auto& wheel : wheels_)
        for (int i = 0; i < wheel->numChildren(); ++i)
            if (auto* icon = dynamic_cast<SlotHKIcon*>(wheel->childAt(i))) icon->showDark();
    const auto rows = SlotHKGetDong::getIdxByType(number);
    if (!rows) return;
    for (int r = 0; r < SlotRules::REELS; ++r) cell(r, (*rows)[std::size_t(r)]).showWin();
}

void SlotDedarOroCore::checkAuto() {
    resetChonNhanh();
    btnQuay->setEnabled(true);
    ktPlay = false;
    if (ktAuto && countAuto > 0) return _clickQuay();
    endAuto();
}

void SlotDedarOroCore::resetChonNhanh() {
    for (const auto& t : toggles_) t->showState();
}

void SlotDedarOroCore::endAuto() {
    ktAuto = false;
    countAuto = DEFAULT_AUTO;
    txtAuto->setText(std::to_string(DEFAULT_AUTO));
    showAutoButton(false);
}

void SlotDedarOroCore::cancelRound() {
    cancelTimer(answerTimer_);
    cancelTimer(endTimer_);
    for (eng::TimerId id : walk_) cancelTimer(id);
    walk_.clear();
}

void SlotDedarOroCore::dropSpin() {
    btnQuay->setEnabled(true);
    ktPlay = false;
    endAuto();
}

void SlotDedarOroCore::showAutoButton(bool autoOn) {
    btnTuQuay->setVisible(!autoOn);
    btnDungQuay->setVisible(autoOn);
}

void SlotDedarOroCore::_clickTuQuay() {
    mainData.playSound(kCoreClick);
    const int count = countOf(txtAuto->text());
    if (count <= 0) return;
    countAuto = count;
    ktAuto = true;
    showAutoButton(true);
    if (!ktPlay) _clickQuay();
}

void SlotDedarOroCore::_clickDungQuay() {
    mainData.playSound(kCoreClick);
    cancelTimer(endTimer_);
    endAuto();
}

void SlotDedarOroCore::readCount() {
    countAuto = countOf(txtAuto->text());
    txtAuto->setText(std::to_string(countAuto));
}

SlotHKIcon& SlotDedarOroCore::cell(int reel, int row) const {
    return dynamic_cast<SlotHKIcon&>(wheels_[std::size_t(reel)]->img_icons()[std::size_t(row)].image());
}

// ---- stake and lines

std::string SlotDedarOroCore::jackpotCode() const { return std::string(JACKPOT_PREFIX) + std::to_string(currentMoney); }

void SlotDedarOroCore::showMoneyDong() {
    lbMoney->setText(PlayingLogic::format(currentMoney));
    showToTalMoneyDong();
    if (jackpot_) jackpot_->setCode(jackpotCode());
}

void SlotDedarOroCore::showToTalMoneyDong() {
    lbTotal->setText(PlayingLogic::format(cost()));
    lbDong->setText(std::to_string(arrTypeDong.size()));
}

void SlotDedarOroCore::showLines() {
    for (const auto& t : toggles_) t->showDefault();
    for (int line : arrTypeDong) toggles_[std::size_t(line)]->showActive();
    showToTalMoneyDong();
}

void SlotDedarOroCore::chooseMoney(std::int64_t money) {
    chooseMoney_->setVisible(false);
    if (money == currentMoney || money <= 0) return;
    currentMoney = money;
    showMoneyDong();
    sendStake();
}

void SlotDedarOroCore::sendStake() {
    stakes_.sent(currentMoney);
    ClientToServer::getInstall().senData(SendSlot2ChooseMoneyPerLine::begin(currentMoney));
}

void SlotDedarOroCore::sendLines() {
    linesBook_.sent(arrTypeDong);
    ClientToServer::getInstall().senData(SendSlot2ChooseNumberOfPaylines::begin(arrTypeDong));
}

void SlotDedarOroCore::onStakeAnswer(bool ok) {
    if (auto restored = stakes_.answered(ok)) {
        currentMoney = *restored;
        showMoneyDong();
    }
    if (!ok) return;
    sendLines();
    ClientToServer::getInstall().sendGetJackPot();
}

void SlotDedarOroCore::onLinesAnswer(bool ok) {
    if (auto restored = linesBook_.answered(ok)) {
        arrTypeDong = *restored;
        showLines();
    }
}

void SlotDedarOroCore::onToggle(int line) {
    const int index = line - 1;
    auto it = std::find(arrTypeDong.begin(), arrTypeDong.end(), index);
    if (toggle(line).active()) {
        if (it == arrTypeDong.end()) arrTypeDong.push_back(index);
    } else if (it != arrTypeDong.end()) {
        arrTypeDong.erase(it);
    }
    showToTalMoneyDong();
    sendLines();
}

void SlotDedarOroCore::onChooseDong(const eng::Event& event) {
    chooseDong_->setVisible(false);
    arrTypeDong.clear();
    event.view()["data"].forEach([&](eng::JsonView v) {
        const int line = v.i32(-1);
        if (SlotRules::isLine(line) && std::find(arrTypeDong.begin(), arrTypeDong.end(), line) == arrTypeDong.end())
            arrTypeDong.push_back(line);
    });
    showLines();
    sendLines();
}

void SlotDedarOroCore::showBalance() { lbBalance->setText(PlayingLogic::format(mainData.player().money)); }

// ---- popups

void SlotDedarOroCore::addTop(std::string_view type) {
    mainData.playSound(kCoreClick);
    addPopup(top_, eng::make<SlotHKTopGame>(type));
}

void SlotDedarOroCore::addHelp() {
    mainData.playSound(kCoreClick);
    addPopup(help_, eng::make<SlotHKHelp>());
}

void SlotDedarOroCore::addPopup(eng::Ref<BaseScreen>& slot, eng::Ref<BaseScreen> popup) {
    if (slot) removeChild(slot.get());
    slot = popup;
    addChild(eng::Ref<eng::Node>(popup));
    const eng::Rect box = popup->localBounds();
    popup->setPosition((kDesignW - box.width) / 2, (kDesignH - box.height) / 2);
    eng::Ref<BaseScreen>* where = &slot;
    listen(*popup, CLOSE, [this, where, shown = popup.get()](const eng::Event&) {
        if (where->get() != shown) return;
        removeChild(shown);
        where->reset();
    });
}

} // namespace game
