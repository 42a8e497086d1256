/*
 * Holds one symbol's picture and sets its pivot to the middle again with every texture.
 */
#include "game/view/slotgame/slotbase/SlotItemBase.h"

namespace game {

SlotItemBase::SlotItemBase(eng::Ref<eng::Texture> texture) : image_(addChild<eng::Image>()) {
    SlotItemBase::setTexture(std::move(texture));
}

void SlotItemBase::setTexture(eng::Ref<eng::Texture> texture) {
    const bool same = texture.get() == image_->texture().get();
    if (!same) image_->setTexture(std::move(texture));
    // Read from the image, since the parameter may have been moved from.
    const float w = image_->texture() ? image_->texture()->width() : 0;
    const float h = image_->texture() ? image_->texture()->height() : 0;
    // A picture of 100 x 80 gets (50, 40) for both pivot and position; without a texture both are
    // zero.
    image_->setPivot(w / 2, h / 2);
    image_->setPosition(w / 2, h / 2);
}

} // namespace game
