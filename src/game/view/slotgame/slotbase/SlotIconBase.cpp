/*
 * Keeps a cell's symbol id and its view's id equal by writing both in setValue().
 */
#include "game/view/slotgame/slotbase/SlotIconBase.h"

#include "game/model/MainData.h"
#include "game/view/slotgame/slotbase/SlotItemAnimated.h"

namespace game {

// The view's class is fixed here, by the screen name at construction.
SlotIconBase::SlotIconBase(int value, eng::Ref<eng::Texture> texture, bool cardMiniSlot)
    : image_(makeSlotItem(MainData::getInstall().nameScreen, cardMiniSlot, std::move(texture))) {
    setValue(value);
}

void SlotIconBase::setValue(int v) {
    value_ = v;
    image_->setValue(v);
}

} // namespace game
