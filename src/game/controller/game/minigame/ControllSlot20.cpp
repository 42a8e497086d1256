/*
 * Runs the stake and spin protocol of one slot game, with all names, ids and request builders
 * taken from family_. A spin goes out only when book_ holds the stake in shown_; otherwise it
 * waits, and the stake's answer sends or drops it. spinWaiting_ marks a spin held back for a
 * stake, spinSent_ one whose result is due. A spin that can't go on is announced as SPIN_DROPPED.
 */
#include "game/controller/game/minigame/ControllSlot20.h"

#include "game/controller/event/EventGame.h"
#include "game/controller/logic/SlotRules.h"
#include "game/controller/server/ClientToServer.h"

namespace game {

ControllSlot20::ControllSlot20(const SlotFamily& family) : family_(family) { setVisible(false); }

void ControllSlot20::_addToStage() {
    addEventServer();
    auto& bus = EventGame::getInstall();
    listen(bus, family_.stakeEvent, &ControllSlot20::chooseMoneyPerLine);
    listen(bus, family_.spinEvent, &ControllSlot20::spinHK);
    listen(clientToServer, ClientToServer::CLOSED, &ControllSlot20::linkClosed);
}

void ControllSlot20::_removeFromStage() {
    removeEventServer();
    auto& bus = EventGame::getInstall();
    unlisten(bus, family_.stakeEvent, &ControllSlot20::chooseMoneyPerLine);
    unlisten(bus, family_.spinEvent, &ControllSlot20::spinHK);
    unlisten(clientToServer, ClientToServer::CLOSED, &ControllSlot20::linkClosed);
    book_.clear();
    // Cleared without SPIN_DROPPED, unlike in linkClosed.
    spinWaiting_ = spinSent_ = false;
}

void ControllSlot20::chooseMoneyPerLine(const eng::Event& event) {
    const std::int64_t money = event.view()["money"].i64();
    if (money <= 0) return;
    shown_ = money;
    sendStake(money);
}

void ControllSlot20::linkClosed() {
    // The server forgets the stake with the link, and a spin on its way gets no result.
    book_.clear();
    // shown_ is kept, so a later spin can send that stake again.
    if (spinSent_ || spinWaiting_) dropSpin();
}

void ControllSlot20::sendStake(std::int64_t stake) {
    book_.sent(stake);
    clientToServer.senData(family_.stakeRequest(stake));
}

void ControllSlot20::spinHK(const eng::Event&) {
    if (!clientToServer.isConnect()) return dropSpin();
    if (book_.holds(shown_)) return sendSpin();
    spinWaiting_ = true;
    // While an earlier stake is unanswered no second one is sent; the spin waits for that answer.
    if (!book_.waiting() && shown_ > 0) sendStake(shown_);
    // With no stake chosen there is no answer to wait for, so the spin is dropped at once.
    if (shown_ <= 0) dropSpin();
}

void ControllSlot20::sendSpin() {
    spinWaiting_ = false;
    spinSent_ = true;
    clientToServer.senData(family_.spinRequest());
}

void ControllSlot20::dropSpin() {
    spinWaiting_ = spinSent_ = false;
    EventGame::getInstall().sendData(SlotFamilyEvents::SPIN_DROPPED, {{"game", family_.serverCode}});
}

void ControllSlot20::stakeAnswered(bool accepted) {
    if (auto restored = book_.answered(accepted)) {
        // Set before the check at the end: if a refused 1000 is restored to 100, the waiting spin
        // is judged against 100.
        shown_ = *restored;
        EventGame::getInstall().sendData(SlotFamilyEvents::STAKE_RESTORED,
                                         {{"money", *restored}, {"game", family_.serverCode}});
    }
    if (accepted && family_.linesRequest) {
        std::vector<int> lines;
        // Selects every line, numbered from 0 to LINES - 1.
        for (int i = 0; i < SlotRules::LINES; ++i) lines.push_back(i);
        clientToServer.senData(family_.linesRequest(lines));
    }
    // With another stake still unanswered the spin goes on waiting, and the last answer decides.
    if (!spinWaiting_ || book_.waiting()) return;
    if (book_.holds(shown_))
        sendSpin();
    else
        dropSpin();
}

void ControllSlot20::_getData(const eng::Event& event) {
    eng::JsonView message = event.view();
    if (message.has("method")) {
        const std::string method = message["method"].str();
        if (method != family_.resultPush) return onPush(method, message["data"]);
        // The result is in, so a later link loss or failed reply must not drop this spin.
        spinSent_ = false;
        forwardResult(message["data"]);
        return;
    }
    const std::string callId = message["callId"].str();
    const bool ok = message["success"].boolean();
    if (callId == family_.stakeCallId) return stakeAnswered(ok);
    if (callId == family_.spinCallId) {
        // A success is ignored because the result comes as a push; without spinSent_, a failure
        // after linkClosed would announce the drop twice.
        if (!ok && spinSent_) dropSpin();
        return;
    }
    onReply(callId, ok, message["data"]);
}

void ControllSlot20::forwardResult(eng::JsonView data) {
    EventGame::getInstall().sendData(family_.resultPush,
                                     family_.wrapResult ? eng::Json{{"data", data.raw()}} : data.raw());
}

} // namespace game
