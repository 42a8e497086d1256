#pragma once

#include "engine/display/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ToggleButton.h"
#include "engine/ui/ToggleGroup.h"
#include "game/view/BaseScreen.h"
#include "game/view/play/CardGame.h"
#include "game/view/play/dragontiger/DragonTigerChooseBet.h"
#include "game/view/play/dragontiger/DragonTigerChooseTie.h"
#include "game/view/play/dragontiger/DragonTigerTimeCount.h"
#include "game/view/widget/SlotHKMoneyWin.h"

#include <array>
#include <cstdint>
#include <string>

namespace game {

/// The Dragon Tiger table: a house game without rooms. It asks the server for the current match
/// when shown and every 2 s after, applies every match state it hears (own and total amounts on the
/// fifteen doors, whether betting is open, the countdown the first time it is told), and at a
/// match's finish turns the two cards over, blinks the winning doors, floats the own win and clears
/// the doors 5 s later. A tap on a door tests betting and the balance, flies the chip and sends the
/// bet; the amounts follow the server, never the tap.
class DragonTigerCore final : public BaseScreen {
public:
    DragonTigerCore();

    // What tests and the tour look at.
    [[nodiscard]] DragonTigerChooseBet& dragon() const { return *betRong; }
    [[nodiscard]] DragonTigerChooseBet& tiger() const { return *betHo; }
    [[nodiscard]] DragonTigerChooseTie& tie() const { return *betTea; }
    [[nodiscard]] DragonTigerTimeCount& countDown() const { return *countTime; }
    [[nodiscard]] eng::ToggleButton& chip(std::size_t i) const { return *chips_[i]; }
    [[nodiscard]] eng::Image& flyingChip() const { return *iconTween; }
    [[nodiscard]] CardGame& cardOfDragon() const { return *cardDragon; }
    [[nodiscard]] CardGame& cardOfTiger() const { return *cardTiger; }
    [[nodiscard]] eng::Button& backButton() const { return *btnBack_; }
    [[nodiscard]] eng::Button& helpButton() const { return *btnHelp_; }
    [[nodiscard]] const std::string& prompt() const { return lbError->text(); }
    [[nodiscard]] const std::string& balance() const { return lbMoneyPlayer->text(); }
    [[nodiscard]] SlotHKMoneyWin& moneyWin() const { return *lbMoneyWin; }
    [[nodiscard]] bool bettingOpen() const { return ktIsBet; }
    [[nodiscard]] std::int64_t chipValue() const { return moneyBet; }

    static constexpr std::array<std::int64_t, 5> arrBet = {500, 1'000, 10'000, 100'000, 500'000};
    static constexpr eng::Millis kPoll = 2'000, kReset = 5'000;

protected:
    void _addToStage() override;
    void _removeFromStage() override;
    void _getData(const eng::Event& event) override;

private:
    void beginSend();
    void changeSessionGame(eng::JsonView data);
    void reset();
    void addTweenCardDragon();
    void addTweenCardTiger();
    void revealCard(CardGame& card, eng::Point place, const std::string& id);
    void _changeInfoPlayer();
    void _completeCountTime();
    void _clickHelp();
    void _closeGame();
    void _chooseTypeBet(const eng::Event& event);
    void _changeBetMoney();
    void beginTweenAnimationIcon();
    void removeTweenIcon();
    void forEachGroup(const std::function<void(DragonTigerDoors&)>& fn);

    bool ktIsBet = false;
    bool ktEnd = false;
    bool ktShowTime = false;
    std::int64_t moneyBet = arrBet[0];
    std::string idRong, idHo;
    eng::Ref<DragonTigerChooseBet> betRong, betHo;
    eng::Ref<DragonTigerChooseTie> betTea;
    eng::Ref<DragonTigerTimeCount> countTime;
    eng::Ref<eng::Label> lbError, lbMoneyPlayer;
    eng::Ref<CardGame> cardLoc, cardDragon, cardTiger;
    eng::Ref<SlotHKMoneyWin> lbMoneyWin;
    eng::Ref<eng::Image> iconRong, iconHo, iconTween;
    eng::Ref<eng::Button> btnBack_, btnHelp_;
    std::array<eng::Ref<eng::ToggleButton>, 5> chips_;
    eng::Ref<eng::ToggleGroup> toggGroup;
    eng::Ref<eng::Node> groupButtonBet;
    eng::TimerId pollTimer_ = 0, resetTimer_ = 0, pulseTimer_ = 0;
    eng::Image* tweenIcon = nullptr;
};

} // namespace game
