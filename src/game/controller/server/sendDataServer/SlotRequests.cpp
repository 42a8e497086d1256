/*
 * Turns the name of a history method into a request by looking it up in a fixed table of
 * identifiers and game codes: SlotbongdaGetHistory goes out with "152" and slotbongda.
 */
#include "game/controller/server/sendDataServer/SlotRequests.h"

#include <array>

namespace game {

std::string SendSlotGetHistory::begin(std::string_view method) {
    struct Game {
        std::string_view method, callId, gamecode;
    };
    static constexpr std::array<Game, 8> kGames = {{
        {SlotBaCayGetHistory, "107", "slot2"},
        {SlotPokerGetHistory, "108", "slot2"},
        {SlotGetHistory, "109", "slot2"},
        {SlotXXXGetHistory, "119", "slot2"},
        {"Wheel2Spin", "132", "slot2"},
        {SlotZ23GetHistory, "152", "slotbongda"},
        {SlotZUVUZGetHistory, "155", "slotax1to5"},
        {SlotPHGetHistory, "165", "slotacp"},
    }};
    for (const Game& g : kGames)
        if (g.method == method) return request(method, g.callId, {{"gamecode", g.gamecode}});
    // An unlisted name is not refused; it is sent as given, under the game code slot2.
    return request(method, "", {{"gamecode", "slot2"}});
}

} // namespace game
