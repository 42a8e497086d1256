/*
 * Looks up a picture by name, fits it into a fixed box and sets a timer that hides the whole
 * banner.
 */
#include "game/view/play/phom/PhomTitle.h"

#include "engine/core/Clock.h"

#include <array>
#include <utility>

namespace game {

namespace {
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kTitleImages = {{
    {PhomTitle::ANCHOT, "PlayingPhomTitleAnChot"},
    {PhomTitle::CHOTHA, "PlayingPhomTitleChotHa"},
    {PhomTitle::DENCALANG, "PlayingPhomTitleDenCaLang"},
    {PhomTitle::HABAI, "PlayingPhomTitleHaBai"},
    {PhomTitle::MOM, "PlayingPhomTitleMom"},
}};
} // namespace

PhomTitle::PhomTitle() : image_(addChild<eng::Image>()) { setTouchable(false); }

void PhomTitle::setTitle(std::string_view name) {
    name_ = std::string(name);
    eng::Ref<eng::Texture> texture;
    // A name that matches no key leaves the texture null, which hides the image below.
    for (const auto& [key, image] : kTitleImages)
        if (key == name) texture = getTexture(image);
    image_->setTexture(texture);
    image_->setVisible(bool(texture));
    if (texture) image_->setPosition((kWidth - image_->width()) / 2, kHeight - image_->height());
    // The timer hides the banner node, not the image, so setting a new title does not by itself
    // bring the banner back.
    eng::Context::current().clock().after(*this, kShown, [this] { setVisible(false); });
}

} // namespace game
