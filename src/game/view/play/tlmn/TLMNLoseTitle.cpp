/*
 * Shows the penalty banners of a losing seat in a centred column. The constructor makes one image
 * for each banner kind, and setCong and setTitle both turn their input into a list of kinds for
 * setBanners, which refills the column.
 */
#include "game/view/play/tlmn/TLMNLoseTitle.h"

namespace game {

namespace {
constexpr float kLoseWidth = 220, kLoseHeight = 150, kLoseGap = 5;
// In the order of TLMNLoseBanner.
constexpr std::array<const char*, 5> kLoseTextures = {"PlayingTLMNTitleThoi2", "PlayingTLMNTitleThoiTuQuy",
                                                      "PlayingTLMNTitleThoi3Doi", "PlayingTLMNTitleThoi4Doi",
                                                      "PlayingTLMNTitleCong"};
} // namespace

TLMNLoseTitle::TLMNLoseTitle()
    : column_(
          addChild<eng::LayoutGroup>(eng::Layout::column(kLoseGap).align(eng::Layout::Center, eng::Layout::Start))) {
    column_->resize(kLoseWidth, kLoseHeight);
    // The array keeps its own reference to each image, so setBanners can empty the column and put
    // the same images back.
    for (std::size_t i = 0; i < banners_.size(); ++i) banners_[i] = eng::make<eng::Image>(getTexture(kLoseTextures[i]));
    setTouchable(false);
}

void TLMNLoseTitle::setBanners(const std::vector<TLMNLoseBanner>& banners) {
    column_->removeChildren();
    for (TLMNLoseBanner b : banners) column_->addChild(eng::Ref<eng::Node>(banners_[std::size_t(b)]));
}

void TLMNLoseTitle::setCong() { setBanners({TLMNLoseBanner::NoPlay}); }

void TLMNLoseTitle::setTitle(const std::vector<std::string>& keys) { setBanners(TLMNRules::loseBanners(keys)); }

// Reads the state back from the column itself, matching children to banners_ by pointer; the index
// found is the enum value.
std::vector<TLMNLoseBanner> TLMNLoseTitle::shown() const {
    std::vector<TLMNLoseBanner> out;
    for (const auto& child : column_->children())
        for (std::size_t i = 0; i < banners_.size(); ++i)
            if (child.get() == banners_[i].get()) out.push_back(TLMNLoseBanner(i));
    return out;
}

} // namespace game
