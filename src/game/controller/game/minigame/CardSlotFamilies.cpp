/*
 * Describes three card slots as data: each accessor returns one constant record of bus events,
 * request builders, call ids and push name, which the slot controller reads instead of branching
 * per game. A record is a local static, built on the first call and alive until the program ends.
 * The stake helper uses the same record to find a game's entry in the server's lists.
 */
#include "game/controller/game/minigame/CardSlotFamilies.h"

#include "game/controller/event/EventGame.h"
#include "game/controller/server/sendDataServer/SlotRequests.h"

namespace game {

const std::vector<std::int64_t> CardSlotFamilies::defaultStakes = {100, 1000, 10000};

std::vector<std::int64_t> CardSlotFamilies::stakesOf(const SlotFamily& family, eng::JsonView lists) {
    std::vector<std::int64_t> stakes;
    // Tested before the lookup, because an empty key names no list.
    if (family.stakeListKey.empty()) return defaultStakes;
    // Order and duplicates stay, only entries of 0 or below drop out: 0, 500, 1000 gives 500,
    // 1000.
    lists[family.stakeListKey].forEach([&](eng::JsonView v) {
        if (v.i64() > 0) stakes.push_back(v.i64());
    });
    // A list of just 0 and -5 leaves nothing, so the result is 100, 1000, 10000 and never empty.
    return stakes.empty() ? defaultStakes : stakes;
}

const SlotFamily& CardSlotFamilies::bacay() {
    // The null linesRequest makes ControllSlot20::stakeAnswered skip the line request, and
    // wrapResult makes forwardResult send the push data as {data: ...}.
    static const SlotFamily family{
        .serverCode = "slotbacay",
        .stakeEvent = EventGame::SlotBacayChooseMoneyPerLine,
        .spinEvent = EventGame::SlotBacaySpin,
        .stakeRequest = &SendSlotBacayChooseMoneyPerLine::begin,
        .linesRequest = nullptr,
        .spinRequest = &SendSlotBacaySpin::begin,
        .stakeCallId = "98",
        .spinCallId = "97",
        .resultPush = "SlotbacayResult",
        .stakeListKey = "slotbacay",
        .jackpotPrefix = "SLOTBACAY_JACKPOT_CODE_",
        .tierSuffixes = {"100", "1000", "10000"},
        .topType = 1,
        .historyType = 3,
        .helpPicture = "SlotBaCayHelp",
        .wrapResult = true,
    };
    return family;
}

const SlotFamily& CardSlotFamilies::poker() {
    static const SlotFamily family{
        .serverCode = "slotpoker",
        .stakeEvent = EventGame::SlotPokerChooseMoneyPerLine,
        .spinEvent = EventGame::SlotPokerSpin,
        .stakeRequest = &SendSlotPokerChooseMoneyPerLine::begin,
        .linesRequest = nullptr,
        .spinRequest = &SendSlotPokerSpin::begin,
        .stakeCallId = "100",
        .spinCallId = "99",
        .resultPush = "SlotpokerResult",
        .stakeListKey = "slotpoker",
        .jackpotPrefix = "SLOTPOKER_JACKPOT_CODE_",
        .tierSuffixes = {"100", "1000", "10000"},
        .topType = 2,
        .historyType = 4,
        .helpPicture = "SlotPokerHelp",
        .wrapResult = true,
    };
    return family;
}

const SlotFamily& CardSlotFamilies::slotxxx() {
    // wrapResult is not named here, so it keeps the default that SlotFamily gives it.
    static const SlotFamily family{
        .serverCode = "slotxxx",
        .stakeEvent = EventGame::SlotX2ChooseMoneyPerLine,
        .spinEvent = EventGame::SlotX2Spin,
        .stakeRequest = &SendSlotxxxChooseMoneyPerLine::begin,
        .linesRequest = nullptr,
        .spinRequest = &SendSlotxxxSpin::begin,
        .stakeCallId = "113",
        .spinCallId = "114",
        .resultPush = "SlotxxxUpdateMatchStatus",
        // The X2 slot plays its fixed stakes whatever the server's lists hold.
        .stakeListKey = {},
        .jackpotPrefix = "SLOTXXX_JACKPOT_CODE_",
        .tierSuffixes = {"100", "1000", "10000"},
        .topType = 5,
        .historyType = 5,
        .helpPicture = {},
    };
    return family;
}

} // namespace game
