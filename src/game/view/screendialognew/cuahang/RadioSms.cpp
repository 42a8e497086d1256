/*
 * Builds a selectable tile with an icon over two text lines, placed by fractions of the height so
 * that one layout serves tiles of different sizes. The setters rewrite the lines through one
 * shared formatter, while the selection itself is left to the radio base class.
 */
#include "game/view/screendialognew/cuahang/RadioSms.h"

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/ui/Label.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/view/BaseScreen.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
// For example, 18000 with the unit VIZ becomes "18.000 VIZ".
std::string line(std::int64_t value, std::string_view unit) {
    return PlayingLogic::format(value) + " " + std::string(unit);
}
} // namespace

RadioSms::RadioSms(float width, float height, std::string_view skin, std::string_view chosenSkin) {
    resize(width, height);
    setSkin(eng::ButtonState::Up, ThemeGame::createSkin(BaseScreen::getTexture(skin)));
    // The chosen skin is set for Down as well as Up, so a selected tile keeps it while it is
    // pressed.
    for (auto state : {eng::ButtonState::Up, eng::ButtonState::Down})
        setSelectedSkin(state, ThemeGame::createSkin(BaseScreen::getTexture(chosenSkin)));
    setPressedScale(0.97f);
    // One face: the icon at the top, the two lines below it, laid out on the tile's own size.
    auto face = eng::make<eng::Node>();
    face->addChild<eng::Quad>(width, height, eng::Color::rgb(0, 0)); // the face is as large as the tile
    auto icon = face->addChild<eng::Image>(BaseScreen::getTexture("CaNhanIconMoney"));
    const auto iconBounds = icon->localBounds();
    // The icon fills 45% of the height: on a tile 253 high, a texture 100 high is scaled by
    // 1.1385. A texture without height keeps scale 1, which avoids a division by zero.
    const float iconH = height * 0.45f, iconScale = iconBounds.height > 0 ? iconH / iconBounds.height : 1;
    icon->setScale(iconScale);
    icon->setPosition((width - iconBounds.width * iconScale) / 2, height * 0.08f);
    const float textSize = height > 200 ? 26 : 22;
    menhGia_ = Widgets::label(textSize, 0xFFF3D6, eng::Align::Center, width, height * 0.16f, true);
    menhGia_->setY(height * 0.56f);
    money_ = Widgets::label(textSize, 0xFFD968, eng::Align::Center, width, height * 0.16f, true);
    money_->setY(height * 0.76f);
    face->addChild(menhGia_);
    face->addChild(money_);
    setLabel(face);
}

void RadioSms::setMenhGia(std::int64_t value, std::string_view unit) { menhGia_->setText(line(value, unit)); }
void RadioSms::setMoney(std::int64_t value, std::string_view unit) { money_->setText(line(value, unit)); }
std::string RadioSms::menhGia() const { return menhGia_->text(); }
std::string RadioSms::money() const { return money_->text(); }

} // namespace game
