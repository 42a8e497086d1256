#include "game/view/widget/SlotCurrentJackpot.h"

#include "engine/core/Context.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/model/MainData.h"

#include <algorithm>

namespace game {

namespace {
constexpr eng::Millis kTickMs = 100;
}

SlotCurrentJackpot::SlotCurrentJackpot(eng::Label& txt, int steps)
    : txt_(&txt), ktLabel_(true), totalCal(std::max(1, steps)) {
    begin();
}

SlotCurrentJackpot::SlotCurrentJackpot(eng::Button& btn) : btn_(&btn), ktLabel_(false) { begin(); }

void SlotCurrentJackpot::begin() {
    show();
    eng::Context::current().clock().every(*this, kTickMs, [this] { tick(); });
    EventGame::getInstall().addListener(*this, EventGame::CHANG_JACKPOT_GAME, [this](const eng::Event&) { aim(); });
}

void SlotCurrentJackpot::setCode(const std::string& code) {
    code_ = code;
    aim();
}

void SlotCurrentJackpot::clearTimer() {
    cancelOwned();
    txt_ = {};
    btn_ = {};
}

void SlotCurrentJackpot::aim() {
    eng::JsonView results = eng::JsonView(MainData::getInstall().objJackPot)["results"];
    results.forEach([this](eng::JsonView entry) {
        if (entry["code"].str() != code_ || code_.empty()) return;
        totalJackpotMoney_ = entry["value"].num();
        if (currentJackpotMoney_ > totalJackpotMoney_) currentJackpotMoney_ = 0;
        spaceCall_ = (totalJackpotMoney_ - currentJackpotMoney_) / totalCal;
        show();
    });
}

void SlotCurrentJackpot::tick() {
    if (currentJackpotMoney_ >= totalJackpotMoney_) return;
    currentJackpotMoney_ = std::min(currentJackpotMoney_ + spaceCall_, totalJackpotMoney_);
    show();
}

void SlotCurrentJackpot::show() {
    const std::string text = PlayingLogic::format(currentJackpotMoney_);
    if (ktLabel_) {
        if (auto* label = txt_.get()) label->setText(text);
    } else if (auto* button = btn_.get()) {
        if (auto* label = dynamic_cast<eng::Label*>(button->label())) label->setText(text);
    }
}

} // namespace game
