/*
 * Builds the request texts for spins, stakes, paylines, histories and wheel rewards, as stateless
 * structs whose static begin() hands a method name, an identifier and any fields to request and
 * returns a string. No choice is remembered here: stake, lines and spin are separate requests, and
 * a spin carries neither of the other two. A method name and its identifier belong together and
 * must change together. Stakes and line indexes are passed on as given, so the caller keeps them
 * in range.
 */
#pragma once

#include "game/controller/server/sendDataServer/Request.h"

namespace game {

// Requests of the slot machines, the mini slots, the wheel and the jackpot list over the socket.

/// Line indexes as the choose-paylines requests send them.
inline eng::Json lineList(const std::vector<int>& lines) {
    // Starting from an array keeps an empty selection as [] rather than null. Order and duplicates
    // are kept, so {2, 0, 2} becomes [2,0,2].
    eng::Json j = eng::Json::array();
    for (int line : lines) j.push_back(line);
    return j;
}

struct SendSlot2ChooseMoneyPerLine {
    static std::string begin(Number stake) {
        return request("SlotChooseMoneyPerLine", "91", fixedGame("slot2"), {{"moneyPerLine", stake}});
    }
};

// The lines go out as a list of indexes, not as a count: {0, 1, 2} is sent as [0,1,2], not as 3.
// The key paylineIndexs is spelled the same way in the other payline requests.
struct SendSlot2ChooseNumberOfPaylines {
    static std::string begin(const std::vector<int>& lines) {
        return request("SlotChoosePaylines", "92", fixedGame("slot2"), {{"paylineIndexs", lineList(lines)}});
    }
};

struct SendSlot2Spin {
    static std::string begin() { return request("SlotSpin", "94", fixedGame("slot2")); }
};

struct SendSlotBacaySpin {
    static std::string begin() { return request("SlotbacaySpin", "97", fixedGame("slotbacay")); }
};

struct SendSlotBacayChooseMoneyPerLine {
    static std::string begin(Number stake) {
        return request("SlotbacayChooseMoneyPerLine", "98", fixedGame("slotbacay"), {{"moneyPerLine", stake}});
    }
};

struct SendSlotPokerSpin {
    static std::string begin() { return request("SlotpokerSpin", "99", fixedGame("slotpoker")); }
};

struct SendSlotPokerChooseMoneyPerLine {
    static std::string begin(Number stake) {
        return request("SlotpokerChooseMoneyPerLine", "100", fixedGame("slotpoker"), {{"moneyPerLine", stake}});
    }
};

// Unlike the other stake requests here, this one passes no fixedGame, so only the method name and
// the identifier tell which game is meant.
struct SendSlotxxxChooseMoneyPerLine {
    static std::string begin(Number stake) {
        return request("SlotxxxChooseMoneyPerLine", "113", {{"moneyPerLine", stake}});
    }
};

struct SendSlotxxxSpin {
    static std::string begin() { return request("SlotxxxSpin", "114"); }
};

struct SendSlotxxxGetMatchInfo {
    static std::string begin() { return request("SlotxxxGetMatchInfo", "115"); }
};

struct SendSlotxxxStopPlaying {
    static std::string begin() { return request("SlotxxxStopPlaying", "116"); }
};

struct SendSlotxxxSelectSmall {
    static std::string begin() { return request("SlotxxxSelectSmall", "117"); }
};

struct SendSlotxxxSelectBig {
    static std::string begin() { return request("SlotxxxSelectBig", "118"); }
};

struct SendSlotax1to5ChooseMoneyPerLine {
    static std::string begin(Number stake) {
        return request("Slotax1to5ChooseMoneyPerLine", "144", fixedGame("slotax1to5"), {{"moneyPerLine", stake}});
    }
};

struct SendSlotax1to5Spin {
    static std::string begin() { return request("Slotax1to5Spin", "145", fixedGame("slotax1to5")); }
};

struct SendSlotax1to5ChoosePaylines {
    static std::string begin(const std::vector<int>& lines) {
        return request("Slotax1to5ChoosePaylines", "146", fixedGame("slotax1to5"),
                       {{"paylineIndexs", lineList(lines)}});
    }
};

struct SendSlotax1to5Choose {
    static std::string begin() { return request("Slotax1to5Choose", "147", fixedGame("slotax1to5")); }
};

struct SendSlotbongdaSpin {
    static std::string begin() { return request("SlotbongdaSpin", "151", fixedGame("slotbongda")); }
};

// On the wire this game is slotbongda, in the method name as well as the game code; look for that
// name when tracing a message.
struct SendSlotZ23ChooseNumberOfPaylines {
    static std::string begin(const std::vector<int>& lines) {
        return request("SlotbongdaChoosePaylines", "153", fixedGame("slotbongda"),
                       {{"paylineIndexs", lineList(lines)}});
    }
};

struct SendSlotZ23ChooseMoneyPerLine {
    static std::string begin(Number stake) {
        return request("SlotbongdaChooseMoneyPerLine", "154", fixedGame("slotbongda"), {{"moneyPerLine", stake}});
    }
};

struct SendSlotacpChooseMoneyPerLine {
    static std::string begin(Number stake) {
        return request("SlotacpChooseMoneyPerLine", "156", fixedGame("slotacp"), {{"moneyPerLine", stake}});
    }
};

struct SendSlotacpChoosePaylines {
    static std::string begin(const std::vector<int>& lines) {
        return request("SlotacpChoosePaylines", "157", fixedGame("slotacp"), {{"paylineIndexs", lineList(lines)}});
    }
};

struct SendSlotacpSpin {
    static std::string begin() { return request("SlotacpSpin", "158", fixedGame("slotacp")); }
};

/// The history of any slot game: the method names the game and picks the identifier; the game goes
/// under `gamecode`.
struct SendSlotGetHistory {
    // SendSlotGetHistory::begin compares these values, not the constant names, and the two can
    // differ: SlotPHGetHistory holds SlotacpGetHistory, which maps to "165" and slotacp. Changing
    // a value changes both the lookup and the method name sent.
    static constexpr std::string_view SlotBaCayGetHistory = "SlotbacayGetHistory";
    static constexpr std::string_view SlotPokerGetHistory = "SlotpokerGetHistory";
    static constexpr std::string_view SlotGetHistory = "SlotGetHistory";
    static constexpr std::string_view SlotXXXGetHistory = "SlotxxxGetHistory";
    static constexpr std::string_view SlotZ23GetHistory = "SlotbongdaGetHistory";
    static constexpr std::string_view SlotZUVUZGetHistory = "Slotax1to5GetHistory";
    static constexpr std::string_view SlotPHGetHistory = "SlotacpGetHistory";
    /// A method that is none of the above goes out with an empty identifier.
    static std::string begin(std::string_view method);
};

struct SendExchangeWheel2Spin {
    static std::string begin(Number spins) { return request("exchange_wheel2_spin", "130", {{"nSpin", spins}}); }
};

// The wheel names its game under game_code, while the slot histories use gamecode, so the key
// cannot be copied from one to the other.
struct SendWheel2Spin {
    static std::string begin() { return request("Wheel2Spin", "131", {{"game_code", "wheel2"}}); }
};

struct SendWheel2GetHistory {
    static std::string begin() { return request("Wheel2GetHistory", "132", {{"game_code", "wheel2"}}); }
};

// Both captcha values stay text, so digits such as 0042 keep their leading zeros. captchaDigits is
// also one of the member names that Console masks, so a rename here has to be made there too.
struct SendWheel2ReceiveFreeSpin {
    static std::string begin(std::string_view captchaId, std::string_view captchaDigits) {
        return request("Wheel2ReceiveFreeSpin", "140",
                       {{"captchaId", captchaId}, {"captchaDigits", captchaDigits}, {"game_code", "wheel2"}});
    }
};

struct SendGetJackpotData {
    static std::string begin() { return request("get_jackpot_data", "45"); }
};

} // namespace game
