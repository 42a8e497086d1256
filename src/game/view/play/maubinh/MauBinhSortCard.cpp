/*
 * Thirteen card nodes stay tied to slots 0 to 12, and a hand is rearranged by exchanging their
 * faces, so reading the nodes in array order gives the arrangement. A drag moves a node and picks
 * a target; the release swaps the two faces and the node slides back to its own slot. A new hand,
 * a drop on a target and the row swap all end in showTitleChi, which names the rows, tests for a
 * foul and uploads. ktTimerComplete blocks both upload and hand-in; setTime clears it, so after a
 * close it must run before setCard if that hand is to be uploaded.
 */
#include "game/view/play/maubinh/MauBinhSortCard.h"

#include "engine/display/NodeTween.h"
#include "engine/display/Touch.h"
#include "game/Config/ConfigSoundName.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/logic/ControlCard.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/CardTableRequests.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/model/MainData.h"
#include "game/view/play/TableCore.h"

namespace game {

namespace {

constexpr int kSortCards = 13;
constexpr float kSortVeilAlpha = .7f;
constexpr eng::Point kSortCardsAt{165, 22};
constexpr float kSortCardW = 115, kSortCardH = 170;
constexpr float kSortNameX = 6, kSortNameW = 154, kSortNameH = 40;
constexpr float kSortFoulGap = 4;
constexpr float kSortCountDownScale = 1.4f;
constexpr float kSortIconTop = 26, kSortCountDownTop = 176, kSortSwapTop = 408, kSortDoneTop = 510;
constexpr eng::Color kSortNameColour = eng::Color::rgb(0xFFD968);
constexpr int kSortFirstHandText = 209, kSortStraightFlushText = 217;

// Slots 0 to 2 are the top row, 3 to 7 the middle and 8 to 12 the bottom; showTitleChi cuts the
// list at the same places.
int rowOf(int slot) { return slot < 3 ? 0 : slot < 8 ? 1 : 2; }

eng::Ref<eng::Button> skinned(std::string_view up, std::string_view down, std::string name) {
    auto b = eng::make<eng::Button>(eng::make<eng::Image>(BaseScreen::getTexture(up)));
    if (auto pressed = BaseScreen::getTexture(down)) b->setSkin(eng::ButtonState::Down, eng::make<eng::Image>(pressed));
    b->setName(std::move(name));
    return b;
}

} // namespace

MauBinhSortCard::MauBinhSortCard() {
    constexpr eng::Rect veil = TableCore::kStageVeil;
    veil_ = addChild<eng::Quad>(veil.width, veil.height, eng::Color::rgb(0));
    veil_->setPosition(veil.x, veil.y);
    veil_->setAlpha(kSortVeilAlpha);
    // The veil takes every touch, so that nothing of the table below can be pressed.
    veil_->onTouch([](const eng::Touch&) {});
    panel_ = addChild<eng::Image>(getTexture("PlayingBgLeftXepBaiMauBinh"));
    panel_->setPosition(TableCore::kDesignWidth - panel_->width(), 0);
    panel_->setTouchable(false);
    const float panelMiddle = panel_->x() + panel_->width() / 2;
    countDown = addChild<MauBinhCountDown>();
    countDown->setScale(kSortCountDownScale);
    countDown->setPosition(panelMiddle - countDown->width() / 2, kSortCountDownTop);
    countDown->setVisible(false);
    // The hand-in has to come before the flag: _clickXepXong returns early once ktTimerComplete is
    // set, so the reverse order would lose the arrangement at time-out.
    listen(*countDown, MauBinhCountDown::TIMER_COMPLETE, [this](const eng::Event&) {
        _clickXepXong();
        ktTimerComplete = true;
    });
    icon_ = addChild<eng::Image>(getTexture("PlayingIconXepBai"));
    icon_->setPosition(panelMiddle - icon_->width() / 2, kSortIconTop);
    icon_->setTouchable(false);
    btnDaoChi_ = skinned("PlayingBtnDaoChi", "PlayingBtnDaoChiPress", "btnDaoChi");
    addChild(eng::Ref<eng::Node>(btnDaoChi_));
    btnDaoChi_->setPosition(panelMiddle - btnDaoChi_->width() / 2, kSortSwapTop);
    btnDaoChi_->onTriggered([this] { _clickDaoChi(); });
    btnXong_ = skinned("PlayingBtnXong", "PlayingBtnXongPress", "btnXong");
    addChild(eng::Ref<eng::Node>(btnXong_));
    btnXong_->setPosition(panelMiddle - btnXong_->width() / 2, kSortDoneTop);
    btnXong_->onTriggered([this] { _clickXepXong(); });

    layerCard_ = addChild<eng::Node>();
    layerCard_->setPosition(kSortCardsAt);
    for (int i = 0; i < kSortCards; ++i) {
        auto card = layerCard_->addChild<CardGame>(3);
        card->setIdx(i);
        card->hideEffect();
        card->setPosition(home(i));
        // The handler is stored on the card itself, so it captures a plain pointer; a Ref there
        // would make the card keep itself alive.
        card->onTouch([this, target = card.get()](const eng::Touch& t) { _touchCard(*target, t); });
        arrCard[std::size_t(i)] = card;
    }
    for (int row = 0; row < 3; ++row) {
        auto label = ThemeGame::promptFactoryLoginCenterBold(kSortNameW, kSortNameH);
        if (auto plate = getTexture("PlayingBgTitleMauBinh")) label->setBackground(eng::make<eng::Image>(plate));
        label->field().setColor(kSortNameColour);
        label->field().setVAlign(eng::VAlign::Center);
        // A stand-by text only; showTitleChi replaces it as soon as a hand is set.
        label->setText("Thùng Phá Sảnh");
        label->setPosition(kSortNameX, kSortCardsAt.y + kRowGap * float(row) + (kSortCardH - kSortNameH) / 2);
        label->setTouchable(false);
        addChild(eng::Ref<eng::Node>(label));
        rowNames_[std::size_t(row)] = label;
    }
    binhLung_ = addChild<eng::Image>(getTexture("PlayingMBTitleBinhLung"));
    // Five cards span 4 * 135 + 115 = 655 units. The foul icon is centred on that width, 4 below
    // the bottom row: 22 + 380 + 170 + 4 = 576.
    const float cardsWidth = 4 * kCardStep + kSortCardW;
    binhLung_->setPosition(kSortCardsAt.x + (cardsWidth - binhLung_->width()) / 2,
                           kSortCardsAt.y + 2 * kRowGap + kSortCardH + kSortFoulGap);
    binhLung_->setTouchable(false);
}

eng::Point MauBinhSortCard::home(int slot) const {
    const int row = rowOf(slot);
    // The top row of three sits over the second to fourth cards of the rows below.
    const int column = row == 0 ? slot + 1 : row == 1 ? slot - 3 : slot - 8;
    // Relative to layerCard_: slot 0 lies at (135, 0), slot 3 at (0, 190) and slot 12 at (540,
    // 380).
    return {kCardStep * float(column), kRowGap * float(row)};
}

std::vector<std::string> MauBinhSortCard::ids() const {
    std::vector<std::string> out;
    for (const auto& card : arrCard) out.push_back(card->getId());
    return out;
}

std::string MauBinhSortCard::getTitleWith(int type) {
    if (type < 0) return "";
    // Type 0 reads text 209 and type 8 text 217; the cap makes type 9 share 217 with type 8.
    const int number = std::min(kSortFirstHandText + type, kSortStraightFlushText);
    return ControllLanguage::getInstall().getData(std::to_string(number));
}

void MauBinhSortCard::setCard(const std::vector<std::string>& ids) {
    // The loop below indexes 13 entries without a check, so a shorter list must stop here; entries
    // past the thirteenth are not read.
    if (ids.size() < std::size_t(kSortCards)) return;
    for (int i = 0; i < kSortCards; ++i) arrCard[std::size_t(i)]->setCard(ids[std::size_t(i)]);
    showTitleChi();
}

void MauBinhSortCard::setTime(double beginTime) {
    ktTimerComplete = false;
    countDown->starTime(kArrangeSeconds, beginTime);
}

void MauBinhSortCard::_touchCard(CardGame& card, const eng::Touch& touch) {
    switch (touch.phase) {
    case eng::TouchPhase::Began:
        mainData.playSound(std::string(ConfigSoundName::SOUND_CLICK_BUTTON));
        // Raises the dragged card above the others. Only the child order changes; arrCard keeps
        // its slot order, on which ids() relies.
        layerCard_->setChildIndex(&card, layerCard_->numChildren() - 1);
        // Forgets the target of an earlier drag, so a tap without movement swaps nothing.
        cardCheck = nullptr;
        break;
    case eng::TouchPhase::Moved: {
        const eng::Point by = touch.movement(layerCard_.get());
        card.setPosition(card.x() + by.x, card.y() + by.y);
        // The finger is given in the layer's coordinates, the same space as the card positions it
        // is tested against.
        pickTarget(card, touch.location(layerCard_.get()));
        break;
    }
    case eng::TouchPhase::Ended: {
        mainData.playSound(std::string(ConfigSoundName::SOUND_CLICK_BUTTON));
        if (CardGame* target = cardCheck) {
            cardCheck = nullptr;
            swapFaces(card, *target);
            card.hideEffect();
            target->hideEffect();
            showTitleChi();
        }
        // The index belongs to the node and does not travel with the face, so the card returns to
        // the slot it was dragged from, swapped or not.
        const eng::Point to = home(card.getIdx());
        tween(card, double(kSlideHome) / 1000).moveTo(to.x, to.y);
        break;
    }
    default:
        break;
    }
}

// Chooses the card that a release would swap with. A single overlapped card wins wherever the
// finger is; with several, the one under the finger wins.
void MauBinhSortCard::pickTarget(CardGame& dragged, eng::Point at) {
    // Unlights every card first, so at most the one picked below is lit.
    for (const auto& card : arrCard) card->hideEffect();
    const eng::Rect over = dragged.bounds();
    std::vector<CardGame*> candidates;
    for (const auto& card : arrCard)
        if (card.get() != &dragged && !card->bounds().intersected(over).isEmpty()) candidates.push_back(card.get());
    if (candidates.empty()) {
        // Away from all other cards the target is dropped, and a release there only slides the
        // card home.
        cardCheck = nullptr;
        return;
    }
    CardGame* pick = candidates.size() == 1 ? candidates.front() : nullptr;
    for (std::size_t i = 0; !pick && i < candidates.size(); ++i)
        if (candidates[i]->bounds().contains(at)) pick = candidates[i];
    // Over several cards and none under the finger: the target stays, unlit.
    if (!pick) return;
    cardCheck = pick;
    pick->showEffectGuiBaiPhom();
}

void MauBinhSortCard::swapFaces(CardGame& a, CardGame& b) {
    // Both identifiers are copied before either card changes, because a's face is overwritten
    // first and b still needs the old one.
    const std::string first = a.getId(), second = b.getId();
    a.setCard(second);
    b.setCard(first);
}

void MauBinhSortCard::_clickDaoChi() {
    mainData.playSound(std::string(ConfigSoundName::SOUND_CLICK_BUTTON));
    // Pairs the slots by column: 3 with 8, up to 7 with 12. The top row has only three cards and
    // takes no part.
    for (int i = 0; i < 5; ++i) swapFaces(*arrCard[std::size_t(3 + i)], *arrCard[std::size_t(8 + i)]);
    showTitleChi();
}

void MauBinhSortCard::_clickXepXong() {
    mainData.playSound(std::string(ConfigSoundName::SOUND_CLICK_BUTTON));
    // The click still sounds on a closed overlay, but nothing is handed in. The flag is only read
    // here; closing is left to setComplete or the countdown.
    if (ktTimerComplete) return;
    dispatch(DONE, eng::Json{{"data", ids()}});
}

void MauBinhSortCard::showTitleChi() {
    const std::vector<std::string> all = ids();
    const std::vector<std::string> top(all.begin(), all.begin() + 3), middle(all.begin() + 3, all.begin() + 8),
        bottom(all.begin() + 8, all.end());
    const auto sTop = ControlCard::checkStrongCardWithRank(top);
    const auto sMiddle = ControlCard::checkStrongCardWithRank(middle);
    const auto sBottom = ControlCard::checkStrongCardWithRank(bottom);
    const std::vector<int>* scores[3] = {&sTop, &sMiddle, &sBottom};
    for (int row = 0; row < 3; ++row) {
        const auto& score = *scores[row];
        // The first entry of a score is the hand type. An empty score becomes -1, for which
        // getTitleWith returns an empty name.
        rowNames_[std::size_t(row)]->setText(getTitleWith(score.empty() ? -1 : score.front()));
    }
    // Neighbouring rows are compared, top with middle and middle with bottom; one bad pair is
    // enough to show the warning.
    binhLung_->setVisible(ControlCard::checkBinhLungWithArrScore(sTop, sMiddle) ||
                          ControlCard::checkBinhLungWithArrScore(sMiddle, sBottom));
    sendDataToServer();
}

void MauBinhSortCard::sendDataToServer() {
    if (ktTimerComplete) return;
    ClientToServer::getInstall().senData(SendMaubinhUploadCards::begin(maubinhCardsData(ids())));
}

} // namespace game
