/*
 * Builds the JSON text of the bets and host choices of three table games and leaves sending to the
 * caller. Each `begin` keeps no state and passes a wire method, its fixed call id and its members
 * to `request`. Where `roomContext()` is used, the current room is read at the moment of the call,
 * so build the request while that room is still the current one. Without a room the text is still
 * built, with empty codes and a `room_id` of 0.
 */
#pragma once

#include "game/controller/server/sendDataServer/Request.h"

namespace game {

// Requests of the banker tables: Xóc Đĩa and Ba Cây carry the room, Dragon Tiger has none.

struct SendXocdia2AddBet {
    static std::string begin(std::string_view door, Number amount) {
        return request("Xocdia2AddBet", "75", roomContext(), {{"betSelection", door}, {"moneyValue", amount}});
    }
};

struct SendXocdia2AcceptBet {
    static std::string begin(std::string_view door, Number ratio) {
        return request("Xocdia2AcceptBet", "76", roomContext(), {{"betSelection", door}, {"ratio", ratio}});
    }
};

struct SendXocdia2BecomeHost {
    static std::string begin() { return request("Xocdia2BecomeHost", "77", roomContext()); }
};

struct SendBacay2MandatoryBet {
    static std::string begin(Number amount) {
        return request("bacay2_mandatory_bet", "63", roomContext(), {{"moneyValue", amount}});
    }
};

struct SendBacay2JoinGroupBet {
    static std::string begin() { return request("bacay2_join_group_bet", "65", roomContext()); }
};

struct SendBacay2BestHandBecomeOwner {
    static std::string begin(bool choice) {
        return request("bacay2_best_hand_become_owner", "66", roomContext(), {{"choice", choice}});
    }
};

struct SendBacay2JoinPairBet {
    // Both arguments may also come as text, since `Number` reads it: "1024" goes out as 1024, ""
    // as 0 and "abc" as null.
    static std::string begin(Number opponent, Number amount) {
        return request("bacay2_join_pair_bet", "68", roomContext(), {{"enemyId", opponent}, {"moneyValue", amount}});
    }
};

struct SendBacay2JoinAllPairBet {
    static std::string begin(Number amount) {
        return request("bacay2_join_all_pair_bet", "69", roomContext(), {{"moneyValue", amount}});
    }
};

struct SendBacay2GetAllPairBet {
    static std::string begin() { return request("bacay2_get_all_pair_bet", "70", roomContext()); }
};

struct SendDragontigerGetCurrentMatch {
    static std::string begin() { return request("DragontigerGetCurrentMatch", "182"); }
};

struct SendDragontigerSendMove {
    // The keys differ from the Xocdia2 bet (`Choice` and `BetValue`, capitals included), so the
    // member lists cannot be shared.
    static std::string begin(std::string_view area, Number amount) {
        return request("DragontigerSendMove", "183", {{"Choice", area}, {"BetValue", amount}});
    }
};

} // namespace game
