/*
 * Draws a prize as a toggle whose whole look is one label node: a picture area, a name and a price
 * plate. The constructor builds the fixed parts once, and setData fills them and keeps the values
 * that the getters return. The type string decides between a carrier's plate and a picture loaded
 * by address.
 */
#include "game/view/doithuong/RadioDoiThuong.h"

#include "engine/display/Image.h"
#include "engine/display/NineSlice.h"
#include "engine/display/Quad.h"
#include "engine/ui/Label.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/view/BaseScreen.h"
#include "game/view/widget/LoadImageFromUrl.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
// From the top of the 253: the picture takes 10 to 150, the name 152 to 186, and the price plate
// 253 - 55 - 9 = 189 to 244.
constexpr float kPictureH = 140, kPrizePictureTop = 10, kPlateW = 165, kPlateH = 97;
constexpr float kPrizeNameY = 152, kPrizeNameH = 34, kPriceW = 195, kPriceH = 55, kPriceBottom = 9;

// The match is exact, case included. An empty result tells setData to treat the type as a picture
// address.
std::string_view carrierIcon(std::string_view type) {
    if (type == "VIETTEL") return "CaNhanIconVietel";
    if (type == "VINAPHONE") return "CaNhanIconVina";
    if (type == "MOBIFONE") return "CaNhanIconMobi";
    return {};
}
} // namespace

RadioDoiThuong::RadioDoiThuong() {
    resize(kWidth, kHeight);
    setSkin(eng::ButtonState::Up, ThemeGame::createSkin(BaseScreen::getTexture("CaNhanBgChon")));
    for (auto state : {eng::ButtonState::Up, eng::ButtonState::Down})
        setSelectedSkin(state, ThemeGame::createSkin(BaseScreen::getTexture("CaNhanBgChonHover")));
    setPressedScale(0.97f);
    auto face = eng::make<eng::Node>();
    face->addChild<eng::Quad>(kWidth, kHeight, eng::Color::rgb(0, 0)); // the face is as large as the tile
    plate_ = face->addChild<eng::Node>();
    // Centres the smaller carrier plate in the picture area: x = (217 - 165) / 2 = 26, y = 10 +
    // (140 - 97) / 2 = 31.5.
    plate_->setPosition((kWidth - kPlateW) / 2, kPrizePictureTop + (kPictureH - kPlateH) / 2);
    picture_ = face->addChild<LoadImageFromUrl>();
    picture_->setSize(kPictureH, kPictureH);
    picture_->setPosition((kWidth - kPictureH) / 2, kPrizePictureTop);
    picture_->setTouchable(false);
    name_ = Widgets::label(22, 0xFFF3D6, eng::Align::Center, kWidth - 12, kPrizeNameH, true);
    name_->setPosition(6, kPrizeNameY);
    face->addChild(name_);
    auto pricePlate =
        face->addChild<eng::NineSlice>(BaseScreen::getTexture("HomeBtn2"), eng::Rect{20, 20, 20, 20}, kPriceW, kPriceH);
    pricePlate->setPosition((kWidth - kPriceW) / 2, kHeight - kPriceH - kPriceBottom);
    price_ = Widgets::label(22, 0xFFD968, eng::Align::Center, kPriceW, kPriceH, true);
    price_->setPosition((kWidth - kPriceW) / 2, kHeight - kPriceH - kPriceBottom);
    face->addChild(price_);
    setLabel(face);
}

// Defined here, where the types that the header only forward-declares for its Refs are complete.
RadioDoiThuong::~RadioDoiThuong() = default;

// `km` is a fraction, not a percentage: 100000 with 0.2 gives 100000 × 0.8 = 80000. At 0 or below
// the price is unchanged.
double RadioDoiThuong::shownPrice(double money, const eng::Json& record) {
    const double km = eng::JsonView(record)["km"].num();
    return km > 0 ? money * (1 - km) : money;
}

void RadioDoiThuong::setData(std::string_view name, double price, std::string_view type, const eng::Json& record) {
    type_ = std::string(type);
    // Stays the price before discount; the reduced one is worked out for the label alone.
    money_ = price;
    // A record that is not an object becomes an empty one, so getData returns an object in every
    // case.
    record_ = record.is_object() ? record : eng::Json::object();
    name_->setText(name);
    price_->setText(PlayingLogic::format(shownPrice(price, record_)) + "VIZ");
    // Without this, filling the tile again would stack a second carrier plate on the first.
    plate_->removeChildren();
    const auto icon = carrierIcon(type);
    if (!icon.empty()) {
        plate_->addChild<eng::Image>(BaseScreen::getTexture(icon));
    } else {
        picture_->begin(type_);
    }
}

std::string RadioDoiThuong::nameLine() const { return name_->text(); }
std::string RadioDoiThuong::priceLine() const { return price_->text(); }

} // namespace game
