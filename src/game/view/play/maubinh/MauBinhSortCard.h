#pragma once

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/view/BaseScreen.h"
#include "game/view/play/CardGame.h"
#include "game/view/play/maubinh/MauBinhCountDown.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
struct Touch;
}

namespace game {

/// The overlay in which the own player arranges 13 cards into the three Mậu Binh rows: a card
/// dragged onto another swaps faces with it, a button swaps the middle and bottom rows, each row is
/// named by its hand and an icon warns of a fouled arrangement; every change goes to the server.
/// Done, or the end of its countdown, hands the arrangement in with `DONE`. Once closed
/// (`setComplete`, or after a time-out) it sends nothing until its countdown is started again.
class MauBinhSortCard : public BaseScreen {
public:
    MauBinhSortCard();

    /// Card i takes face ids[i], then the rows are named and the arrangement uploaded unless closed.
    /// A list of fewer than 13 identifiers is ignored.
    void setCard(const std::vector<std::string>& ids);
    /// Opens the overlay for sending and starts its countdown: 55 s, `beginTime` of them gone.
    void setTime(double beginTime);
    void stopTimer() { countDown->stopTimer(); }
    /// Closes it for the hand: nothing more is uploaded or handed in.
    void setComplete() { ktTimerComplete = true; }

    /// The 13 faces in slot order.
    [[nodiscard]] std::vector<std::string> ids() const;
    [[nodiscard]] bool closed() const { return ktTimerComplete; }
    [[nodiscard]] const std::array<eng::Ref<CardGame>, 13>& cards() const { return arrCard; }
    [[nodiscard]] const std::string& rowName(int row) const { return rowNames_[std::size_t(row)]->text(); }
    [[nodiscard]] bool foulShown() const { return binhLung_->visible(); }
    [[nodiscard]] eng::Button& swapButton() const { return *btnDaoChi_; }
    [[nodiscard]] eng::Button& doneButton() const { return *btnXong_; }
    [[nodiscard]] const eng::Node& veil() const { return *veil_; }

    /// The numbered text of a hand type, "" for none.
    static std::string getTitleWith(int type);

    eng::Ref<MauBinhCountDown> countDown;

    static constexpr std::string_view DONE = "maubinh_xep_xong";
    static constexpr double kArrangeSeconds = 55;
    static constexpr float kRowGap = 190, kCardStep = 135;
    static constexpr eng::Millis kSlideHome = 200;

private:
    void _touchCard(CardGame& card, const eng::Touch& touch);
    void pickTarget(CardGame& dragged, eng::Point at);
    void swapFaces(CardGame& a, CardGame& b);
    void _clickDaoChi();
    void _clickXepXong();
    void showTitleChi();
    void sendDataToServer();
    [[nodiscard]] eng::Point home(int slot) const;

    std::array<eng::Ref<CardGame>, 13> arrCard;
    std::array<eng::Ref<eng::Label>, 3> rowNames_;
    eng::Ref<eng::Quad> veil_;
    eng::Ref<eng::Image> panel_, icon_, binhLung_;
    eng::Ref<eng::Button> btnDaoChi_, btnXong_;
    eng::Ref<eng::Node> layerCard_;
    bool ktTimerComplete = false;
    CardGame* cardCheck = nullptr;
};

} // namespace game
