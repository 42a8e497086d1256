/*
 * Runs the spin as a state machine over ktQuay, ktKetQua and ktDungVQ1, driven by taps, game
 * events, timers and frames. _clickQuay() sets the flags and pushes Wheel2Spin; onData() stores
 * the drawn sector and starts a timer that raises ktKetQua; step() then slows the wheel and hands
 * over to endSpin() once the angle lies in the sector's window. Until ktKetQua is up the wheel
 * keeps its starting speed, however long the answer takes.
 */
#include "game/view/slotgame/vongquaytamba/VongQuayTambaCore.h"

#include "engine/display/Quad.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/model/MainData.h"
#include "game/view/ControllDialog.h"
#include "game/view/slotgame/bacaytamba/CardSlotLooks.h"
#include "game/view/slotgame/vongquaytamba/VongQuayTambaButton.h"
#include "game/view/widget/Widgets.h"

#include <cmath>
#include <numbers>

namespace game {

namespace {
constexpr eng::Point kWheelCentre{250.5f, 265}, kWheelPointer{250.5f, 52}, kWheelClose{462, 42},
    kWheelTitle{250.5f, 482};
constexpr float kWheelCountBelow = 25, kWheelCountW = 120, kWheelCountH = 34;
constexpr double kWheelEffectFps = 10;
constexpr int kWheelEffectFrames = 4;
/// The letters of the sectors 0 to 11 in the result's alphabet.
constexpr std::string_view kWheelLetters = "agidekbfjchl";
// Radians in one degree: speeds and angles are kept in degrees, while the image's rotation is in
// radians.
constexpr double kWheelDegree = std::numbers::pi / 180;
} // namespace

// The price of one spin falls with the size of the package: 2000, 1950, 1900 and 1850.
const std::array<SpinPackage, 4> VongQuayTambaCore::arrPrice = {{
    {"MUA 1", 2000, 1},
    {"MUA 5", 9750, 5},
    {"MUA 10", 19000, 10},
    {"MUA 50", 92500, 50},
}};

// The position in kWheelLetters is the sector, so "d" gives 3. An empty, longer or unknown string
// gives 0, which is also the sector of "a", so the caller cannot tell the two apart.
int VongQuayTambaCore::convertIdVQ1(std::string_view letter) {
    if (letter.size() != 1) return 0;
    const auto at = kWheelLetters.find(letter[0]);
    return at == std::string_view::npos ? 0 : int(at);
}

// Each sector is 30 degrees wide and only its middle 10 count. Sector 3 takes angles between 100
// and 110: 463 is 103 after whole turns are removed and fits, while 820 leaves exactly 100 and
// does not.
bool VongQuayTambaCore::inWindow(double angle, int sector) {
    const double a = std::fmod(angle, 360.0);
    return a > 30.0 * sector + 10 && a < 30.0 * sector + 20;
}

VongQuayTambaCore::VongQuayTambaCore() {
    // The square by which the window centres the core.
    addChild<eng::Quad>(SIZE, SIZE, eng::Color::rgb(0))->setAlpha(0);
    addChild<eng::Image>(getTexture("VQTBBg"));
    vongQuay = addChild<eng::Image>(getTexture("VQTBVongQuay"));
    vongQuay->alignPivot();
    vongQuay->setPosition(kWheelCentre);
    effect_ = addChild<eng::MovieClip>(cardslot::numberedFrames("VQTBEffect", kWheelEffectFrames), kWheelEffectFps);
    effect_->alignPivot();
    effect_->setPosition(kWheelCentre);
    effect_->stop();
    effect_->setTouchable(false);
    auto pointer = addChild<eng::Image>(getTexture("VQTBKim"));
    pointer->alignPivot();
    pointer->setPosition(kWheelPointer);
    pointer->setTouchable(false);
    // The title plate hangs across the rim's foot, over the lights that run there.
    auto title = addChild<eng::Image>(getTexture("VQTBTitle"));
    title->alignPivot();
    title->setPosition(kWheelTitle);
    title->setTouchable(false);

    btnQuay = Widgets::add(*this, Widgets::picture("VQTBBtnQuay"));
    btnQuay->setSkin(eng::ButtonState::Hover, eng::make<eng::Image>(getTexture("VQTBBtnQuayHover")));
    btnQuay->setSkin(eng::ButtonState::Disabled, eng::make<eng::Image>(getTexture("VQTBBtnQuayDisable")));
    // Positions are top left corners here, so half the button's size is taken off to centre it on
    // the wheel.
    btnQuay->setPosition(kWheelCentre.x - btnQuay->width() / 2, kWheelCentre.y - btnQuay->height() / 2);
    btnQuay->onTriggered([this] { _clickQuay(); });
    lbSoLuot = Widgets::add(*this, Widgets::label(24, 0xFFF6C8, eng::Align::Center, kWheelCountW, kWheelCountH, true));
    lbSoLuot->setPosition(kWheelCentre.x - kWheelCountW / 2, kWheelCentre.y + kWheelCountBelow - kWheelCountH / 2);
    // The count lies over the spin button; without this it could take the taps meant for the
    // button.
    lbSoLuot->setTouchable(false);

    btnClose = Widgets::add(*this, Widgets::picture("VQTBBtnClose"));
    btnClose->setPosition(kWheelClose.x - btnClose->width() / 2, kWheelClose.y - btnClose->height() / 2);
    btnClose->onTriggered([this] {
        mainData.playSound("button_click");
        dispatch(CLOSE);
    });
    // The spin packages' place; this window shows none.
    groupButton_ = addChild<eng::Node>();
    onEnterFrame([this](double) { step(); });
    // The same condition as the guard at the top of step(): frames matter only while a spin is
    // running.
    framesWhen([this] { return ktQuay && !ktDungVQ1; });
}

void VongQuayTambaCore::_addToStage() {
    listen(EventGame::getInstall(), EventGame::CHANGE_DATA_SCREEN, &VongQuayTambaCore::onData);
    listen(EventGame::getInstall(), EventGame::CHANGE_INFO_PLAYER, &VongQuayTambaCore::setSoLuot);
    // Shows the current count at once, as it may have changed while the core was off the stage and
    // not listening.
    setSoLuot();
}

void VongQuayTambaCore::_removeFromStage() {
    unlisten(EventGame::getInstall(), EventGame::CHANGE_DATA_SCREEN, &VongQuayTambaCore::onData);
    unlisten(EventGame::getInstall(), EventGame::CHANGE_INFO_PLAYER, &VongQuayTambaCore::setSoLuot);
    cancelTimer(resultTimer_);
    cancelTimer(autoTimer_);
    effect_->stop();
}

void VongQuayTambaCore::setSoLuot() { lbSoLuot->setText(PlayingLogic::format(mainData.player().Wheel2Spin)); }

void VongQuayTambaCore::_clickQuay() {
    // A spin already running ignores further calls, whether from a tap, the auto timer or
    // setAuto().
    if (ktQuay) return;
    mainData.playSound("button_click");
    btnQuay->setEnabled(false);
    cancelTimer(resultTimer_);
    cancelTimer(autoTimer_);
    ktQuay = true;
    speed = START_SPEED;
    // The image and angel must both start from 0, because step() advances them side by side and
    // the stop is judged by angel alone.
    vongQuay->setRotation(0);
    angel = 0;
    // The deceleration for this spin, in degrees per frame for each frame: a draw of 5 gives 0.05.
    plus = double(PlayingLogic::randomNumber(2, 9)) * 0.01;
    ktDungVQ1 = ktKetQua = false;
    effect_->play();
    // Sent last, when the flags are already set, so that an answer or a refusal finds the spin
    // running and its changes are not overwritten by the lines above.
    EventGame::getInstall().PushEvent(EventGame::Wheel2Spin);
}

void VongQuayTambaCore::onData(const eng::Event& event) {
    const eng::JsonView e = event.view();
    const std::string type = e["type"].str();
    if (type == "131") return reset();
    if (type != "Wheel2Result") return;
    // The letter is the second entry of wheelResult. The sector is stored at once but plays no
    // part until the wheel has slowed below 1 degree a frame.
    kqVQ1 = convertIdVQ1(e["data"]["wheelResult"][1].str());
    // A further result before the second is over starts the delay again instead of leaving two
    // timers.
    cancelTimer(resultTimer_);
    resultTimer_ = after(SLOWDOWN_AFTER, [this] {
        resultTimer_ = 0;
        ktKetQua = true;
    });
}

void VongQuayTambaCore::step() {
    if (!ktQuay || ktDungVQ1) return;
    // From 10 degrees a frame, a plus of 0.05 needs about 180 frames to get down to 1.
    if (ktKetQua) speed -= plus;
    vongQuay->setRotation(vongQuay->rotation() + float(speed * kWheelDegree));
    // The sum in degrees is kept without wrapping; inWindow() removes the whole turns.
    angel += speed;
    if (speed >= 1) return;
    if (inWindow(angel, kqVQ1)) return endSpin();
    // Holds the wheel at a crawl: the next frame takes plus off again, so with 0.05 it moves 0.95
    // degrees. Such steps are far smaller than the 10 degree window, so the wheel cannot jump over
    // it and stops within about one more turn.
    speed = 1;
}

void VongQuayTambaCore::endSpin() {
    ktDungVQ1 = true;
    ktQuay = false;
    btnQuay->setEnabled(true);
    effect_->stop();
    if (ktAuto) autoTimer_ = after(AUTO_AFTER, [this] { _clickQuay(); });
}

// Also ends auto mode, so a refused spin is not followed by another attempt a second later.
void VongQuayTambaCore::reset() {
    cancelTimer(resultTimer_);
    cancelTimer(autoTimer_);
    vongQuay->setRotation(0);
    angel = 0;
    effect_->stop();
    ktQuay = ktKetQua = ktDungVQ1 = false;
    ktAuto = false;
    btnQuay->setEnabled(true);
}

void VongQuayTambaCore::setAuto(bool on) {
    ktAuto = on;
    // During a running spin this call does nothing; endSpin() then sees ktAuto and times the next
    // spin.
    if (on) _clickQuay();
}

void VongQuayTambaCore::_clickPrice(const VongQuayTambaButton& button) {
    // The confirm callback runs later and reads the package from this member, not from the button.
    // Confirming the ten spin package pushes nSpin 10.
    dataPackage_ = button.getData();
    const std::string text = ControllLanguage::fill(ControllLanguage::getInstall().getData("2"),
                                                    {eng::JsonView(dataPackage_)["title"].str()});
    ControllDialog::getInstall().addDialogConfirm(text,
                                                  [this] {
                                                      EventGame::getInstall().PushEvent(
                                                          EventGame::exchange_wheel2_spin,
                                                          {{"nSpin", eng::JsonView(dataPackage_)["nSpin"].i64()}});
                                                  },
                                                  {});
}

} // namespace game
