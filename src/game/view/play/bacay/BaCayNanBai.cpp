/*
 * Lets the player drag three large cards about and turn the top one, above a veil that blocks the
 * table. setCard keeps the ids and withholds the third from its card; _touchCard hands it over on
 * a tap, and _nguaBai sends all three to the listener, which has to hide this view.
 */
#include "game/view/play/bacay/BaCayNanBai.h"

#include "engine/display/Quad.h"
#include "engine/display/Touch.h"
#include "game/Config/ConfigSoundName.h"
#include "game/model/MainData.h"
#include "game/view/play/TableCore.h"

#include <cmath>

namespace game {

namespace {
constexpr float kSqueezeDimAlpha = 0.4f, kSqueezeButtonBottom = 20;
constexpr std::size_t kSqueezeTop = 2;
} // namespace

BaCayNanBai::BaCayNanBai() {
    // The dimming takes every touch, so that nothing under the squeeze can be reached.
    constexpr eng::Rect veil = TableCore::kStageVeil;
    auto dim = addChild<eng::Quad>(veil.width, veil.height, eng::Color::rgb(0));
    dim->setPosition(veil.x, veil.y);
    dim->setAlpha(kSqueezeDimAlpha);
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        auto card = addChild<CardGame>(0);
        // With the pivot in the middle, setCard can stack the cards by giving them all the same
        // centre point.
        card->setPivot(card->cardWidth() / 2, card->cardHeight() / 2);
        card->setScale(kCardScale);
        listen(*card, eng::events::TOUCH, [this, i](const eng::Event& e) { _touchCard(i, e); });
        cards_[i] = card;
    }
    btnNguaBai_ = addChild<eng::Button>(eng::make<eng::Image>(getTexture("PlayingBtnNguaBai")));
    btnNguaBai_->setPosition((TableCore::kDesignWidth - btnNguaBai_->width()) / 2,
                             TableCore::kDesignHeight - kSqueezeButtonBottom - btnNguaBai_->height());
    btnNguaBai_->setName("btnNguaBai");
    btnNguaBai_->onTriggered([this] { _nguaBai(); });
    setVisible(false);
}

void BaCayNanBai::setCard(const CardIds& ids) {
    ids_ = ids;
    // A hand with fewer ids is padded to three, so that the indexes used here and in _touchCard
    // exist.
    ids_.resize(3);
    cards_[0]->setCard(ids_[0]);
    cards_[1]->setCard(ids_[1]);
    // The real third id stays in ids_ until the tap.
    cards_[kSqueezeTop]->setCard("0 0");
    for (auto& card : cards_) card->setPosition(TableCore::kDesignWidth / 2, TableCore::kDesignHeight / 2);
}

void BaCayNanBai::_touchCard(std::size_t i, const eng::Event& e) {
    const eng::Touch* touch = e.touch;
    if (!touch) return;
    CardGame& card = *cards_[i];
    const eng::Point at = touch->location(this);
    switch (touch->phase) {
    case eng::TouchPhase::Began:
        // Only the top card can be turned, so only its touch starts a new tap measurement.
        if (i == kSqueezeTop) {
            ktDrag_ = false;
            touchStart_ = at;
        }
        break;
    case eng::TouchPhase::Moved: {
        const eng::Point by = touch->movement(this);
        card.setPosition(card.x() + by.x, card.y() + by.y);
        // Measured from the starting point on each axis: 3 units off is still a tap, 4 is a drag.
        // The flag stays set even if the finger comes back.
        if (std::abs(at.x - touchStart_.x) > kTapSlop || std::abs(at.y - touchStart_.y) > kTapSlop) ktDrag_ = true;
        break;
    }
    case eng::TouchPhase::Ended:
        if (i == kSqueezeTop && !ktDrag_ && !touch->cancelled) {
            mainData.playSound(std::string(ConfigSoundName::SOUND_CLICK_BUTTON));
            card.setCard(ids_[kSqueezeTop]);
        }
        break;
    default:
        break;
    }
}

void BaCayNanBai::_nguaBai() {
    mainData.playSound(std::string(ConfigSoundName::SOUND_CLICK_BUTTON));
    eng::Json list = eng::Json::array();
    // Sends the stored ids, whether or not the top card was turned.
    for (const auto& id : ids_) list.push_back(id);
    dispatch(LAT_ALL, eng::Json{{"data", list}});
}

} // namespace game
