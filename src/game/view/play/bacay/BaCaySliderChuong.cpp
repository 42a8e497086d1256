/*
 * Lets the player choose a stake on a slider and send it to the server. Moving the slider runs
 * _changeValue, which rewrites the label, and pressing the button runs _datChuong, which sends the
 * stake. Both read amount() afresh, so no second copy of the stake has to be kept in step.
 */
#include "game/view/play/bacay/BaCaySliderChuong.h"

#include "engine/display/Image.h"
#include "game/Config/ConfigSoundName.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/BankerTableRequests.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/model/MainData.h"

namespace game {

namespace {
constexpr float kSliderW = 44, kSliderH = 220, kSliderLabelW = 140, kSliderLabelH = 30;
// The slider spans y 34 to 34 + 220 = 254, 8 units above the button at 262, so a taller slider
// needs a lower button.
constexpr eng::Point kSliderLabelAt{-48, 0}, kSliderAt{0, 34}, kSliderButtonAt{-48, 262};
} // namespace

BaCaySliderChuong::BaCaySliderChuong(std::int64_t minimum, std::int64_t maximum) {
    lbMoney_ = ThemeGame::promptFactoryLoginCenterBold(kSliderLabelW, kSliderLabelH);
    lbMoney_->setPosition(kSliderLabelAt);
    lbMoney_->setTouchable(false);
    addChild(eng::Ref<eng::Node>(lbMoney_));
    slider_ =
        addChild<eng::Slider>(eng::Orientation::Vertical, eng::make<eng::Image>(getTexture("PlayingDatChuongScroll")),
                              eng::make<eng::Button>(eng::make<eng::Image>(getTexture("PlayingDatChuongNut"))));
    slider_->resize(kSliderW, kSliderH);
    slider_->setPosition(kSliderAt);
    slider_->setName("sliderDatChuong");
    // The label has to exist by now, since _changeValue writes to it.
    listen(*slider_, eng::events::CHANGE, &BaCaySliderChuong::_changeValue);
    slider_->setRange(double(minimum), double(maximum));
    slider_->setValue(double(minimum));
    // Called directly so that the first text does not depend on setValue raising a change.
    _changeValue();
    btnDatChuong_ = addChild<eng::Button>(eng::make<eng::Image>(getTexture("PlayingBtnDatChuong")));
    btnDatChuong_->setSkin(eng::ButtonState::Down, eng::make<eng::Image>(getTexture("PlayingDatChuongPress")));
    btnDatChuong_->setPosition(kSliderButtonAt);
    btnDatChuong_->setName("btnDatChuong");
    btnDatChuong_->onTriggered([this] { _datChuong(); });
}

// The cast cuts the fraction: 1500.75 gives 1500.
std::int64_t BaCaySliderChuong::amount() const { return std::int64_t(slider_->value()); }

void BaCaySliderChuong::_changeValue() { lbMoney_->setText(PlayingLogic::format(amount())); }

void BaCaySliderChuong::_datChuong() {
    mainData.playSound(std::string(ConfigSoundName::SOUND_CLICK_BUTTON));
    ClientToServer::getInstall().senData(SendBacay2MandatoryBet::begin(amount()));
}

} // namespace game
