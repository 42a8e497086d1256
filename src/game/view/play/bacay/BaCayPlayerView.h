#pragma once

#include "game/controller/playgame/SessionFields.h"
#include "game/view/play/PlayerName.h"
#include "game/view/play/SeatView.h"
#include "game/view/play/bacay/BaCayBetPlayer.h"
#include "game/view/play/bacay/BaCayCardPlayer.h"
#include "game/view/play/bacay/BaCayPlayerContent.h"

#include <cstdint>

namespace game {

/// One seat of the Ba Cây table: the fan of three cards with the score, the name plate, the avatar
/// with its marks, side-bet buttons and money change, and the plate of the stake against the bank,
/// stacked in that order. The fan lies on the side of the seat towards the middle of the table.
class BaCayPlayerView final : public SeatView {
public:
    /// `position` is the screen seat: 0 to 3 are the left half of the table, 4 to 7 the right.
    explicit BaCayPlayerView(int position);

    void setData(const PlayerRoom& data) override;
    void showLeave() override { content_->leave().setVisible(true); }
    void hideLeave() override { content_->leave().setVisible(false); }
    void setMoneyPlayer(std::int64_t money) override { setMoney(money); }

    /// Clears the hand: buttons, marks but the bank's, the change, the bet plate, score and cards.
    void hideAll();
    void setMoney(std::int64_t money);
    void setCardPlayer(const CardIds& ids) { fan_->showCardTable(ids); }
    void showCardPlayer() { fan_->setVisible(true); }
    void showCardById(int i) { fan_->showCard(i); }
    void setScore(int score) { fan_->setScore(score); }
    void setMoneyWin(std::int64_t money);
    void showWin() { content_->win().setVisible(true); }
    void setBetMoney(std::int64_t money);
    void hideBetMoney() { bet_->setVisible(false); }
    void showGa() { content_->ga().setVisible(true); }
    void showBienX1() { showBien(content_->bienX1()); }
    void showBienX2() { showBien(content_->bienX2()); }
    void hideBienX1() { content_->bienX1().setVisible(false); }
    void hideBienX2() { content_->bienX2().setVisible(false); }
    void disableBienX1() { content_->bienX1().setEnabled(false); }
    void disableBienX2() { content_->bienX2().setEnabled(false); }
    /// The agreed mark of a side bet of `multiple` times the stake.
    void showGetBien(std::int64_t multiple);
    void showChuong() { content_->chuong().setVisible(true); }
    void hideChuong() { content_->chuong().setVisible(false); }

    [[nodiscard]] const PlayerRoom& data() const { return data_; }
    [[nodiscard]] BaCayCardPlayer& fan() const { return *fan_; }
    [[nodiscard]] PlayerName& name() const { return *name_; }
    [[nodiscard]] BaCayPlayerContent& content() const { return *content_; }
    [[nodiscard]] BaCayBetPlayer& betPlate() const { return *bet_; }

    static constexpr float kOwnScale = 1.2f, kOtherFanScale = 0.6f;

private:
    static void showBien(eng::Button& button);

    int position_;
    PlayerRoom data_;
    eng::Ref<BaCayCardPlayer> fan_;
    eng::Ref<PlayerName> name_;
    eng::Ref<BaCayPlayerContent> content_;
    eng::Ref<BaCayBetPlayer> bet_;
};

} // namespace game
