// The 20-line slot games that answer a spin with one "SlotResult": "slot2", played by the Vu Va Dar and
// Vad Arav screens, and Z23's "slotbongda".
#include "SlotGame.h"

namespace standin::slots::slot2 {

namespace {

constexpr std::array<Game, 2> kGames = {{
    {"slot2", "SlotChooseMoneyPerLine", "SlotChoosePaylines", "SlotSpin", "SlotGetHistory", "SlotHistory",
     "SLOT_JACKPOT_CODE_", "slot2"},
    {"slotbongda", "SlotbongdaChooseMoneyPerLine", "SlotbongdaChoosePaylines", "SlotbongdaSpin", "SlotbongdaGetHistory",
     "SlotbongdaGetHistory", "SLOTBONGDA_JACKPOT_CODE_", ""},
}};

const RegisterGame kSlot2(kGames[0].code, [](Standin& s) { return std::make_unique<SlotGame>(s, kGames[0]); });
const RegisterGame kSlotBongda(kGames[1].code, [](Standin& s) { return std::make_unique<SlotGame>(s, kGames[1]); });

} // namespace

} // namespace standin::slots::slot2
