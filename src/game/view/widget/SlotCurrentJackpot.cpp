#include "game/view/widget/SlotCurrentJackpot.h"

#include "engine/core/Context.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/model/MainData.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace game {

namespace {
constexpr eng::Millis kTickMs = 100;
}

eng::Millis phaseOf(eng::Millis at) { return ((at % kTickMs) + kTickMs) % kTickMs; }

/// The counters' ticks: one repeating timer for each phase of the 100 ms period at which counters
/// were made, so that each counter still ticks every 100 ms from its own making, and a timer that no
/// counter needs any more goes. A counter that has reached its value leaves until it has more to
/// count, so that a still screen's counters wake nothing.
class JackpotTicks final : public eng::Owner {
public:
    /// Makes `counter` one of these ticks' counters, not yet ticking.
    void adopt(SlotCurrentJackpot& counter) {
        counter.ticks_ = this;
        counter.ticking_ = alive_;
        counter.made_ = clock_.now();
    }
    void join(SlotCurrentJackpot& counter) {
        const eng::Millis phase = phaseOf(counter.made_);
        Group& group = groups_[phase];
        group.members.push_back({&counter, counter.made_});
        if (group.timer) return;
        // On its phase: at once for a counter made now, else at the next tick of its beat.
        if (const eng::Millis wait = phaseOf(phase - clock_.now()); wait == 0) {
            group.timer = clock_.every(*this, kTickMs, [this, phase] { tick(phase); });
        } else {
            group.timer = clock_.after(*this, wait, [this, phase] {
                auto it = groups_.find(phase);
                if (it == groups_.end()) return;
                it->second.timer = clock_.every(*this, kTickMs, [this, phase] { tick(phase); });
                tick(phase);
            });
        }
    }
    [[nodiscard]] bool empty() const { return groups_.empty(); }
    void leave(SlotCurrentJackpot& counter) {
        for (auto it = groups_.begin(); it != groups_.end(); ++it) {
            auto& members = it->second.members;
            const auto before = members.size();
            std::erase_if(members, [&counter](const Member& m) { return m.counter == &counter; });
            if (members.size() == before) continue;
            if (members.empty()) {
                clock_.cancel(it->second.timer);
                groups_.erase(it);
            }
            return;
        }
    }

private:
    struct Member {
        SlotCurrentJackpot* counter;
        eng::Millis since;
    };
    struct Group {
        eng::TimerId timer = 0;
        std::vector<Member> members;
    };

    void tick(eng::Millis phase) {
        auto it = groups_.find(phase);
        if (it == groups_.end()) return;
        const eng::Millis now = clock_.now();
        // A copy, since a counter's tick may end another; each is looked for again before it ticks.
        const std::vector<Member> members = it->second.members;
        for (const Member& m : members) {
            if (now - m.since < kTickMs || !isMember(phase, m.counter)) continue;
            m.counter->tick();
        }
    }
    bool isMember(eng::Millis phase, const SlotCurrentJackpot* counter) const {
        auto it = groups_.find(phase);
        return it != groups_.end() && std::any_of(it->second.members.begin(), it->second.members.end(),
                                                  [counter](const Member& m) { return m.counter == counter; });
    }

    eng::Clock& clock_ = eng::Context::current().clock();
    std::map<eng::Millis, Group> groups_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

SlotCurrentJackpot::SlotCurrentJackpot(eng::Label& txt, int steps)
    : txt_(&txt), ktLabel_(true), totalCal(std::max(1, steps)) {
    begin();
}

SlotCurrentJackpot::SlotCurrentJackpot(eng::Button& btn) : btn_(&btn), ktLabel_(false) { begin(); }

SlotCurrentJackpot::~SlotCurrentJackpot() { stopTicking(); }

void SlotCurrentJackpot::begin() {
    show();
    eng::Context::current().instance<JackpotTicks>().adopt(*this);
    EventGame::getInstall().addListener(*this, EventGame::CHANG_JACKPOT_GAME, [this](const eng::Event&) { aim(); });
}

void SlotCurrentJackpot::stopTicking() {
    rest();
    ticking_.reset();
    ticks_ = nullptr;
}

void SlotCurrentJackpot::wake() {
    if (joined_ || ticking_.expired()) return;
    joined_ = true;
    ticks_->join(*this);
}

void SlotCurrentJackpot::rest() {
    if (!joined_) return;
    joined_ = false;
    if (!ticking_.expired()) ticks_->leave(*this);
}

bool SlotCurrentJackpot::counting() { return !eng::Context::current().instance<JackpotTicks>().empty(); }

void SlotCurrentJackpot::setCode(const std::string& code) {
    code_ = code;
    aim();
}

void SlotCurrentJackpot::clearTimer() {
    stopTicking();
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
        if (currentJackpotMoney_ < totalJackpotMoney_) wake();
    });
}

void SlotCurrentJackpot::tick() {
    if (currentJackpotMoney_ < totalJackpotMoney_) {
        currentJackpotMoney_ = std::min(currentJackpotMoney_ + spaceCall_, totalJackpotMoney_);
        show();
    }
    if (currentJackpotMoney_ >= totalJackpotMoney_) rest();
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
