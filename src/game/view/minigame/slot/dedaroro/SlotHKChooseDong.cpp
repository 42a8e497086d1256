/*
 * Builds the line chooser and turns its marks into one list of lines. The tiles hold the only
 * record of what is marked: `setData` and the column buttons write it, `marked` reads it back, and
 * `send` dispatches it as a JSON array. Nothing leaves the chooser before confirm or an outside
 * tap, so an owner has to call `setData` to restore an earlier choice.
 */
#include "game/view/minigame/slot/dedaroro/SlotHKChooseDong.h"

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/ui/LayoutGroup.h"
#include "game/model/MainData.h"
#include "game/view/widget/Widgets.h"

#include <functional>

namespace game {

namespace {
constexpr float kAreaW = 1136, kAreaH = 640;
/// The tiles' group in the panel; the negative gaps let the tiles' margins overlap.
constexpr eng::Rect kTiles{36, 74, 650, 420};
constexpr float kTileGapX = -5, kTileGapY = -30;
/// The centre of the first button of the column, and the step down to the next.
constexpr eng::Point kButtonsAt{800, 132};
constexpr float kButtonsStep = 78;
} // namespace

SlotHKChooseDong::SlotHKChooseDong() {
    // Added before the panel, so it lies beneath it and the panel's own buttons get their taps
    // first.
    outside_ = addChild<eng::Button>(eng::make<eng::Quad>(kAreaW, kAreaH, eng::Color::rgb(0, 0.55f)));
    outside_->setPressedScale(1);
    outside_->onTriggered([this] { send(); });

    auto panel = addChild<eng::Node>();
    auto bg = panel->addChild<eng::Image>(getTexture("SlotBgDatDong"));
    panel->setPosition((kAreaW - bg->width()) / 2, (kAreaH - bg->height()) / 2);

    auto grid = panel->addChild<eng::LayoutGroup>(
        eng::Layout::tiledRows().gaps(kTileGapX, kTileGapY).align(eng::Layout::Center, eng::Layout::Center));
    grid->resize(kTiles.width, kTiles.height);
    grid->setPosition(kTiles.x, kTiles.y);
    for (int line = 1; line <= LINES; ++line) {
        tiles_[std::size_t(line - 1)] = eng::make<SlotHKItemDong>(line);
        grid->addChild(eng::Ref<eng::Node>(tiles_[std::size_t(line - 1)]));
    }

    // Centres each button on its step of the column, so index 2 has its centre at y = 132 + 2 × 78
    // = 288. The handler owns `act`, because it outlives this constructor's locals.
    auto button = [&](std::string_view frame, int index, std::function<void()> act) {
        auto b = Widgets::picture(frame);
        panel->addChild(eng::Ref<eng::Node>(b));
        const eng::Rect box = b->localBounds();
        b->setPosition(kButtonsAt.x - box.width / 2, kButtonsAt.y + kButtonsStep * float(index) - box.height / 2);
        b->onTriggered([this, act = std::move(act)] {
            mainData.playSound("button_click");
            act();
        });
        return b;
    };
    btnChan_ = button("SlotBtnDongChan", 0, [this] { markWhere([](int p) { return p % 2 == 1; }); });
    btnLe_ = button("SlotBtnDongLe", 1, [this] { markWhere([](int p) { return p % 2 == 0; }); });
    btnAll_ = button("SlotBtnTatCa", 2, [this] { markWhere([](int) { return true; }); });
    btnNone_ = button("SlotBtnBoChon", 3, [this] { markWhere([](int) { return false; }); });
    btnOk_ = button("SlotBtnXacNhan", 4, [this] { send(); });
}

void SlotHKChooseDong::markWhere(bool (*pick)(int position)) {
    for (int p = 0; p < LINES; ++p) pick(p) ? tiles_[std::size_t(p)]->active() : tiles_[std::size_t(p)]->deactive();
}

void SlotHKChooseDong::setData(const std::vector<int>& lines) {
    // Clearing first makes the marks match the new list exactly, and a repeated line does no harm.
    for (auto& t : tiles_) t->deactive();
    for (int line : lines)
        if (line >= 0 && line < LINES) tiles_[std::size_t(line)]->active();
}

std::vector<int> SlotHKChooseDong::marked() const {
    std::vector<int> out;
    for (int p = 0; p < LINES; ++p)
        if (tiles_[std::size_t(p)]->marked()) out.push_back(p);
    return out;
}

void SlotHKChooseDong::send() {
    // Starts as an array, so no marks still give an empty list.
    eng::Json lines = eng::Json::array();
    for (int line : marked()) lines.push_back(line);
    dispatch(SEND_DONG, {{"data", lines}});
}

} // namespace game
