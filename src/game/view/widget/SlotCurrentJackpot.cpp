#include "game/view/widget/SlotCurrentJackpot.h"

#include "engine/core/Context.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/model/MainData.h"

namespace game {

namespace {
constexpr eng::Millis kStep = 100;
}

SlotCurrentJackpot::SlotCurrentJackpot(eng::Label& txt) : txt_(&txt), ktLabel_(true) { start(); }
SlotCurrentJackpot::SlotCurrentJackpot(eng::Button& btn) : btn_(&btn), ktLabel_(false) { start(); }

SlotCurrentJackpot::~SlotCurrentJackpot() { clearTimer(); }

void SlotCurrentJackpot::start() {
    show();
    timer_ = eng::Context::current().clock().every(*this, kStep, [this] { tick(); });
    EventGame::getInstall().addListener(*this, EventGame::CHANG_JACKPOT_GAME, [this](const eng::Event&) { reAim(); });
}

void SlotCurrentJackpot::setCode(const std::string& code) {
    code_ = code;
    reAim();
}

void SlotCurrentJackpot::clearTimer() {
    if (stopped_) return;
    stopped_ = true;
    eng::Context::current().clock().cancel(timer_);
    EventGame::getInstall().removeListeners(*this);
}

void SlotCurrentJackpot::reAim() {
    if (stopped_) return;
    const eng::JsonView results = eng::JsonView(MainData::getInstall().objJackPot)["results"];
    bool found = false;
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (results[i]["code"].str() != code_) continue;
        found = true;
        total_ = results[i]["value"].num();
        if (current_ > total_) current_ = 0;
        spaceCall_ = (total_ - current_) / kTotalCal;
    }
    if (found) show();
}

void SlotCurrentJackpot::tick() {
    if (stopped_ || current_ >= total_) return;
    current_ = std::min(current_ + spaceCall_, total_);
    show();
}

void SlotCurrentJackpot::show() {
    const std::string text = PlayingLogic::format(current_);
    if (ktLabel_) {
        if (auto* label = txt_.get()) label->setText(text);
    } else if (auto* button = btn_.get()) {
        button->setText(text);
    }
}

} // namespace game
