/*
 * Runs the rock-paper-scissors table: it builds the panel, sends the player's choices to the
 * server and draws what comes back. A round goes from picking a hand through a search and a hand
 * phase to a result, after which a timer resets the table. The picked hand waits in
 * `player_choose` during the search and is sent when the server opens the hand phase.
 * `ktFindMatch` tells whether a search is running and is shared by manual play, auto mode, reset
 * and closing. Server messages enter through `_getData`, so they are handled only while the table
 * listens on the stage.
 */
#include "game/view/minigame/zedezud/ZadAzIrCore.h"

#include "engine/display/Image.h"
#include "engine/display/NodeTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Config/ConfigRequestServer.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/game/minigame/ZadAzIrRecords.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/MiniGameRequests.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/model/MainData.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/minigame/zedezud/ZadAzIrAvatarDoiThu.h"
#include "game/view/minigame/zedezud/ZadAzIrMenuAuto.h"
#include "game/view/minigame/zedezud/ZadAzIrResult.h"
#include "game/view/minigame/zedezud/ZadAzIrThongBao.h"
#include "game/view/minigame/zedezud/ZadAzIrTop.h"
#include "game/view/minigame/zedezud/ZadAzIrWinLose.h"
#include "game/view/widget/Avatar.h"
#include "game/view/widget/SlotHKMoneyWin.h"
#include "game/view/widget/Widgets.h"

#include <algorithm>

namespace game {

namespace {
// Positions in the panel's design units, top to bottom.
constexpr float kHelpY = 96;
constexpr eng::Rect kTitleStrip{10, 2, 310, 28};
constexpr float kCloseSize = 52, kCloseX = ZadAzIrCore::WIDTH - 50, kCloseY = -4;
constexpr eng::Rect kJackpotBox{110, 36, 190, 28};
constexpr eng::Point kOpponent{187.5f, 112};
constexpr eng::Point kOpponentBadge{40, 84};
constexpr eng::Rect kPlayersBox{44, 140, 80, 24};
// The stake buttons stack downwards from here in steps of 36 + 4, at y 78, 118 and 158.
constexpr float kStakeX = 318, kStakeY = 78, kStakeW = 50, kStakeH = 36, kStakeGap = 4;
constexpr eng::Point kOpponentHand{187.5f, 198}, kTitle{187.5f, 253}, kOwnHand{187.5f, 305};
constexpr eng::Point kNotice{35, 338};
constexpr float kHandY = 386, kHandSize = 84;
/// The centres of the hand buttons by their index (rock, paper, scissors): paper left, rock in the
/// middle, scissors right.
constexpr std::array<float, 3> kHandX = {187.5f, 85, 290};
// Covers all three hand buttons with a small margin: they span x 43 to 332 and y 386 to 470, the
// mask x 37 to 338 and y 382 to 474.
constexpr eng::Rect kHandMask{37, 382, 301, 92};
constexpr eng::Point kOwnAvatar{16, 470};
constexpr float kOwnAvatarSize = 58;
constexpr eng::Rect kNameBox{80, 470, 200, 26}, kBalanceBox{80, 496, 200, 26};
constexpr eng::Point kOwnBadge{298, 474};
constexpr float kBadgeW = 60, kBadgeH = 34, kBadgeTitleW = 56, kBadgeTitleH = 16;
// The win display is wider than the 375 panel, so centring gives x = (375 - 450) / 2 = -37.5 and
// it overhangs both sides equally.
constexpr float kWinW = 450, kWinOwnY = 452, kWinOpponentY = 70;
constexpr eng::Rect kAutoBox{112.5f, 522, 150, 29};
constexpr float kArrowInset = 22, kAutoPad = 8, kAutoMinSize = 10;
constexpr float kTextSize = 20, kSmallSize = 16;
constexpr std::uint32_t kMoneyColor = 0xFFD968;

// The order must match `kHandX` and `arrRandomChoose`, because one index picks the frame, the
// place and the hand that is played.
constexpr std::array<const char*, 3> kHandFrames = {"OTTBtnBua", "OTTBtnBao", "OTTBtnKeo"};
constexpr std::array<const char*, 3> kStakeFrames = {"OTT1k", "OTT2k", "OTT5k"};
// The auto menu's choices and the captions of the auto button.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kAutoCaptions = {
    {{ZadAzIrMenuAuto::CHOOSE_BAO, "183"},
     {ZadAzIrMenuAuto::CHOOSE_BUA, "184"},
     {ZadAzIrMenuAuto::CHOOSE_KEO, "185"},
     {ZadAzIrMenuAuto::CHOOSE_RANDOM, "186"},
     {ZadAzIrMenuAuto::CHOOSE_TAT_RANDOM, "187"}}};
// Ids of language texts, looked up by `showNotice`.
constexpr std::string_view kTextReady = "14", kTextWaiting = "15", kTextNoMoney = "16", kTextSearching = "181";
// Jackpot replies carry no method name, so `_getData` knows them by this call id.
constexpr std::string_view kJackpotCallId = "45";
constexpr int kRandomSpread = 1000;

// Reads the label's whole format and changes the size alone, so the font, colour and alignment
// given by the theme factory stay.
void resizeText(eng::Label& label, float size) {
    auto format = label.field().format();
    format.size = size;
    label.field().setFormat(format);
}
} // namespace

// Child order is drawing order here, so moving a block changes what covers what. The help sheet
// comes first and therefore slides out from behind the panel.
ZadAzIrCore::ZadAzIrCore() {
    // Bottom to top, as the panel stacks them.
    mvHuongDan = Widgets::add(*this, eng::make<eng::Button>(eng::make<eng::Image>(getTexture("OTTBgHuongDan"))));
    mvHuongDan->setPosition(kHelpIn, kHelpY);
    mvHuongDan->onTriggered([this] { toggleHelp(); });

    bgMask = Widgets::add(*this, eng::make<eng::Button>());
    bgMask->resize(WIDTH, HEIGHT);
    bg_ = addChild<eng::Image>(getTexture("OTTBg"));
    bg_->resize(WIDTH, HEIGHT);

    lbPlayers_ =
        addLabel(ThemeGame::promptFactoryLogin(kPlayersBox.width, kPlayersBox.height), kPlayersBox.x, kPlayersBox.y);
    resizeText(*lbPlayers_, kSmallSize);
    avatarDoiThu_ = addChild<ZadAzIrAvatarDoiThu>();
    avatarDoiThu_->setPosition(kOpponent.x - ZadAzIrAvatarDoiThu::SIZE / 2,
                               kOpponent.y - ZadAzIrAvatarDoiThu::SIZE / 2);

    for (std::size_t i = 0; i < arrChoosePlayer.size(); ++i) {
        auto hand = Widgets::add(*this, Widgets::picture(kHandFrames[i], std::string(kHandFrames[i]) + "Press"));
        hand->resize(kHandSize, kHandSize);
        hand->setPosition(kHandX[i] - kHandSize / 2, kHandY);
        hand->onTriggered([this, i] { chooseHand(int(i)); });
        arrChoosePlayer[i] = hand;
    }
    for (std::size_t i = 0; i < arrChooseMoney.size(); ++i) {
        // The pressed frames of the stakes end in "press", those of the hands in "Press"; the case
        // is part of the frame name.
        auto stake = Widgets::add(*this, Widgets::picture(kStakeFrames[i], std::string(kStakeFrames[i]) + "press"));
        stake->resize(kStakeW, kStakeH);
        stake->setPosition(kStakeX, kStakeY + float(i) * (kStakeH + kStakeGap));
        stake->onTriggered([this, i] { chooseStake(int(i)); });
        arrChooseMoney[i] = stake;
    }

    avatar_ = addChild<Avatar>();
    avatar_->setScale(kOwnAvatarSize / Avatar::kSize);
    avatar_->setPosition(kOwnAvatar);
    lbName_ = addLabel(ThemeGame::promptFactoryLoginCenter(kNameBox.width, kNameBox.height), kNameBox.x, kNameBox.y);
    resizeText(*lbName_, kTextSize);
    lbJackpot_ = addLabel(ThemeGame::promptFactoryLoginRight(kJackpotBox.width, kJackpotBox.height), kJackpotBox.x,
                          kJackpotBox.y);
    lbMoney_ = addLabel(ThemeGame::promptFactoryLoginCenter(kBalanceBox.width, kBalanceBox.height), kBalanceBox.x,
                        kBalanceBox.y);
    // Both amounts share one look, set over the theme's format.
    for (auto* money : {lbJackpot_.get(), lbMoney_.get()}) {
        auto format = money->field().format();
        format.color = eng::Color::rgb(kMoneyColor);
        format.size = kTextSize;
        format.bold = true;
        money->field().setFormat(format);
    }
    streakMeBadge_ = addBadge(kOwnBadge.x, kOwnBadge.y);
    streakDoiThuBadge_ = addBadge(kOpponentBadge.x, kOpponentBadge.y);

    resultDoiThu_ = addChild<ZadAzIrResult>();
    resultDoiThu_->setPosition(kOpponentHand);
    resultMe_ = addChild<ZadAzIrResult>();
    resultMe_->setPosition(kOwnHand);
    winLose_ = addChild<ZadAzIrWinLose>();
    winLose_->setPosition(kTitle);

    // Added after the hand buttons, so it lies above them. While visible it takes their presses,
    // which keeps a second hand from being picked during a search.
    btnMaskChoosePlayer = Widgets::add(*this, eng::make<eng::Button>());
    btnMaskChoosePlayer->resize(kHandMask.width, kHandMask.height);
    btnMaskChoosePlayer->setPosition(kHandMask.x, kHandMask.y);
    thongBao_ = addChild<ZadAzIrThongBao>();
    thongBao_->setPosition(kNotice);
    moneyWin_ = addChild<SlotHKMoneyWin>();

    menuAuto_ = addChild<ZadAzIrMenuAuto>();
    // The menu's bottom edge rests on the top of the auto button, so it opens upwards.
    menuAuto_->setPosition((WIDTH - ZadAzIrMenuAuto::WIDTH) / 2, kAutoBox.y - ZadAzIrMenuAuto::HEIGHT);
    for (const auto& [id, caption] : kAutoCaptions) {
        const std::string choice(id);
        // The menu raises a different event for each choice, so every listener binds its own id
        // and all of them end in `chooseAuto`.
        listen(*menuAuto_, id, [this, choice](const eng::Event&) { chooseAuto(choice); });
    }
    btnAuto_ = Widgets::add(*this, eng::make<eng::Button>(eng::make<eng::Image>(getTexture("OTTBgItemRandom"))));
    btnAuto_->resize(kAutoBox.width, kAutoBox.height);
    btnAuto_->setPosition(kAutoBox.x, kAutoBox.y);
    // The caption takes the button but for the arrow at its right, and a long one ("Tự động: Ngẫu nhiên")
    // is drawn smaller rather than under the arrow and past the button's ends.
    lbAuto_ = ThemeGame::promptFactoryLoginCenter(kAutoBox.width - kArrowInset - kAutoPad, kAutoBox.height);
    // The caption is 150 - 22 - 8 = 120 wide.
    resizeText(*lbAuto_, kSmallSize);
    lbAuto_->field().setShrinkToFit(true, kAutoMinSize);
    btnAuto_->setLabel(lbAuto_);
    // Shifts the centred caption by (8 - 22) / 2 = -7, so it spans 8 to 128 of the 150 wide button
    // and leaves the last 22 to the arrow.
    btnAuto_->setLabelOffset((kAutoPad - kArrowInset) / 2, 0);
    btnAuto_->onTriggered([this] { toggleAuto(); });
    autoArrow_ = addChild<eng::Image>(getTexture("OTTIconLen"));
    autoArrow_->alignPivot();
    autoArrow_->setPosition(kAutoBox.x + kAutoBox.width - kArrowInset / 2 - 4, kAutoBox.y + kAutoBox.height / 2);
    // The arrow lies above the button, so it must let touches through or presses on it would not
    // open the menu.
    autoArrow_->setTouchable(false);

    btnTop_ = Widgets::add(*this, eng::make<eng::Button>());
    btnTop_->resize(kTitleStrip.width, kTitleStrip.height);
    btnTop_->setPosition(kTitleStrip.x, kTitleStrip.y);
    btnTop_->onTriggered([this] { openTop(); });
    btnClose_ = Widgets::add(*this, Widgets::picture("OTTBtnClose"));
    btnClose_->resize(kCloseSize, kCloseSize);
    btnClose_->setPosition(kCloseX, kCloseY);
    btnClose_->onTriggered([this] { close(); });

    // Ready for the player's first stake and the server's user info.
    arrChooseMoney[0]->setEnabled(false);
    lbName_->setText(mainData.player().display_name);
    showBalance();
    // The player's own streak badge is not in this list and shows from the start; the others wait
    // for a match, a result, a notice or the menu.
    for (eng::Node* hidden :
         {streakDoiThuBadge_.node.get(), static_cast<eng::Node*>(resultDoiThu_.get()),
          static_cast<eng::Node*>(resultMe_.get()), static_cast<eng::Node*>(winLose_.get()),
          static_cast<eng::Node*>(moneyWin_.get()), static_cast<eng::Node*>(thongBao_.get()),
          static_cast<eng::Node*>(btnMaskChoosePlayer.get()), static_cast<eng::Node*>(menuAuto_.get())})
        hidden->setVisible(false);
}

ZadAzIrCore::~ZadAzIrCore() = default;

eng::Ref<eng::Label> ZadAzIrCore::addLabel(eng::Ref<eng::Label> label, float x, float y) {
    label->setPosition(x, y);
    return Widgets::add(*this, std::move(label));
}

ZadAzIrCore::Badge ZadAzIrCore::addBadge(float x, float y) {
    // The label is kept in the returned badge as well as under its node, so `drawStreak` can
    // change the number without searching the children.
    Badge badge{addChild<eng::Node>(), ThemeGame::promptFactoryLoginCenter(kBadgeW, kBadgeH)};
    badge.node->setPosition(x, y);
    auto plate = badge.node->addChild<eng::Image>(getTexture("OTTIconChuoi0"));
    plate->resize(kBadgeW, kBadgeH);
    // Plate and number both start below the 16 high title, which makes the badge 50 high in all.
    plate->setPosition(0, kBadgeTitleH);
    auto caption = badge.node->addChild<eng::Image>(getTexture("OTTTitleChuoi"));
    caption->resize(kBadgeTitleW, kBadgeTitleH);
    caption->setPosition((kBadgeW - kBadgeTitleW) / 2, 0);
    resizeText(*badge.label, kTextSize);
    badge.label->setPosition(0, kBadgeTitleH);
    badge.node->addChild(eng::Ref<eng::Node>(badge.label));
    return badge;
}

// ---------------------------------------------------------------------------------------- stage

void ZadAzIrCore::_addToStage() {
    // "187" is the caption of the menu's off choice.
    setTextButtonAuto(ControllLanguage::getInstall().getData("187"));
    ClientToServer::getInstall().sendGetJackPot();
    // The hands stay hidden until `userInfo` arrives, so no search can start by hand before the
    // server has answered.
    setHandsShown(false);
    player_choose.clear();
    // Listening starts before the user info is requested, so that its answer is heard.
    addEventServer();
    ClientToServer::getInstall().senData(SendZadazirGetUserInfo::begin());
    avatarDoiThu_->randomAvatar();
    // Cancelling first keeps a single jackpot timer even if this runs twice.
    cancelTimer(jackpotTimer_);
    jackpotTimer_ = every(kJackpotTickMs, [this] { jackpotTick(); });
}

void ZadAzIrCore::_removeFromStage() {
    removeEventServer();
    // Both timer callbacks use `this`, so neither may outlive the stay on the stage. A pending
    // round reset is dropped as well.
    cancelTimer(jackpotTimer_);
    cancelTimer(resetTimer_);
    jackpotTimer_ = resetTimer_ = 0;
}

void ZadAzIrCore::_getData(const eng::Event& event) {
    eng::JsonView message = event.view();
    const std::string method = message["method"].str();
    if (method == ConfigRequestServer::ZADAZIR_USER_INFO) {
        userInfo(ZadAzIrUserInfo::read(message["data"]));
    } else if (method == ConfigRequestServer::ZADAZIR_UPDATE_MATCH_STATUS) {
        matchStatus(ZadAzIrMatch::read(message["data"]));
    } else if (method == "player_data_change") {
        showBalance();
    } else if (method.empty() && message["callId"].str() == kJackpotCallId && message["success"].boolean()) {
        jackpot(message["data"]["results"]);
    }
}

// ---------------------------------------------------------------------------------------- the match

void ZadAzIrCore::userInfo(const ZadAzIrUserInfo& info) {
    streakMe = info.streak;
    drawStreak(streakMeBadge_, streakMe);
    // A count of 0 leaves the number shown before.
    if (info.nPlayer != 0) lbPlayers_->setText(PlayingLogic::format(info.nPlayer));
    // A server stake above 0 replaces the local one before it is sent back below. With 0 the
    // table's own `currentMoney` goes out instead.
    if (info.RequirementMoney > 0) {
        currentMoney = info.RequirementMoney;
        showStake();
    }
    // Confirms the server's stake, or gives it the table's when it holds none.
    ClientToServer::getInstall().senData(SendZadazirChooseRule::begin(currentMoney));
    // Ends a search the server still holds for this player, so the table starts idle with
    // `ktFindMatch` matching the server.
    if (info.isFindingMatch) {
        ClientToServer::getInstall().senData(SendZadazirStopFindingMatch::begin());
        ktFindMatch = false;
    }
    showNotice(kTextReady);
    setHandsShown(true);
}

// Phases other than these two are ignored.
void ZadAzIrCore::matchStatus(const ZadAzIrMatch& match) {
    if (match.phase == ZadAzIrMatch::PHASE_CHOOSE_HAND)
        chooseHandPhase(match);
    else if (match.phase == ZadAzIrMatch::PHASE_RESULT)
        resultPhase(match);
}

void ZadAzIrCore::chooseHandPhase(const ZadAzIrMatch& match) {
    const std::int64_t me = mainData.player().player_id;
    // The player may be either side of the match, so the opponent's streak is taken from the other
    // one: if `p1` is the player, `p2` is drawn.
    if (match.p1.id == me)
        drawStreak(streakDoiThuBadge_, match.p2.streak);
    else if (match.p2.id == me)
        drawStreak(streakDoiThuBadge_, match.p1.streak);
    if (match.p1.id == me || match.p2.id == me) streakDoiThuBadge_.node->setVisible(true);
    showNotice(kTextWaiting);
    avatarDoiThu_->showRandomAvatar();
    auto& link = ClientToServer::getInstall();
    // The hand leaves the client here, not when it was pressed. An empty `player_choose` sends
    // nothing.
    if (player_choose == ZadAzIrMenuAuto::CHOOSE_BAO)
        link.senData(SendZadazirChooseHandPaper::begin());
    else if (player_choose == ZadAzIrMenuAuto::CHOOSE_BUA)
        link.senData(SendZadazirChooseHandRock::begin());
    else if (player_choose == ZadAzIrMenuAuto::CHOOSE_KEO)
        link.senData(SendZadazirChooseHandScissors::begin());
}

void ZadAzIrCore::resultPhase(const ZadAzIrMatch& match) {
    // The search is over from here on, so an auto choice made while the result shows may start the
    // next one at once.
    ktFindMatch = false;
    showNotice("");
    setHandsShown(false);
    resultDoiThu_->setVisible(true);
    resultMe_->setVisible(true);
    const bool draw = match.draw();
    // Each call finds out by id whose side it draws, so the order of `p1` and `p2` does not
    // matter.
    setResult(match.p1.id, match.p1.hand, match.p1.streak, match.p1.winnings, draw);
    setResult(match.p2.id, match.p2.hand, match.p2.streak, match.p2.winnings, draw);
    // A second result within the delay restarts the wait, so the table is not cleared early by the
    // first timer.
    cancelTimer(resetTimer_);
    resetTimer_ = after(kResetMs, [this] {
        resetTimer_ = 0;
        resetGame();
    });
}

void ZadAzIrCore::setResult(std::int64_t id, std::string_view pHand, int streak, std::int64_t moneyPlayerWin,
                            bool draw) {
    if (id == mainData.player().player_id) {
        resultMe_->setResult(pHand, true);
        streakMe = streak;
        drawStreak(streakMeBadge_, streakMe);
        winLose_->setVisible(true);
        // The draw is tested before the winnings, so a draw shows neither a win nor money.
        if (draw) {
            winLose_->setDraw();
        } else if (moneyPlayerWin > 0) {
            winLose_->setWin();
            moneyWin_->setPosition((WIDTH - kWinW) / 2, kWinOwnY);
            moneyWin_->setMoneyWin(moneyPlayerWin);
        } else {
            winLose_->setLose();
        }
        // Everything below is for the opponent; any id that is not the player's ends up there.
        return;
    }
    resultDoiThu_->setResult(pHand, false);
    drawStreak(streakDoiThuBadge_, streak);
    streakDoiThuBadge_.node->setVisible(true);
    // Both sides share one win display, so it is moved to the winner: y 70 for the opponent, 452
    // for the player.
    if (!draw && moneyPlayerWin > 0) {
        moneyWin_->setPosition((WIDTH - kWinW) / 2, kWinOpponentY);
        moneyWin_->setMoneyWin(moneyPlayerWin);
    }
}

void ZadAzIrCore::resetGame() {
    showNotice(kTextReady);
    setHandsShown(true);
    // Enables the hand that `showHand` had disabled as the chosen one.
    for (auto& hand : arrChoosePlayer) hand->setEnabled(true);
    // A search that auto mode started during the result keeps the hands covered.
    btnMaskChoosePlayer->setVisible(ktFindMatch);
    for (eng::Node* hidden : {static_cast<eng::Node*>(resultDoiThu_.get()), static_cast<eng::Node*>(resultMe_.get()),
                              static_cast<eng::Node*>(moneyWin_.get()), static_cast<eng::Node*>(winLose_.get()),
                              streakDoiThuBadge_.node.get()})
        hidden->setVisible(false);
    avatarDoiThu_->randomAvatar();
    // Comes last because a new search sets its own notice, hand and mask, which the steps above
    // would undo.
    if (ktAuto) autoStart();
}

// ---------------------------------------------------------------------------------------- the player's choices

void ZadAzIrCore::chooseStake(int index) {
    mainData.playSound("button_click");
    currentMoney = STAKES[std::size_t(index)];
    showStake();
    ClientToServer::getInstall().senData(SendZadazirChooseRule::begin(currentMoney));
}

void ZadAzIrCore::showStake() {
    // The current stake is shown by disabling its button. An amount that matches none of `STAKES`
    // leaves all of them enabled.
    for (std::size_t i = 0; i < arrChooseMoney.size(); ++i) arrChooseMoney[i]->setEnabled(STAKES[i] != currentMoney);
}

void ZadAzIrCore::chooseHand(int index) {
    mainData.playSound("button_click");
    // The hand must be stored before the search starts, since `chooseHandPhase` reads it once a
    // match is found.
    showHand(arrRandomChoose[std::size_t(index)]);
    startSearch();
}

void ZadAzIrCore::showHand(std::string_view id) {
    player_choose = std::string(id);
    // Disables the chosen hand and enables the other two, the same marking as for stakes.
    for (std::size_t i = 0; i < arrChoosePlayer.size(); ++i) arrChoosePlayer[i]->setEnabled(arrRandomChoose[i] != id);
}

void ZadAzIrCore::startSearch() {
    // A balance equal to the stake is enough. With less, no request is sent and `ktFindMatch`
    // stays as it was.
    if (mainData.player().money < currentMoney) {
        showNotice(kTextNoMoney);
        return;
    }
    showNotice(kTextSearching);
    btnMaskChoosePlayer->setVisible(true);
    ktFindMatch = true;
    ClientToServer::getInstall().senData(SendZadazirFindMatch::begin());
}

void ZadAzIrCore::autoStart() {
    if (mainData.player().money < currentMoney) {
        showNotice(kTextNoMoney);
        return;
    }
    // A search already running keeps its hand; a newly chosen auto hand counts from the next
    // round, when `resetGame` calls here again.
    if (ktFindMatch) return;
    if (player_auto_choose == ZadAzIrMenuAuto::CHOOSE_RANDOM) {
        // The remainder maps the random number to an index: 500 % 3 = 2 picks the third hand.
        const auto pick = PlayingLogic::randomNumber(0, kRandomSpread) % std::int64_t(arrRandomChoose.size());
        showHand(arrRandomChoose[std::size_t(pick)]);
    } else if (std::find(arrRandomChoose.begin(), arrRandomChoose.end(), player_auto_choose) != arrRandomChoose.end()) {
        showHand(player_auto_choose);
    } else {
        // An empty choice or the off choice names no hand, so no search starts.
        return;
    }
    startSearch();
}

void ZadAzIrCore::chooseAuto(std::string_view id) {
    showAutoMenu(false);
    for (const auto& [choice, caption] : kAutoCaptions)
        if (choice == id) setTextButtonAuto(ControllLanguage::getInstall().getData(caption));
    player_auto_choose = std::string(id);
    // Switching off only stops later rounds from starting; a search under way goes on.
    ktAuto = id != ZadAzIrMenuAuto::CHOOSE_TAT_RANDOM;
    if (ktAuto) autoStart();
}

void ZadAzIrCore::toggleAuto() { showAutoMenu(!ktShowAuto); }

void ZadAzIrCore::showAutoMenu(bool shown) {
    ktShowAuto = shown;
    menuAuto_->setVisible(shown);
    autoArrow_->setTexture(getTexture(shown ? "OTTIconXuong" : "OTTIconLen"));
    // The pivot is set again after each texture change, as in the constructor, so the arrow stays
    // on its point.
    autoArrow_->alignPivot();
}

void ZadAzIrCore::setTextButtonAuto(const std::string& str) { lbAuto_->setText(str); }

void ZadAzIrCore::toggleHelp() {
    mainData.playSound("button_click");
    ktShowHelp = !ktShowHelp;
    // Stops a slide still in progress, so two tweens do not pull `x` in opposite directions after
    // a quick second press.
    killTweensOf(*mvHuongDan);
    tween(*mvHuongDan, kHelpSeconds).x(ktShowHelp ? kHelpOut : kHelpIn);
}

void ZadAzIrCore::openTop() {
    auto& layer = ControllScreenDialog::getInstall();
    // Removes a ranking popup that is still alive, so pressing the title again replaces it instead
    // of stacking another.
    if (ZadAzIrTop* before = top_.get()) layer.removeChild(before);
    // Straight on the popup layer at its own size, above its managed levels: it outlives this table,
    // so the layer, not the table, hears its close.
    auto popup = layer.addChild<ZadAzIrTop>();
    popup->setPosition((mainData.stageWidth - ZadAzIrTop::WIDTH) / 2, (mainData.stageHeigt - ZadAzIrTop::HEIGHT) / 2);
    // The popup's own listener holds it weakly; a strong reference there would keep the popup
    // alive through itself.
    eng::WeakRef<ZadAzIrTop> weak(popup.get());
    popup->addListener(layer, CLOSE, [weak](const eng::Event&) {
        if (ZadAzIrTop* shown = weak.get()) shown->removeFromParent();
    });
    top_ = weak;
}

void ZadAzIrCore::close() {
    // The server is told to stop before the close is announced, because the owner may take the
    // table down on that event.
    if (ktFindMatch) {
        ClientToServer::getInstall().senData(SendZadazirStopFindingMatch::begin());
        ktFindMatch = false;
    }
    dispatch(CLOSE);
}

// ---------------------------------------------------------------------------------------- what shows

void ZadAzIrCore::jackpot(eng::JsonView results) {
    const double value = ZadAzIrRecords::jackpot(results);
    // A negative value means there is no amount to show, and the running count is left alone.
    if (value < 0) return;
    totalJackpotMoney = value;
    // The shown amount only counts upwards, so when the jackpot has dropped below it the count
    // starts again from 0.
    if (currentJackpotMoney > totalJackpotMoney) currentJackpotMoney = 0;
    // Splits the remaining distance into `totalCal` equal steps: from 400 to 1000 in 20 steps
    // would be 30 a tick.
    spaceCall = (totalJackpotMoney - currentJackpotMoney) / totalCal;
    lbJackpot_->setText(PlayingLogic::format(currentJackpotMoney));
}

void ZadAzIrCore::jackpotTick() {
    if (currentJackpotMoney >= totalJackpotMoney) return;
    // The minimum stops the last step exactly on the total, even when rounding would carry it
    // past.
    currentJackpotMoney = std::min(currentJackpotMoney + spaceCall, totalJackpotMoney);
    lbJackpot_->setText(PlayingLogic::format(currentJackpotMoney));
}

void ZadAzIrCore::showBalance() { lbMoney_->setText(PlayingLogic::format(mainData.player().money)); }

void ZadAzIrCore::showNotice(std::string_view textId) {
    // An empty id clears the notice without a language lookup, as `resultPhase` does.
    thongBao_->setThongBao(textId.empty() ? eng::Markup() : ControllLanguage::getInstall().getMarkup(textId));
}

void ZadAzIrCore::setHandsShown(bool shown) {
    for (auto& hand : arrChoosePlayer) hand->setVisible(shown);
}

void ZadAzIrCore::drawStreak(const Badge& badge, int streak) {
    badge.label->setText(ZadAzIrRecords::streakText(streak));
}

std::string ZadAzIrCore::text(Text which) const {
    switch (which) {
    case Name:
        return lbName_->text();
    case Balance:
        return lbMoney_->text();
    case Jackpot:
        return lbJackpot_->text();
    case Players:
        return lbPlayers_->text();
    case OwnStreak:
        return streakMeBadge_.label->text();
    case OpponentStreak:
        return streakDoiThuBadge_.label->text();
    case AutoCaption:
        return lbAuto_->text();
    }
    // Reached only by a value outside the enumeration, and gives an empty string.
    return {};
}

// One button is enough to ask, because `setHandsShown` switches all three together.
bool ZadAzIrCore::handsShown() const { return arrChoosePlayer[0]->visible(); }
bool ZadAzIrCore::maskShown() const { return btnMaskChoosePlayer->visible(); }
bool ZadAzIrCore::opponentStreakShown() const { return streakDoiThuBadge_.node->visible(); }

} // namespace game
