/*
 * Holds one reel as a column of icon cells, each with a value and a picture. resize builds the
 * column, and get and set read and change single rows. state_ guards reading: a value can be read
 * only while the wheel is stable. The turning itself belongs to the handler set from outside.
 */
#include "game/view/slotgame/slotbase/SlotWheelBase.h"

#include "game/log/Console.h"
#include "game/view/slotgame/slotbase/SlotWheelRotationRealisticBase.h"

#include <stdexcept>
#include <string>

namespace game {

namespace {
// Shortens the six decimals of std::to_string for error texts: 128.000000 becomes 128 and
// 96.500000 becomes 96.5. The trimming stops at the point, which is then removed separately.
std::string number(float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}
} // namespace

SlotWheelBase::SlotWheelBase(int rows, std::vector<eng::Ref<eng::Texture>> icons, float offy, int defaultValue,
                             bool cardMiniSlot)
    : icons_(std::move(icons)), offy_(offy), cardMiniSlot_(cardMiniSlot) {
    if (rows < 1) throw std::invalid_argument("ERR_RULLO_1 - invalid cols passed during the initialization");
    // The icons are already in place here, and resize rejects an empty list.
    resize(rows, defaultValue);
}

SlotWheelBase::~SlotWheelBase() = default;

void SlotWheelBase::resize(int rows, int defaultValue) {
    if (rows < 1)
        throw std::invalid_argument("ERR_RULLO_RESIZE_1 - invalid cols passed during the resize, cols: " +
                                    std::to_string(rows));
    if (icons_.empty())
        throw std::invalid_argument("ERR_RULLO_RESIZE_2 - invalid icons passed during the resize, lenght: 0");
    // The modulo keeps the index inside the list: with 7 icons, a default of 9 takes icon 2. This
    // icon sets the size that the others are compared with.
    const auto& model = icons_[std::size_t(defaultValue) % icons_.size()];
    const float w = model ? model->width() : 0, h = model ? model->height() : 0;
    // The pictures leave the display tree first, since the cells hold the references needed to
    // find them.
    for (auto& cell : cells_) removeChild(cell.imageRef().get());
    cells_.clear();
    float y = 0;
    for (int k = 0; k < rows; ++k) {
        const auto& texture = icons_[std::size_t(k) % icons_.size()];
        SlotIconBase cell(defaultValue, texture, cardMiniSlot_);
        const float cw = texture ? texture->width() : 0, ch = texture ? texture->height() : 0;
        if (cw != w)
            throw std::invalid_argument("ERR_RULLO_RESIZE_3 - width must be the same for every icon, dimx: " +
                                        number(w) + " | image width: " + number(cw));
        if (ch != h)
            throw std::invalid_argument("ERR_RULLO_RESIZE_4 - height must be the same for every icon, dimy: " +
                                        number(h) + " | image width: " + number(ch));
        cell.image().setPosition(0, y);
        // With icons 110 high and a gap of 10, the rows lie at 0, 120 and 240.
        y += ch + offy_;
        addChild(cell.imageRef());
        cells_.push_back(std::move(cell));
    }
    iconWidth_ = w;
    iconHeight_ = h;
    state_ = _STABLE_;
}

int SlotWheelBase::get(int row) const {
    if (row < 0 || row >= rows())
        throw std::invalid_argument("ERR_RULLO_GET_1 - invalid row passed during the set, row: " + std::to_string(row));
    // Reading in mid-turn throws, whereas set only logs a warning and goes on.
    if (state_ != _STABLE_)
        throw std::logic_error("ERR_RULLO_GET_2 - the wheel is not in a correct position. you can't get or set a "
                               "value during rotation. state:" +
                               std::to_string(state_));
    return cells_[std::size_t(row)].value();
}

void SlotWheelBase::set(int row, int value, bool texture) {
    if (row < 0 || row >= rows())
        throw std::invalid_argument("ERR_RULLO_SET_1- invalid row passed during the set, row: " + std::to_string(row));
    if (state_ != _STABLE_) Console::log("Warning: WARN_RULLO_SET_1, setting icon while rotating");
    // The range matters only when a picture is picked. With `texture` false any value is stored
    // and the old picture stays.
    if (texture && (value < 0 || value >= int(icons_.size())))
        throw std::invalid_argument("ERR_RULLO_SET_2 - invalid value passed during the set, value: " +
                                    std::to_string(value));
    auto& cell = cells_[std::size_t(row)];
    cell.setValue(value);
    if (texture) cell.image().setTexture(icons_[std::size_t(value)]);
}

// Replaces the former handler. A wheel may have none, in which case SlotReelSpin passes over it.
void SlotWheelBase::setRotationHandler(eng::Ref<SlotWheelRotationRealisticBase> handler) {
    handler_ = std::move(handler);
}

} // namespace game
