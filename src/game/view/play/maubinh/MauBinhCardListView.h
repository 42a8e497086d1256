#pragma once

#include "game/view/BaseScreen.h"
#include "game/view/play/CardGame.h"
#include "game/view/play/maubinh/MauBinhTitle.h"

#include <array>
#include <string>
#include <vector>

namespace game {

/// One player's 13 cards at the Mậu Binh table, as a small fan of three rows (top 3, middle 5, bottom
/// 5) with a title plate under it. Cards have a normal and a dimmed look; the reveal dims what was
/// shown and brings one row, or the aces, back to the normal look.
class MauBinhCardListView : public BaseScreen {
public:
    MauBinhCardListView();

    /// Card i takes identifier i ("" shows the back).
    void setCardId(const std::vector<std::string>& ids);
    /// The title hidden; every card face down in the normal look.
    void resetCard();
    /// Every card that shows a face takes the dimmed look.
    void showDark();
    /// The title hidden; the aces take the normal look.
    void showAce();
    /// A row (slots 8 to 12, 3 to 7 or 0 to 2) takes the given faces in the normal look, titled with
    /// the row's hand.
    void showBotCard(const std::vector<std::string>& ids) { showRow(8, 5, ids); }
    void showMidCard(const std::vector<std::string>& ids) { showRow(3, 5, ids); }
    void showTopCard(const std::vector<std::string>& ids) { showRow(0, 3, ids); }
    void showWhiteWinType(std::string_view type);
    void showBinhLungType();
    void showSapHam(std::int64_t n);
    void showSapLang(std::int64_t n);
    void showTitle() { title_->setVisible(true); }
    void hideTitle() { title_->setVisible(false); }

    [[nodiscard]] const std::array<eng::Ref<CardGame>, 13>& cards() const { return arrCard; }
    [[nodiscard]] bool dimmed(int slot) const { return dimmed_[std::size_t(slot)]; }
    [[nodiscard]] MauBinhTitle& title() const { return *title_; }

    static constexpr int kSlots = 13;
    static constexpr float kRowGap = 50, kCardStep = 30;
    /// The fan's width and height, title excluded.
    static constexpr float kWidth = 4 * kCardStep + 65, kHeight = 2 * kRowGap + 94;

private:
    void showRow(int from, int count, const std::vector<std::string>& ids);
    void look(int slot, bool dark);

    std::array<eng::Ref<CardGame>, 13> arrCard;
    std::array<bool, 13> dimmed_{};
    eng::Ref<MauBinhTitle> title_;
};

} // namespace game
