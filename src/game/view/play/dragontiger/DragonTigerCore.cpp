/*
 * Runs the Dragon Tiger table: it polls the match, shows the amounts on the doors, reveals the two
 * result cards and sends the player's bets. _addToStage starts the polling and the emblem pulse,
 * and _removeFromStage stops them. Server messages enter through _getData and reach
 * changeSessionGame, which offers each key to all three door groups. A finish message raises
 * ktEnd, which lets the reveal run once, and sets the timer for reset. Bets go the other way: a
 * door raises CHOOSE_TYPE, and _chooseTypeBet checks that betting is open and the balance is
 * sufficient before it sends.
 */
#include "game/view/play/dragontiger/DragonTigerCore.h"

#include "engine/core/Context.h"
#include "engine/display/NineSlice.h"
#include "engine/text/Markup.h"
#include "game/Config/ConfigNameScreen.h"
#include "game/DeviceServices.h"
#include "game/PlatformServices.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/BankerTableRequests.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/log/Console.h"
#include "game/model/MainData.h"
#include "game/model/Settings.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllScreen.h"
#include "game/view/ControllScreenDialog.h"

namespace game {

namespace {
constexpr float kDtWidth = 1136, kDtHeight = 640;
// The groups are symmetric about x 568: the Dragon doors, 374 wide, span 114 to 488, the tie 508
// to 628 and the Tiger doors 648 to 1022. That leaves 20 between groups and 114 at each edge, so a
// change to a tile width or gap has to be carried over here.
constexpr eng::Point kDtBackAt{5, 5}, kDtDragonGroupAt{114, 162}, kDtTigerGroupAt{648, 162}, kDtTieAt{508, 240};
// The emblems sit high enough that their captions stay clear of the doors at the pulse's largest scale.
constexpr eng::Point kDtDragonIcon{250, 88}, kDtTigerIcon{886, 88}, kDtDragonCard{374, 92}, kDtTigerCard{762, 92};
constexpr eng::Point kDtDeckAt{568, 125}, kDtCountAt{475.5f, 18};
constexpr float kDtPromptY = 2, kDtPromptH = 30, kDtBalanceY = 420, kDtWinY = 390, kDtChipsY = 520, kDtChip = 120,
                kDtChipGap = 15, kDtChipLabelSize = 20, kDtIconTween = 40, kDtChipStart = 30;
constexpr eng::Rect kDtTable{92, 146, 952, 386}, kDtTableGrid{40, 40, 40, 40}, kDtBalanceGrid{20, 14, 20, 12};
constexpr float kDtBalanceW = 220;
constexpr double kDtChipFlight = 0.3, kDtCardFlight = 0.5, kDtPulse = 0.2;
constexpr float kDtDeckScale = 0.75f, kDtPulseScale = 1.1f;
// Shares its index with arrBet and chips_, so it needs a picture for every amount in arrBet.
constexpr std::array<const char*, 5> kDtChipPictures = {"ZurAvoMiniXu1", "ZurAvoMiniXu2", "ZurAvoMiniXu3",
                                                        "ZurAvoMiniXu4", "ZurAvoMiniXu5"};
} // namespace

DragonTigerCore::DragonTigerCore() {
    // The baize under the doors and the recess of the balance, behind everything else.
    auto table =
        addChild<eng::NineSlice>(getTexture("DragonTigerBgTable"), kDtTableGrid, kDtTable.width, kDtTable.height);
    table->setPosition(kDtTable.x, kDtTable.y);
    auto recess =
        addChild<eng::NineSlice>(getTexture("DragonTigerBgBalance"), kDtBalanceGrid, kDtBalanceW, kDtPromptH + 10);
    // Starts 5 above the balance line and is 10 taller than it, which leaves a margin of 5 above
    // and below: y 415 to 455 around a line from 420 to 450.
    recess->setPosition((kDtWidth - kDtBalanceW) / 2, kDtBalanceY - 5);
    for (eng::Node* under : {static_cast<eng::Node*>(table.get()), static_cast<eng::Node*>(recess.get())})
        under->setTouchable(false);
    auto image = [this](std::string_view texture, eng::Point centre) {
        auto node = addChild<eng::Image>(getTexture(texture));
        // With the pivot in the middle, the position means the centre and the pulse grows the
        // emblem in place.
        node->setPivot(node->width() / 2, node->height() / 2);
        node->setPosition(centre);
        node->setTouchable(false);
        return node;
    };
    iconRong = image("DragonTigerIconRong", kDtDragonIcon);
    iconHo = image("DragonTigerIconHo", kDtTigerIcon);
    lbError = addChild<eng::Label>(ThemeGame::changeStyleText(0xFFF3D6, 22), kDtWidth, kDtPromptH);
    lbError->setY(kDtPromptY);
    lbError->setText("Mời các bạn đặt cửa");
    countTime = addChild<DragonTigerTimeCount>();
    countTime->setPosition(kDtCountAt);
    listen(*countTime, DragonTigerTimeCount::COMPLETE, &DragonTigerCore::_completeCountTime);
    auto card = [this](int type, eng::Point centre) {
        auto node = addChild<CardGame>(type);
        // Centred for the same reason: revealCard scales the card while it flies, and both ends of
        // the flight are given as centres.
        node->setPivot(node->cardWidth() / 2, node->cardHeight() / 2);
        node->setPosition(centre);
        node->setTouchable(false);
        return node;
    };
    cardLoc = card(0, kDtDeckAt);
    cardLoc->setCard("");
    cardDragon = card(1, kDtDragonCard);
    cardTiger = card(1, kDtTigerCard);
    cardDragon->setVisible(false);
    cardTiger->setVisible(false);
    betRong = addChild<DragonTigerChooseBet>("DRAGON");
    betRong->setPosition(kDtDragonGroupAt);
    betHo = addChild<DragonTigerChooseBet>("TIGER");
    betHo->setPosition(kDtTigerGroupAt);
    betTea = addChild<DragonTigerChooseTie>("TIE<br/>1-8");
    betTea->setPosition(kDtTieAt);
    for (eng::EventDispatcher* group :
         {static_cast<eng::EventDispatcher*>(betRong.get()), static_cast<eng::EventDispatcher*>(betHo.get()),
          static_cast<eng::EventDispatcher*>(betTea.get())})
        listen(*group, DragonTigerDoors::CHOOSE_TYPE, &DragonTigerCore::_chooseTypeBet);
    lbMoneyWin = addChild<SlotHKMoneyWin>();
    lbMoneyWin->setPosition(kDtWidth / 2, kDtWinY);
    lbMoneyPlayer = ThemeGame::promptFactoryLoginCenterBold(kDtWidth, kDtPromptH);
    lbMoneyPlayer->setY(kDtBalanceY);
    addChild(eng::Ref<eng::Node>(lbMoneyPlayer));
    // The lines across the table take no touches from the doors under them.
    for (eng::Node* line : {static_cast<eng::Node*>(lbError.get()), static_cast<eng::Node*>(lbMoneyPlayer.get()),
                            static_cast<eng::Node*>(lbMoneyWin.get())})
        line->setTouchable(false);
    groupButtonBet = addChild<eng::Node>();
    toggGroup = eng::make<eng::ToggleGroup>();
    // With five amounts the row is 5 * 120 + 4 * 15 = 660 wide, so the first chip starts at (1136
    // - 660) / 2 = 238.
    const float rowWidth = float(arrBet.size()) * kDtChip + float(arrBet.size() - 1) * kDtChipGap;
    for (std::size_t i = 0; i < arrBet.size(); ++i) {
        auto up = eng::make<eng::Image>(getTexture(kDtChipPictures[i]));
        auto chip = groupButtonBet->addChild<eng::ToggleButton>(up);
        auto chosen = eng::make<eng::Node>();
        chosen->addChild<eng::Image>(getTexture(kDtChipPictures[i]));
        chosen->addChild<eng::Image>(getTexture("ZurAvoMiniXuHover"));
        chip->setSelectedSkin(eng::ButtonState::Up, chosen);
        chip->resize(kDtChip, kDtChip);
        chip->setPressedScale(0.95f);
        chip->setLabelFactory(
            [] { return eng::make<eng::TextField>(ThemeGame::changeStyleText(0x000000, kDtChipLabelSize)); });
        chip->setText(PlayingLogic::reduceMoney(arrBet[i]));
        chip->setPosition((kDtWidth - rowWidth) / 2 + float(i) * (kDtChip + kDtChipGap), kDtChipsY);
        chip->setName("chipDragonTiger" + std::to_string(i));
        toggGroup->add(*chip);
        chips_[i] = chip;
    }
    toggGroup->setRequiresSelection(true);
    toggGroup->setSelectedIndex(0);
    btnHelp_ = addChild<eng::Button>(eng::make<eng::Image>(getTexture("DragonTigerHelp")));
    btnHelp_->setPosition(kDtWidth - btnHelp_->width() - 10, kDtHeight - btnHelp_->height() - 10);
    btnHelp_->setName("btnHelpDragonTiger");
    btnHelp_->onTriggered([this] { _clickHelp(); });
    btnBack_ = addChild<eng::Button>(eng::make<eng::Image>(getTexture("ZUVUZBtnBack")));
    btnBack_->setSkin(eng::ButtonState::Down, eng::make<eng::Image>(getTexture("ZUVUZBtnBackPress")));
    btnBack_->setPosition(kDtBackAt);
    btnBack_->setName("btnBackDragonTiger");
    btnBack_->onTriggered([this] { _closeGame(); });
    // One small image serves for every bet; it stays hidden except while it flies from a chip to a
    // door.
    iconTween = addChild<eng::Image>(getTexture(kDtChipPictures[0]));
    iconTween->resize(kDtIconTween, kDtIconTween);
    iconTween->setVisible(false);
    iconTween->setTouchable(false);
    // Fills in the balance at once, since CHANGE_INFO_PLAYER is not listened to until the table is
    // on the stage.
    _changeInfoPlayer();
}

// ----------------------------------------------------------------- on the stage

void DragonTigerCore::_addToStage() {
    // Set directly, without relying on the selection event, because the listener that updates
    // moneyBet is attached only after index 0 is selected.
    moneyBet = arrBet[0];
    toggGroup->setSelectedIndex(0);
    listen(*toggGroup, eng::events::CHANGE, &DragonTigerCore::_changeBetMoney);
    addEventServer();
    listen(EventGame::getInstall(), EventGame::CHANGE_INFO_PLAYER, &DragonTigerCore::_changeInfoPlayer);
    beginSend();
    pulseTimer_ = after(eng::Millis(PlayingLogic::randomNumber(1, 3) * 1000), [this] { beginTweenAnimationIcon(); });
}

void DragonTigerCore::_removeFromStage() {
    removeEventServer();
    unlisten(EventGame::getInstall(), EventGame::CHANGE_INFO_PLAYER, &DragonTigerCore::_changeInfoPlayer);
    // The poll and the pulse each arm their next run when they fire, so cancelling the pending
    // timer is what ends the chain.
    cancelTimer(pollTimer_);
    cancelTimer(pulseTimer_);
    // The pending reset ends with the screen too.
    cancelTimer(resetTimer_);
    countTime->stopTime();
    removeTweenIcon();
}

// Arms the next poll without waiting for a reply, so a lost answer does not stop the polling.
// Cancelling first keeps a single chain when the method is called while a timer is pending.
void DragonTigerCore::beginSend() {
    ClientToServer::getInstall().senData(SendDragontigerGetCurrentMatch::begin());
    cancelTimer(pollTimer_);
    pollTimer_ = after(kPoll, [this] { beginSend(); });
}

// A message with a method name is a push, and one without is a reply. Pushes other than the two
// handled here are dropped. A reply counts as failed only when success is present and false, and
// of the remaining replies only the one with callId "182" carries match state to apply.
void DragonTigerCore::_getData(const eng::Event& event) {
    eng::JsonView message = event.view();
    const std::string method = message["method"].str();
    if (method == "COMMAND_MATCH_UPDATE") return changeSessionGame(message["data"]);
    if (method == "COMMAND_MATCH_FINISH") {
        lbError->setText("Kết quả");
        // Has to be raised before the call below, which reads the flag to decide on the reveal and
        // then lowers it.
        ktEnd = true;
        changeSessionGame(message["data"]);
        // A reset cancels any other, so only the first finish's is ever due; keeping that one alone
        // lets leaving the table cancel it.
        if (!eng::Context::current().clock().isPending(resetTimer_)) resetTimer_ = after(kReset, [this] { reset(); });
        return;
    }
    if (!method.empty()) return;
    if (message.has("success") && !message["success"].boolean()) {
        Console::log(message["error"]["message"].str());
        return;
    }
    if (message["callId"].str() == "182") changeSessionGame(message["data"]);
}

// ----------------------------------------------------------------- the match state

void DragonTigerCore::forEachGroup(const std::function<void(DragonTigerDoors&)>& fn) {
    fn(*betRong);
    fn(*betHo);
    fn(*betTea);
}

// Applies one match state, whether polled or pushed. Only doors named in the message are touched,
// so a door missing from it keeps its amounts until reset sets them to zero.
void DragonTigerCore::changeSessionGame(eng::JsonView data) {
    data["MyBet"].forEachMember([this](std::string_view key, eng::JsonView amount) {
        forEachGroup([&](DragonTigerDoors& g) { g.setMoneyPlayer(key, amount.i64()); });
    });
    data["MapChoiceToValue"].forEachMember([this](std::string_view key, eng::JsonView amount) {
        forEachGroup([&](DragonTigerDoors& g) { g.setMoneyAllPlayer(key, amount.i64()); });
    });
    // Betting opens only when the message states that the match is not finished; without
    // IsFinished it is closed.
    ktIsBet = data.has("IsFinished") ? !data["IsFinished"].boolean() : false;
    // ktShowTime lets only the first timed message of a round start the countdown, so later polls
    // do not restart it. The cast drops part seconds: 12.7 starts at 12.
    if (data["TurnRemainingSeconds"].isNumber() && !ktShowTime) {
        ktShowTime = true;
        countTime->startTime(int(data["TurnRemainingSeconds"].num()));
        lbError->setText("Mời các bạn chọn cửa");
    }
    // Amounts and time are refreshed by every message, but the steps below belong to a finish.
    // Lowering the flag keeps the next poll from dealing the cards again.
    if (!ktEnd) return;
    ktEnd = false;
    // A card needs both its rank and its suit before it can be turned into an id. The two cards
    // are checked separately, so one can be dealt while the other is left out.
    auto revealable = [](eng::JsonView card) {
        return card.isObject() && !card["Rank"].str().empty() && !card["Suit"].str().empty();
    };
    if (eng::JsonView card = data["ResultTigerCard"]; revealable(card)) {
        idHo = PlayingLogic::convertIdCardDragonTiger(card["Rank"].str(), card["Suit"].str());
        addTweenCardTiger();
    }
    if (eng::JsonView card = data["ResultDragonCard"]; revealable(card)) {
        idRong = PlayingLogic::convertIdCardDragonTiger(card["Rank"].str(), card["Suit"].str());
        addTweenCardDragon();
    }
    data["WinningChoices"].forEach(
        [this](eng::JsonView key) { forEachGroup([&](DragonTigerDoors& g) { g.setWin(key.str()); }); });
    // Shown for a gain only; a loss or a zero change displays nothing.
    if (data["ResultChangedMoney"].num() > 0) lbMoneyWin->setMoneyWin(data["ResultChangedMoney"].i64());
}

void DragonTigerCore::addTweenCardTiger() { revealCard(*cardTiger, kDtTigerCard, idHo); }
void DragonTigerCore::addTweenCardDragon() { revealCard(*cardDragon, kDtDragonCard, idRong); }

// Flies a card from the deck to its place in half a second, growing from 0.75 to full size. The
// result id is set only on landing, so the outcome is not shown during the flight.
void DragonTigerCore::revealCard(CardGame& card, eng::Point place, const std::string& id) {
    card.setCard("");
    card.setPosition(cardLoc->x(), cardLoc->y());
    card.setScale(kDtDeckScale);
    card.setVisible(true);
    // An earlier flight still under way would pull against the new one and could set its old id on
    // landing.
    killTweensOf(card);
    // The lambda holds its own copy of id, because the parameter refers to idHo or idRong, which a
    // later result can overwrite during the flight.
    tween(card, kDtCardFlight).moveTo(place.x, place.y).scale(1).onComplete([this, &card, id] {
        (void)this;
        card.setCard(id);
    });
}

// Readies the table for the next round. It cancels its own timer first, so a direct call is not
// followed by a second reset, and lowering ktShowTime allows a new countdown to start.
void DragonTigerCore::reset() {
    cancelTimer(resetTimer_);
    ktShowTime = false;
    ktEnd = false;
    forEachGroup([](DragonTigerDoors& g) { g.setDefault(); });
    cardDragon->setVisible(false);
    cardTiger->setVisible(false);
}

// ----------------------------------------------------------------- the player

void DragonTigerCore::_changeInfoPlayer() { lbMoneyPlayer->setText(PlayingLogic::format(mainData.player().money)); }

void DragonTigerCore::_completeCountTime() { lbError->setText("Chờ kết quả"); }

void DragonTigerCore::_changeBetMoney() {
    const int index = toggGroup->selectedIndex();
    // An index outside the list, such as a negative one for no selection, leaves the previous
    // stake in force.
    if (index >= 0 && index < int(arrBet.size())) moneyBet = arrBet[std::size_t(index)];
}

// Both checks come before anything moves or is sent. A balance equal to the stake passes: 1000
// covers a stake of 1000, while 999 opens the dialog instead. The door's amounts are not changed
// here; they follow from the match data the server sends.
void DragonTigerCore::_chooseTypeBet(const eng::Event& event) {
    if (!ktIsBet) return ControllDialog::getInstall().addMessErr(eng::Markup::trusted("Đã hết thời gian đặt cửa"));
    if (mainData.player().money < moneyBet)
        return ControllDialog::getInstall().addDialogNapTien(ControllLanguage::getInstall().getData("180"));
    // A negative index would turn into a huge one in the cast to size_t, so it falls back to the
    // first chip.
    const int index = std::max(0, toggGroup->selectedIndex());
    eng::ToggleButton& from = *chips_[std::size_t(index)];
    // A quick second bet takes over the shared image, so the flight in progress has to end first;
    // otherwise its completion could hide the image in the middle of the new flight.
    killTweensOf(*iconTween);
    iconTween->setTexture(getTexture(kDtChipPictures[std::size_t(index)]), false);
    iconTween->setVisible(true);
    setChildIndex(iconTween.get(), numChildren() - 1);
    // The chip's position is relative to groupButtonBet, which this class leaves unmoved. If that
    // node is ever shifted, its offset has to be added here.
    iconTween->setPosition(from.x() + kDtChipStart, from.y() + kDtChipStart);
    eng::JsonView at = event.view();
    // The event gives the door's centre, but the image is placed by its corner, so half its size
    // of 40 comes off: a centre of 568, 315 becomes a target of 548, 295.
    tween(*iconTween, kDtChipFlight)
        .moveTo(at["localX"].num() - kDtIconTween / 2, at["localY"].num() - kDtIconTween / 2)
        .onComplete([this] { iconTween->setVisible(false); });
    ClientToServer::getInstall().senData(SendDragontigerSendMove::begin(at["type"].str(), moneyBet));
}

void DragonTigerCore::_clickHelp() {
    const std::string url = Settings::getInstall().site + "/dragon-tiger.html";
    // The web builds open the page through the device service, and a missing service or a failed
    // open ends in a log line. Other platforms show the page in a dialog within the game.
    if (mainData.flatform == "web" || mainData.flatform == "web_fb") {
        auto* device = PlatformServices::getInstall().device;
        if (!device || !device->openUrl(url)) Console::log("cannot open " + url);
        return;
    }
    ControllScreenDialog::getInstall().addView(url);
}

void DragonTigerCore::_closeGame() { ControllScreen::getInstall().changeScreen(ConfigNameScreen::SELECT_GAME); }

// ----------------------------------------------------------------- the emblems

void DragonTigerCore::beginTweenAnimationIcon() {
    cancelTimer(pulseTimer_);
    removeTweenIcon();
    eng::Image* icon = PlayingLogic::randomNumber(1, 4) % 2 == 0 ? iconRong.get() : iconHo.get();
    tweenIcon = icon;
    icon->setAlpha(0.5f);
    tween(*icon, kDtPulse)
        .alpha(1)
        .scale(kDtPulseScale)
        .repeat(2)
        .onRepeat([icon] {
            // Returns to the starting look, so that each repeat again brightens from 0.5 and grows
            // from 1.
            icon->setAlpha(0.5f);
            icon->setScale(1);
        })
        .onComplete([this] { removeTweenIcon(); });
    pulseTimer_ = after(eng::Millis(PlayingLogic::randomNumber(1, 3) * 1000), [this] { beginTweenAnimationIcon(); });
}

// Called from the pulse's completion, before the next pulse and on leaving the stage. Clearing the
// pointer makes a repeated call do nothing.
void DragonTigerCore::removeTweenIcon() {
    if (!tweenIcon) return;
    killTweensOf(*tweenIcon);
    tweenIcon->setScale(1);
    tweenIcon->setAlpha(1);
    tweenIcon = nullptr;
}

} // namespace game
