/*
 * Shows a name above a money amount on a plate picture. Alignment is fixed by the factory that
 * makes a label, so each setText method rebuilds both labels through restyle, which carries the
 * current texts over. The constructor uses the same path to make the first pair.
 */
#include "game/view/play/PlayerName.h"

#include "game/controller/logic/PlayingLogic.h"
#include "game/controller/theme/ThemeGame.h"

namespace game {

namespace {
constexpr float kPlateLineHeight = 30, kPlatePad = 5, kPlateNameTop = 3, kPlateMoneyTop = 30;
constexpr float kPlateWidth = 162, kPlateHeight = 62;
constexpr float kPlateNameSize = 19, kPlateMoneySize = 20;
constexpr std::uint32_t kPlateMoneyColor = 0xFFD968;
} // namespace

PlayerName::PlayerName() : plate_(addChild<eng::Image>(getTexture("PlayingBgName"))) {
    // Without a texture the plate gets a fixed size. This must come before restyle, which takes
    // the label width from the plate.
    if (!plate_->texture()) plate_->resize(kPlateWidth, kPlateHeight);
    restyle(&ThemeGame::promptFactoryLoginCenter);
    setTouchable(false);
}

void PlayerName::restyle(eng::Ref<eng::Label> (*factory)(float, float)) {
    // The texts are copied before the old labels go; on the first call there are no labels yet and
    // both start empty.
    const std::string name = name_ ? name_->text() : "", money = money_ ? money_->text() : "";
    if (name_) name_->removeFromParent();
    if (money_) money_->removeFromParent();
    const float w = plate_->width();
    name_ = factory(w, kPlateLineHeight);
    money_ = factory(w, kPlateLineHeight);
    for (auto* label : {name_.get(), money_.get()}) {
        label->setPadding({kPlatePad, 0, kPlatePad, 0});
        // Each text has a single line of its own, so a long name must not wrap down into the
        // money.
        label->field().setWordWrap(false);
        addChild(eng::Ref<eng::Node>(label));
    }
    // Only the size is changed, on a copy of the factory's format, so the rest of the theme's
    // style is kept; the money line also gets its own colour.
    auto nameFormat = name_->field().format();
    nameFormat.size = kPlateNameSize;
    name_->field().setFormat(nameFormat);
    auto moneyFormat = money_->field().format();
    moneyFormat.size = kPlateMoneySize;
    moneyFormat.color = eng::Color::rgb(kPlateMoneyColor);
    money_->field().setFormat(moneyFormat);
    name_->setY(kPlateNameTop);
    money_->setY(kPlateMoneyTop);
    name_->setText(name);
    money_->setText(money);
}

void PlayerName::setUserName(std::string_view name) { name_->setText(name); }
// A later restyle copies this formatted text, as the number itself is not stored.
void PlayerName::setMoney(std::int64_t money) { money_->setText(PlayingLogic::format(money)); }
void PlayerName::setTextLeft() { restyle(&ThemeGame::promptFactoryLogin); }
void PlayerName::setTextRight() { restyle(&ThemeGame::promptFactoryLoginRight); }
void PlayerName::setTextCenter() { restyle(&ThemeGame::promptFactoryLoginCenter); }

} // namespace game
