/*
 * Builds the requests of games that are played without a table, so nothing here reads the current
 * room or game. The vevido info and bet requests name their game through `fixedGame`, the chat
 * carries only a currency, and the other builders rely on the method name and their own members. A
 * builder without members still sends an empty `data` object.
 */
#pragma once

#include "game/controller/server/sendDataServer/Request.h"

namespace game {

// Requests of the floating mini games and the match prediction.

struct SendVevIdoGetInfo {
    // The fixed code keeps this request the same wherever the player is; `leaveContext()` would
    // instead send the codes of whatever table is open.
    static std::string begin() { return request("VevidoGetInfo", "84", fixedGame("vevido")); }
};

struct SendVevIdoAddBet {
    static std::string begin(std::string_view side, Number amount) {
        return request("VevidoAddBet", "85", fixedGame("vevido"), {{"selection", side}, {"moneyValue", amount}});
    }
};

struct SendVevidoChat {
    static std::string begin(std::string_view sender, std::string_view message) {
        return request("VevidoChat", "161", {{"senderName", sender}, {"message", message}, {"currency_type", "money"}});
    }
};

struct SendGetVevIdoTop {
    // The day is sent as text in the form "1970-01-01", without a time or a zone, so the caller
    // decides which local day is meant.
    static std::string begin(const CalendarDay& day, bool descending) {
        return request("TopVevido", "179", {{"TopDate", day.text()}, {"IsDesc", descending}});
    }
};

struct SendZuravoAddBet {
    static std::string begin(std::string_view face, Number amount) {
        return request("ZuravoAddBet", "159", {{"selection", face}, {"moneyValue", amount}});
    }
};

struct SendZuravoGetInfo {
    static std::string begin() { return request("ZuravoGetInfo", "160"); }
};

struct SendZadazirChooseRule {
    static std::string begin(Number stake) {
        return request("ZadazirChooseRule", "120", {{"RequirementMoney", stake}});
    }
};

struct SendZadazirFindMatch {
    static std::string begin() { return request("ZadazirFindMatch", "121"); }
};

struct SendZadazirStopFindingMatch {
    static std::string begin() { return request("ZadazirStopFindingMatch", "122"); }
};

// The chosen hand is carried by the method and call id alone: paper, rock and scissors are three
// calls with empty data, so a mix-up of ids would change the move.
struct SendZadazirChooseHandPaper {
    static std::string begin() { return request("ZadazirChooseHandPaper", "123"); }
};

struct SendZadazirChooseHandRock {
    static std::string begin() { return request("ZadazirChooseHandRock", "124"); }
};

struct SendZadazirChooseHandScissors {
    static std::string begin() { return request("ZadazirChooseHandScissors", "125"); }
};

struct SendZadazirGetUserInfo {
    static std::string begin() { return request("ZadazirGetUserInfo", "126"); }
};

struct SendZadazirGetTop {
    static std::string begin() { return request("ZadazirGetTop", "127"); }
};

struct SendGetZ23Game {
    static std::string begin() { return request("get_z23_game", "149"); }
};

struct SendBetZ23Game {
    static constexpr std::string_view THANG = "THANG";
    static constexpr std::string_view HOA = "HOA";
    static constexpr std::string_view THUA = "THUA";
    // `door` is expected to be one of the three constants above, but any text is passed on
    // unchanged.
    static std::string begin(std::string_view door, Number amount) {
        return request("bet_z23_game", "150", {{"door", door}, {"money", amount}});
    }
};

} // namespace game
