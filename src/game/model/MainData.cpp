/*
 * Holds the session state that screens share and tells them of changes through EventGame. Setters
 * that announce a change store the new value first and push the event second, so a listener that
 * reads back sees the new value. Two countdowns, one for the free wheel spin and one for
 * ZuzaveZariv, tick once a second on the engine clock. Sound playback and a few derived answers,
 * such as the API address, sit beside them.
 */
#include "game/model/MainData.h"

#include "engine/assets/AssetManager.h"
#include "game/controller/event/EventGame.h"
#include "game/log/Console.h"
#include "game/model/DynamicLinkDataObject.h"
#include "game/model/Settings.h"

namespace game {

namespace {

constexpr eng::Millis kCountdownTick = 1000;

eng::Clock& clock() { return eng::Context::current().clock(); }

} // namespace

MainData::MainData() {
    const Settings& settings = Settings::getInstall();
    domain = settings.assetHost;
    linkConfig = settings.linkConfig;
    pubkey = settings.pubkey;
    FB_APP_ID = settings.fbAppId;
    appIdPush = settings.appIdPush;
    senderPush = settings.senderPush;
    // Stand-ins until the bank list of the HTTP API replaces them at start.
    objBankName = {{"BIDV", "4e1f5a0b2c001"},        {"DongABank", "4e1f5a0b2c002"},   {"SacomBank", "4e1f5a0b2c003"},
                   {"TechComBank", "4e1f5a0b2c004"}, {"VietComBank", "4e1f5a0b2c005"}, {"VietinBank", "4e1f5a0b2c006"}};
    objPriceZuzaveZariv = eng::Json::object();
    // Each price is 300 times its stake: 25 gives 7500 and 10000 gives 3000000.
    for (int stake : {25, 50, 100, 250, 500, 1000, 2500, 5000, 10000})
        objPriceZuzaveZariv[std::to_string(stake)] = std::int64_t(stake) * 300;
}

MainData::~MainData() = default;

void MainData::setPlayer(Player player) {
    player_ = std::move(player);
    EventGame::getInstall().PushEvent(EventGame::CHANGE_INFO_PLAYER);
}

// Switching on also stores the lasting mark that isDeepLink reads; switching off leaves that mark
// in place.
void MainData::setIsCardPayOn(bool on) {
    isCardPayOn_ = on;
    if (on) DynamicLinkDataObject::getInstall().autoLink();
}

void MainData::setRemainingDurationToGetFreeSpinInseconds(int seconds) {
    Console::debug("remainingDurationToGetFreeSpinInseconds");
    freeSpin_ = seconds;
    EventGame::getInstall().PushEvent(EventGame::TIMER_FREE_WHEEL);
    // A new value while the timer runs only resets the count; a second timer would make it fall
    // twice as fast.
    if (!clock().isPending(freeSpinTimer_))
        freeSpinTimer_ = clock().every(*this, kCountdownTick, [this] { tickFreeSpin(); });
}

void MainData::tickFreeSpin() {
    if (!ktLogin) {
        // Once ktLogin is off the countdown stops without an event and keeps its last value.
        clock().cancel(freeSpinTimer_);
        return;
    }
    // Nothing is left to count at 0 or below; the least whole number has no number below it.
    if (freeSpin_ <= 0) {
        freeSpin_ = 0;
        clock().cancel(freeSpinTimer_);
    } else {
        --freeSpin_;
    }
    EventGame::getInstall().PushEvent(EventGame::TIMER_FREE_WHEEL);
}

void MainData::setRemainingZuzaveZariv(double seconds) {
    phoenix_ = seconds;
    EventGame::getInstall().PushEvent(EventGame::TIMER_REMAINING_ZUZAVEZARIV);
    if (!clock().isPending(phoenixTimer_))
        phoenixTimer_ = clock().every(*this, kCountdownTick, [this] { tickPhoenix(); });
}

void MainData::tickPhoenix() {
    phoenix_ -= 1;
    // The timer is dropped only when the count falls below 0: 1.5 goes to 0.5, then to -0.5, which
    // is stored as 0.
    if (phoenix_ < 0) {
        phoenix_ = 0;
        clock().cancel(phoenixTimer_);
    }
    EventGame::getInstall().PushEvent(EventGame::TIMER_REMAINING_ZUZAVEZARIV);
}

void MainData::setMouseUp(bool up) {
    mouseUp_ = up;
    EventGame::getInstall().PushEvent(up ? EventGame::MOUSE_UP : EventGame::MOUSE_DOWN);
}

void MainData::playSound(const std::string& name) {
    // The text "0" means that sounds play; any other value mutes these effects.
    if (ktPlaySound != "0" || !assets) return;
    if (auto sound = assets->getSound(name)) sound->play(float(volume_));
}

void MainData::playSoundBg(const std::string& name) {
    // The old loop has to be stopped before background_ is overwritten, since its handle here
    // would be lost.
    stopSoundBg();
    if (!assets) return;
    background_ = assets->getSound(name);
    if (background_) background_->playLoop(float(volume_));
}

void MainData::stopSoundBg() {
    if (background_ && background_->audio()) background_->audio()->stopLoop();
    background_.reset();
}

void MainData::setVolumn(double volume) {
    volume_ = volume;
    if (background_ && background_->audio()) background_->audio()->setLoopVolume(float(volume));
}

void MainData::setArrEvent(std::vector<DataEvent> events) {
    arrEvent = std::move(events);
    EventGame::getInstall().sendData("138");
}

std::string MainData::getIP() const {
    const Settings& settings = Settings::getInstall();
    return (isTest ? settings.apiTestHost : settings.apiProductionHost) + ":" + std::to_string(settings.apiPort);
}

bool MainData::getShow() const {
    // The order matters: web and desktop give true even when upStore is set; elsewhere upStore
    // wins, and without it both login and card payment are needed.
    if (flatform == "web" || flatform == "desktop") return true;
    if (upStore) return false;
    return ktLogin && isCardPayOn_;
}

} // namespace game
