/*
 * Arranges thirteen cards by slot number and switches their faces, their looks and the title plate
 * separately. Looks change through look() alone, which keeps dimmed_ in step with what the cards
 * show. Methods that title the fan make the plate visible before giving it its text.
 */
#include "game/view/play/maubinh/MauBinhCardListView.h"

#include "game/controller/logic/ControlCard.h"

#include <numbers>

namespace game {

namespace {

// A card's turn and its shift down from the row's line: in a row of five the outer cards drop by 6
// and the middle one rises by 3.
struct FanPlace {
    float degrees, dy;
};
constexpr FanPlace kFanTopFan[3] = {{-8, 0}, {0, -3}, {8, 0}};
constexpr FanPlace kFanRowFan[5] = {{-16, 6}, {-8, 0}, {0, -3}, {8, 0}, {16, 6}};
constexpr float kFanTitleGap = 4;

} // namespace

MauBinhCardListView::MauBinhCardListView() {
    setTouchable(false);
    for (int i = 0; i < kSlots; ++i) {
        auto card = addChild<CardGame>(0);
        const bool top = i < 3;
        const int row = top ? 0 : i < 8 ? 1 : 2;
        const int at = top ? i : i < 8 ? i - 3 : i - 8;
        const FanPlace place = top ? kFanTopFan[at] : kFanRowFan[at];
        const float w = card->cardWidth(), h = card->cardHeight();
        // Each card turns about its own centre.
        card->setPivot(w / 2, h / 2);
        // The top row starts one step in, which centres its three cards over the five below. Half
        // the card's size is added because the position is that of the central pivot: slot 4 is
        // row 1, place 1, so x = 30 + w / 2 and y = 50 + h / 2.
        card->setPosition(kCardStep * float(at + (top ? 1 : 0)) + w / 2, kRowGap * float(row) + h / 2 + place.dy);
        card->setRotation(place.degrees * std::numbers::pi_v<float> / 180);
        arrCard[std::size_t(i)] = card;
    }
    title_ = addChild<MauBinhTitle>();
    title_->setPosition((kWidth - title_->width()) / 2, kHeight + kFanTitleGap);
    title_->setVisible(false);
}

void MauBinhCardListView::look(int slot, bool dark) {
    dimmed_[std::size_t(slot)] = dark;
    if (dark)
        arrCard[std::size_t(slot)]->showEffectDark();
    else
        arrCard[std::size_t(slot)]->showEffectShadow();
}

// A short list turns the remaining cards face down; identifiers past the thirteenth are ignored.
void MauBinhCardListView::setCardId(const std::vector<std::string>& ids) {
    for (int i = 0; i < kSlots; ++i)
        arrCard[std::size_t(i)]->setCard(std::size_t(i) < ids.size() ? ids[std::size_t(i)] : "");
}

void MauBinhCardListView::resetCard() {
    hideTitle();
    for (int i = 0; i < kSlots; ++i) {
        look(i, false);
        arrCard[std::size_t(i)]->setCard("");
    }
}

void MauBinhCardListView::showDark() {
    for (int i = 0; i < kSlots; ++i)
        if (!arrCard[std::size_t(i)]->face().faceDown()) look(i, true);
}

void MauBinhCardListView::showAce() {
    hideTitle();
    for (int i = 0; i < kSlots; ++i) {
        const CardFace& face = arrCard[std::size_t(i)]->face();
        // An ace has the value 14 here, not 1.
        if (!face.faceDown() && face.value == 14) look(i, false);
    }
}

void MauBinhCardListView::showRow(int from, int count, const std::vector<std::string>& ids) {
    for (int i = 0; i < count; ++i) {
        look(from + i, false);
        // With fewer identifiers than slots, the rest keep their faces but still return to the
        // normal look.
        if (std::size_t(i) < ids.size()) arrCard[std::size_t(from + i)]->setCard(ids[std::size_t(i)]);
    }
    const std::vector<int> score = ControlCard::checkStrongCardWithRank(ids);
    showTitle();
    // The title is chosen by the first number of the score; an empty score gives -1 instead of
    // reading the front of an empty vector.
    title_->showTitleChi(score.empty() ? -1 : score.front());
}

void MauBinhCardListView::showWhiteWinType(std::string_view type) {
    showTitle();
    title_->showWhiteType(type);
}

void MauBinhCardListView::showBinhLungType() {
    showTitle();
    title_->showBinhLung();
}

void MauBinhCardListView::showSapHam(std::int64_t n) {
    showTitle();
    title_->showSapHam(n);
}

void MauBinhCardListView::showSapLang(std::int64_t n) {
    showTitle();
    title_->showSapLang(n);
}

} // namespace game
