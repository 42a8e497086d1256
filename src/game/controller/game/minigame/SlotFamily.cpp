#include "game/controller/game/minigame/SlotFamily.h"

#include "game/controller/event/EventGame.h"
#include "game/controller/server/sendDataServer/SlotRequests.h"

namespace game {

const SlotFamily& SlotFamily::slot2() {
    static const SlotFamily family{
        .serverCode = "slot2",
        .stakeEvent = EventGame::HKChooseMoneyPerLine,
        .spinEvent = EventGame::HKSpin,
        .stakeRequest = &SendSlot2ChooseMoneyPerLine::begin,
        .linesRequest = &SendSlot2ChooseNumberOfPaylines::begin,
        .spinRequest = &SendSlot2Spin::begin,
        .stakeCallId = "91",
        .spinCallId = "94",
        .resultPush = "SlotResult",
        .stakeListKey = "slot2",
        .jackpotPrefix = "SLOT_JACKPOT_CODE_",
        .tierSuffixes = {"100", "1000", "10000"},
        .topType = 6,
        .historyType = 7,
        .helpPicture = "DOVHelp",
    };
    return family;
}

const SlotFamily& SlotFamily::z23() {
    static const SlotFamily family{
        .serverCode = "slotbongda",
        .stakeEvent = EventGame::Z23ChooseMoneyPerLine,
        .spinEvent = EventGame::Z23Spin,
        .stakeRequest = &SendSlotZ23ChooseMoneyPerLine::begin,
        .linesRequest = &SendSlotZ23ChooseNumberOfPaylines::begin,
        .spinRequest = &SendSlotbongdaSpin::begin,
        .stakeCallId = "154",
        .spinCallId = "151",
        .resultPush = "SlotResult",
        .stakeListKey = {},
        .jackpotPrefix = "SLOTBONGDA_JACKPOT_CODE_",
        .tierSuffixes = {"100", "1000", "10000"},
        .topType = 11,
        .historyType = 10,
        .helpPicture = "DOVHelp",
    };
    return family;
}

} // namespace game
