/*
 * Each show method settles the plate where it needs to, looks up a picture name and leaves loading
 * and placing to setPicture. The sweep methods do not touch the plate, so it keeps the visibility
 * that the previous call gave it.
 */
#include "game/view/play/maubinh/MauBinhTitle.h"

#include <array>
#include <utility>

namespace game {

namespace {

// Indexed by hand type; types 8 and 9 share one picture.
constexpr std::array<std::string_view, 10> kTitleHands = {
    "PlayingMBTitleMauThau",      "PlayingMBTitleDoi",         "PlayingMBTitleThu",  "PlayingMBTitleSamCo",
    "PlayingMBTitleSanh",         "PlayingMBTitleThung",       "PlayingMBTitleCuLu", "PlayingMBTitleTuQuy",
    "PlayingMBTitleThungPhaSanh", "PlayingMBTitleThungPhaSanh"};

constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kTitleWhiteWins = {{
    {"dragon_rolling_straight", "PlayingMBTitleRongCuon"},
    {"dragon_straight", "PlayingMBTitleSanhRong"},
    {"same_color", "PlayingMBTitleDongMau"},
    {"12_same_color", "PlayingMBTitle12CayCungMau"},
    {"6_pair", "PlayingMBTitleLucPheBon"},
    {"4_three_of_a_kind", "PlayingMBTitle4SamCo"},
    {"5_pair_1_three_of_a_kind", "PlayingMBTitle5Doi1Sam"},
    {"3_flush", "PlayingMBTitle3thung"},
    {"5_pair_streak", "PlayingMBTitle5DoiThong"},
    {"3_of_a_kind_only", "PlayingMBTitleSamGiaTan"},
    {"3_straight", "PlayingMBTitle3Sanh"},
}};

} // namespace

MauBinhTitle::MauBinhTitle()
    : plate_(addChild<eng::Image>(getTexture("PlayingBgTitleMauBinh"))), image_(addChild<eng::Image>()) {
    setTouchable(false);
    image_->setVisible(false);
}

std::string_view MauBinhTitle::handPicture(int type) {
    return type >= 0 && type < int(kTitleHands.size()) ? kTitleHands[std::size_t(type)] : std::string_view();
}

// The name is recorded even when no texture is found, so picture() tells what was asked for, while
// the image is hidden.
void MauBinhTitle::setPicture(std::string_view name, bool onBottomEdge) {
    picture_ = std::string(name);
    auto texture = name.empty() ? eng::Ref<eng::Texture>() : getTexture(name);
    image_->setVisible(bool(texture));
    if (!texture) return;
    // The new texture goes in before the image's size is read, since the placing below depends on
    // it.
    image_->setTexture(texture, true);
    const float pw = plate_->width(), ph = plate_->height();
    image_->setPosition((pw - image_->width()) / 2, onBottomEdge ? ph - image_->height() : (ph - image_->height()) / 2);
}

void MauBinhTitle::showTitleChi(int type) {
    plate_->setVisible(true);
    setPicture(handPicture(type), false);
}

void MauBinhTitle::showBinhLung() {
    plate_->setVisible(true);
    setPicture("PlayingMBTitleBinhLung", false);
}

void MauBinhTitle::showSapHam(std::int64_t n) {
    // Zero counts as the losing side here and in showSapLang.
    setPicture(n > 0 ? "PlayingMBTitleBatSapHam" : "PlayingMBTitleSapHam", true);
}

void MauBinhTitle::showSapLang(std::int64_t n) {
    setPicture(n > 0 ? "PlayingMBTitleBatSapLang" : "PlayingMBTitleSapLang", true);
}

void MauBinhTitle::showWhiteType(std::string_view type) {
    plate_->setVisible(false);
    std::string_view name;
    // The keys are distinct, so at most one matches. An unknown type leaves the name empty, and
    // with the plate hidden nothing shows.
    for (const auto& [key, picture] : kTitleWhiteWins)
        if (key == type) name = picture;
    setPicture(name, true);
}

} // namespace game
