/*
 * Builds one ranking row from a nine-slice backdrop with two labels over it, and fills it from a
 * JSON record. Sizes and positions are fixed at construction; setData changes just the texts and
 * the backdrop's visibility, and the getters read those widgets back, so no separate copy of the
 * data is kept.
 */
#include "game/view/minigame/zedezud/ZadAzIrItemChuoi.h"

#include "engine/display/NineSlice.h"
#include "engine/ui/Label.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
constexpr float kRowNameX = 30, kRowNameW = 200, kRowChuoiW = 120, kRowTextH = 30, kRowTextSize = 20;
constexpr std::uint32_t kRowNameColor = 0xFFF3D6, kRowChuoiColor = 0xFFD968;
constexpr eng::Rect kRowGrid{10, 10, 10, 10};
} // namespace

ZadAzIrItemChuoi::ZadAzIrItemChuoi()
    : bg(addChild<eng::NineSlice>(getTexture("OTTBgPopup5"), kRowGrid, WIDTH, HEIGHT)),
      lbName(Widgets::add(*this, Widgets::label(kRowTextSize, kRowNameColor, eng::Align::Left, kRowNameW, kRowTextH))),
      lbChuoi(Widgets::add(
          *this, Widgets::label(kRowTextSize, kRowChuoiColor, eng::Align::Center, kRowChuoiW, kRowTextH, true))) {
    // Centres the text box in the row: (40 - 30) / 2 = 5.
    const float y = (HEIGHT - kRowTextH) / 2;
    lbName->setPosition(kRowNameX, y);
    lbChuoi->setPosition(kRowNameX + kRowNameW, y);
}

ZadAzIrItemChuoi::~ZadAzIrItemChuoi() = default;

void ZadAzIrItemChuoi::setData(eng::JsonView data, int idx) {
    // Names are other players' own: shown exactly as typed, never read as markup.
    lbName->setText(data["PlayerDisplayName"].str());
    lbChuoi->setText(data["Streak"].str());
    // Index 0 leaves the row bare and index 1 shades it.
    bg->setVisible(idx % 2 != 0);
}

std::string ZadAzIrItemChuoi::name() const { return lbName->text(); }
std::string ZadAzIrItemChuoi::streak() const { return lbChuoi->text(); }
bool ZadAzIrItemChuoi::shaded() const { return bg->visible(); }

} // namespace game
