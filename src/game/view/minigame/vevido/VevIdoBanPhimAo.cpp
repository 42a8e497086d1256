/*
 * Builds the bet keypad: two pages of keys on one spot, only one of them visible, and a right-hand
 * column with cancel and accept. A key press changes nothing here but the page; chips, digits,
 * cancel and accept go out as events for the host to act on. The constructor wires all keys once
 * and ends on the chip page, and the two show methods then swap the visibility of the groups.
 */
#include "game/view/minigame/vevido/VevIdoBanPhimAo.h"

#include "engine/display/Image.h"
#include "engine/ui/Button.h"

#include <string>

namespace game {

namespace {
constexpr float kPadInset = 16, kPadGap = 6;
constexpr float kPadChipW = 112, kPadKeyW = 82, kPadKeyH = 52;
// The chip page is the wider one and ends at 16 + 3 * 112 + 2 * 6 = 364, so this column starts 14
// pixels beyond it. It ends at 378 + 103 = 481, inside the keypad's width of 495.
constexpr float kPadSideX = 378, kPadSideW = 103;
constexpr float kPadKeyPressed = 0.95f;
constexpr std::array<const char*, 9> kPadChipFrames = {"VevIdoBPA1000", "VevIdoBPA5000", "VevIdoBPA10k",
                                                       "VevIdoBPA50k",  "VevIdoBPA100k", "VevIdoBPA500k",
                                                       "VevIdoBPA1m",   "VevIdoBPA5m",   "VevIdoBPA10m"};

// Maps a key's value to its picture. A digit goes straight into the name, so "7" gives
// "VevIdoBPA7". The value "1000" needs its own case, because "VevIdoBPA1000" is already the
// picture of the first chip.
std::string keyFrame(std::string_view value) {
    if (value == "back") return "VevIdoBPABackSpace";
    if (value == "1000") return "VevIdoBPA000";
    return "VevIdoBPA" + std::string(value);
}

// Makes a key of the common height. With a `pressed` frame it shows that picture while hovered or
// held down; without one, the press scale is the only press effect set here.
eng::Ref<eng::Button> padKey(std::string_view frame, float width, std::string_view pressed = {}) {
    auto button = eng::make<eng::Button>(eng::make<eng::Image>(BaseScreen::getTexture(frame)));
    if (!pressed.empty()) {
        button->setSkin(eng::ButtonState::Hover, eng::make<eng::Image>(BaseScreen::getTexture(pressed)));
        button->setSkin(eng::ButtonState::Down, eng::make<eng::Image>(BaseScreen::getTexture(pressed)));
    }
    button->resize(width, kPadKeyH);
    button->setPressedScale(kPadKeyPressed);
    return button;
}

/// The place of cell `index` of a grid of `columns` cells `width` wide.
eng::Point padCell(int index, int columns, float width) {
    // The remainder picks the column and the integer quotient the row. Cell 4 of the chip page (3
    // columns, 112 wide) is column 1, row 1, so it lands at x = 118, y = 58 within its group.
    return {float(index % columns) * (width + kPadGap), float(index / columns) * (kPadKeyH + kPadGap)};
}
} // namespace

VevIdoBanPhimAo::VevIdoBanPhimAo() {
    // The backdrop is a button's face, so that a touch between the keys does not fall through.
    addChild<eng::Button>(eng::make<eng::Image>(getTexture("VevIdoBPABg")))->resize(WIDTH, HEIGHT);

    groupMoney_ = addChild<eng::Node>();
    groupNumber_ = addChild<eng::Node>();
    // Both groups share one origin, inset from the backdrop, so their pages overlap and must never
    // be visible together.
    for (auto* group : {groupMoney_.get(), groupNumber_.get()}) group->setPosition(kPadInset, kPadInset);
    for (std::size_t i = 0; i < CHIPS.size(); ++i) {
        auto chip = padKey(kPadChipFrames[i], kPadChipW);
        chip->setPosition(padCell(int(i), 3, kPadChipW));
        const std::int64_t amount = CHIPS[i];
        // The amount is captured by value, as the handler runs long after the loop has ended. It
        // is sent as a number, while the digit page sends text; `type` tells the host which of the
        // two to read.
        chip->onTriggered([this, amount] { dispatch(DATA, {{"type", 1}, {"value", amount}}); });
        groupMoney_->addChild(eng::Ref<eng::Node>(chip));
        chips_[i] = chip;
    }
    for (std::size_t i = 0; i < KEYS.size(); ++i) {
        auto button = padKey(keyFrame(KEYS[i]), kPadKeyW);
        button->setPosition(padCell(int(i), 4, kPadKeyW));
        const std::string value(KEYS[i]);
        button->onTriggered([this, value] { dispatch(DATA, {{"type", 0}, {"value", value}}); });
        groupNumber_->addChild(eng::Ref<eng::Node>(button));
        keys_[i] = button;
    }

    // The right column: the mode key (one of two on one spot), cancel and accept.
    btnSoKhac_ = padKey("VevIdoBPABtnSoKhac", kPadSideW);
    btnChon_ = padKey("VevIdoBPABtnChon", kPadSideW);
    btnHuy_ = padKey("VevIdoBPABtnHuy", kPadSideW, "VevIdoBPABtnHuyPres");
    btnDongY_ = padKey("VevIdoBPABtnDongY", kPadSideW, "VevIdoBPABtnDongYPress");
    // Each mode key belongs to the page it leaves, at the top of the column.
    for (auto& [group, mode] : {std::pair{groupMoney_.get(), btnSoKhac_}, std::pair{groupNumber_.get(), btnChon_}}) {
        // The group is already moved by the inset, so it is taken off here. The key ends at x =
        // 378 on the keypad, in line with cancel and accept, which are children of the keypad
        // itself and take the full coordinates.
        mode->setPosition(kPadSideX - kPadInset, 0);
        group->addChild(eng::Ref<eng::Node>(mode));
    }
    // The column's rows follow the key grid: the mode key at y = 16, cancel at 16 + 52 + 6 = 74,
    // accept at 132.
    btnHuy_->setPosition(kPadSideX, kPadInset + kPadKeyH + kPadGap);
    btnDongY_->setPosition(kPadSideX, kPadInset + 2 * (kPadKeyH + kPadGap));
    addChild(eng::Ref<eng::Node>(btnHuy_));
    addChild(eng::Ref<eng::Node>(btnDongY_));
    btnSoKhac_->onTriggered([this] { showButtonNumber(); });
    btnChon_->onTriggered([this] { showButtonMoney(); });
    btnHuy_->onTriggered([this] { dispatch(CANCLE); });
    btnDongY_->onTriggered([this] { dispatch(COMPLETE); });
    showButtonMoney();
}

VevIdoBanPhimAo::~VevIdoBanPhimAo() = default;

void VevIdoBanPhimAo::showButtonMoney() {
    groupNumber_->setVisible(false);
    groupMoney_->setVisible(true);
}

void VevIdoBanPhimAo::showButtonNumber() {
    groupMoney_->setVisible(false);
    groupNumber_->setVisible(true);
}

bool VevIdoBanPhimAo::numberShown() const { return groupNumber_->visible(); }

// Looks the value up in KEYS, whose order `keys_` shares. A value that is not in the list yields
// the last key, "0", so the reference is valid for any input.
eng::Button& VevIdoBanPhimAo::key(std::string_view value) const {
    for (std::size_t i = 0; i < KEYS.size(); ++i)
        if (KEYS[i] == value) return *keys_[i];
    return *keys_.back();
}

} // namespace game
