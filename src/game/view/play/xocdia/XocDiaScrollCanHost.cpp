/*
 * Lets the host choose an amount on a slider and sends it to the server as a fraction of the
 * slider's maximum. The owner calls setMinMax for a door first, since both the caption and the
 * request read the type stored there. Moving the slider only rewrites the caption; nothing is sent
 * until the accept button is pressed.
 */
#include "game/view/play/xocdia/XocDiaScrollCanHost.h"

#include "engine/display/Image.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/BankerTableRequests.h"
#include "game/controller/theme/ThemeGame.h"

namespace game {

namespace {
constexpr float kScrollSliderW = 335, kScrollSliderH = 34, kScrollCaptionW = 390, kScrollCaptionH = 30;
constexpr eng::Point kScrollCaptionAt{14, 4}, kScrollSliderAt{14, 40}, kScrollAcceptAt{360, 26};
constexpr double kScrollStep = 2, kScrollPage = 4;
} // namespace

XocDiaScrollCanHost::XocDiaScrollCanHost() {
    auto panel = addChild<eng::Image>(getTexture("XDBgThanhKeoPanel"));
    panel->setTouchable(false);
    lMoney_ = ThemeGame::promptFactoryLogin(kScrollCaptionW, kScrollCaptionH);
    lMoney_->setPosition(kScrollCaptionAt);
    lMoney_->setTouchable(false);
    addChild(eng::Ref<eng::Node>(lMoney_));
    slider_ = addChild<eng::Slider>(eng::Orientation::Horizontal, eng::make<eng::Image>(getTexture("XDBgThanhKeo")),
                                    eng::make<eng::Button>(eng::make<eng::Image>(getTexture("XDBtnKeoCanCua"))));
    slider_->resize(kScrollSliderW, kScrollSliderH);
    slider_->setStep(kScrollStep);
    slider_->setPage(kScrollPage);
    slider_->setPosition(kScrollSliderAt);
    slider_->setName("sliderCanHost");
    listen(*slider_, eng::events::CHANGE, &XocDiaScrollCanHost::_changeValue);
    btnAccept_ = addChild<eng::Button>(eng::make<eng::Image>(getTexture("XDBtnCanCuaScrollPress")));
    btnAccept_->setPosition(kScrollAcceptAt);
    btnAccept_->setName("btnCanHostAccept");
    btnAccept_->onTriggered([this] { _accept(); });
}

void XocDiaScrollCanHost::setMinMax(double min, double max, int type) {
    // The type is stored before the slider is touched, so a CHANGE raised by the new range or
    // value already writes the caption for the right door.
    type_ = type;
    slider_->setRange(min, max);
    slider_->setValue(min);
}

void XocDiaScrollCanHost::_changeValue() {
    auto& texts = ControllLanguage::getInstall();
    // Type 1 picks text 235 and every other value picks 236, the same split that _accept uses for
    // the selection name.
    lMoney_->setText(texts.getData("234") + "   " + texts.getData(type_ == 1 ? "235" : "236") + "  " +
                     PlayingLogic::reduceMoney(slider_->value()));
}

void XocDiaScrollCanHost::_accept() {
    const double max = slider_->maximum();
    // With a maximum of 120000 and the slider at 30000 the ratio is 0.25. A maximum of 0 gives 0
    // instead of a division by zero.
    const double ratio = max > 0 ? slider_->value() / max : 0;
    ClientToServer::getInstall().senData(
        SendXocdia2AcceptBet::begin(type_ == 1 ? "SELECTION_EVEN" : "SELECTION_ODD", ratio));
    // The panel hides without waiting for an answer, and nothing in this class shows it again.
    setVisible(false);
}

} // namespace game
