/*
 * Keeps four stacked pictures and switches their visibility; only() shows one and hides the rest
 * in the same pass.
 */
#include "game/view/play/maubinh/MauBinhTitleSoChi.h"

namespace game {

namespace {
// The order is the index that the show methods pass to only() and that shown() returns.
constexpr std::array<const char*, 4> kBannerPictures = {"PlayingIconSoChi1", "PlayingSoChi2", "PlayingSoChi3",
                                                        "PlayingSoAt"};
} // namespace

MauBinhTitleSoChi::MauBinhTitleSoChi() {
    setTouchable(false);
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        pictures_[i] = addChild<eng::Image>(getTexture(kBannerPictures[i]));
        // Centred across the 120-wide box and, vertically, on the widget's own y of 0.
        pictures_[i]->setPosition((kBox - pictures_[i]->width()) / 2, -pictures_[i]->height() / 2);
        pictures_[i]->setVisible(false);
    }
}

void MauBinhTitleSoChi::hideAll() {
    for (auto& picture : pictures_) picture->setVisible(false);
}

void MauBinhTitleSoChi::only(int index) {
    for (std::size_t i = 0; i < pictures_.size(); ++i) pictures_[i]->setVisible(int(i) == index);
}

int MauBinhTitleSoChi::shown() const {
    for (std::size_t i = 0; i < pictures_.size(); ++i)
        if (pictures_[i]->visible()) return int(i);
    return -1;
}

} // namespace game
