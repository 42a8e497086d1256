/*
 * Lays out a column of buttons in which the disabled one marks the current choice, so no separate
 * index is stored. A tap and an outside call both go through choose(), which moves the mark and
 * then raises the matching event.
 */
#include "game/view/minigame/zedezud/ZadAzIrMenuAuto.h"

#include "engine/display/Image.h"
#include "engine/ui/Button.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
// Must keep the order of EVENTS, because one index picks both the frame and the event.
constexpr std::array<const char*, ZadAzIrMenuAuto::COUNT> kMenuFrames = {
    "OTTBtnRandomKeo", "OTTBtnRandomBua", "OTTBtnRandomBao", "OTTBtnNgauNhien", "OTTBtnTatRandom"};
} // namespace

ZadAzIrMenuAuto::ZadAzIrMenuAuto() {
    auto bg = addChild<eng::Image>(getTexture("OTTBgRandom"));
    bg->resize(WIDTH, HEIGHT);
    for (int i = 0; i < COUNT; ++i) {
        const std::string frame = kMenuFrames[std::size_t(i)];
        auto button = Widgets::add(*this, Widgets::picture(frame, frame + "Press"));
        button->resize(BUTTON_W, BUTTON_H);
        button->setPosition((WIDTH - BUTTON_W) / 2, TOP + float(i) * (BUTTON_H + GAP));
        button->onTriggered([this, i] { choose(i); });
        arrButton[std::size_t(i)] = button;
    }
    // Disabled directly instead of through choose(), so construction raises no event.
    arrButton.back()->setEnabled(false);
}

ZadAzIrMenuAuto::~ZadAzIrMenuAuto() = default;

void ZadAzIrMenuAuto::choose(int index) {
    if (index < 0 || index >= COUNT) return;
    for (auto& button : arrButton) button->setEnabled(true);
    arrButton[std::size_t(index)]->setEnabled(false);
    // Dispatched last, so a listener that asks chosen() already gets the new index.
    dispatch(EVENTS[std::size_t(index)]);
}

int ZadAzIrMenuAuto::chosen() const {
    for (int i = 0; i < COUNT; ++i)
        if (!arrButton[std::size_t(i)]->enabled()) return i;
    return -1;
}

} // namespace game
