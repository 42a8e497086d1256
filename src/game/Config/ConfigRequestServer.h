/*
 * Holds the exact text of each push name, so that an incoming message can be recognised by
 * comparing its `method`. The table games' names follow one pattern of game, currency and step;
 * they are written out in full here, and `gameStep` builds the same texts for code that has the
 * three parts as values. The remaining messages have fixed names outside that pattern. Every
 * character and its case counts in a comparison, so a value can change only together with what the
 * server sends.
 */
#pragma once

#include <string>
#include <string_view>

namespace game {

/// The names (`method`) of the messages that the game server pushes on its own. The values are the
/// wire format.
struct ConfigRequestServer {
    // Steps of a table's round: game code, "_", currency key, "_", step.
    static constexpr std::string_view TIENLEN_MONEY_ABOUT_TO_START_GAME = "tienlen_money_about_to_start_game";
    // The currency key here is `money`; the next two groups repeat the same four steps with
    // `test_money` and `CustomMoney`. A handler that compares with just one of the three misses
    // the step when the table plays in another currency.
    static constexpr std::string_view TIENLEN_MONEY_START_GAME_SESSION = "tienlen_money_start_game_session";
    static constexpr std::string_view TIENLEN_MONEY_CHANGE_GAME_SESSION = "tienlen_money_change_game_session";
    static constexpr std::string_view TIENLEN_MONEY_FINISH_GAME_SESSION = "tienlen_money_finish_game_session";
    // The key `test_money` has an underscore of its own, so a name cannot be split at underscores
    // into its three parts: `tienlen_money_start_game_session` gives five pieces and
    // `tienlen_test_money_start_game_session` gives six. Compare whole names instead.
    static constexpr std::string_view TIENLEN_TEST_MONEY_ABOUT_TO_START_GAME = "tienlen_test_money_about_to_start_game";
    static constexpr std::string_view TIENLEN_TEST_MONEY_START_GAME_SESSION = "tienlen_test_money_start_game_session";
    static constexpr std::string_view TIENLEN_TEST_MONEY_CHANGE_GAME_SESSION = "tienlen_test_money_change_game_session";
    static constexpr std::string_view TIENLEN_TEST_MONEY_FINISH_GAME_SESSION = "tienlen_test_money_finish_game_session";
    // This key keeps its capitals inside an otherwise lower-case name. Passing `custom_money` to
    // `gameStep` would build a text that equals none of these constants.
    static constexpr std::string_view TIENLEN_CUSTOM_MONEY_ABOUT_TO_START_GAME =
        "tienlen_CustomMoney_about_to_start_game";
    static constexpr std::string_view TIENLEN_CUSTOM_MONEY_START_GAME_SESSION =
        "tienlen_CustomMoney_start_game_session";
    static constexpr std::string_view TIENLEN_CUSTOM_MONEY_CHANGE_GAME_SESSION =
        "tienlen_CustomMoney_change_game_session";
    static constexpr std::string_view TIENLEN_CUSTOM_MONEY_FINISH_GAME_SESSION =
        "tienlen_CustomMoney_finish_game_session";
    // These names also begin with `tienlen`, so a test by prefix must include the underscore:
    // `tienlen_` matches the first game alone, while `tienlen` matches both.
    static constexpr std::string_view TIENLENSL_MONEY_ABOUT_TO_START_GAME = "tienlenSolo_money_about_to_start_game";
    static constexpr std::string_view TIENLENSL_MONEY_START_GAME_SESSION = "tienlenSolo_money_start_game_session";
    static constexpr std::string_view TIENLENSL_MONEY_CHANGE_GAME_SESSION = "tienlenSolo_money_change_game_session";
    static constexpr std::string_view TIENLENSL_MONEY_FINISH_GAME_SESSION = "tienlenSolo_money_finish_game_session";
    static constexpr std::string_view TIENLENSL_TEST_MONEY_ABOUT_TO_START_GAME =
        "tienlenSolo_test_money_about_to_start_game";
    static constexpr std::string_view TIENLENSL_TEST_MONEY_START_GAME_SESSION =
        "tienlenSolo_test_money_start_game_session";
    static constexpr std::string_view TIENLENSL_TEST_MONEY_CHANGE_GAME_SESSION =
        "tienlenSolo_test_money_change_game_session";
    static constexpr std::string_view TIENLENSL_TEST_MONEY_FINISH_GAME_SESSION =
        "tienlenSolo_test_money_finish_game_session";
    static constexpr std::string_view TIENLENSL_CUSTOM_MONEY_ABOUT_TO_START_GAME =
        "tienlenSolo_CustomMoney_about_to_start_game";
    static constexpr std::string_view TIENLENSL_CUSTOM_MONEY_START_GAME_SESSION =
        "tienlenSolo_CustomMoney_start_game_session";
    static constexpr std::string_view TIENLENSL_CUSTOM_MONEY_CHANGE_GAME_SESSION =
        "tienlenSolo_CustomMoney_change_game_session";
    static constexpr std::string_view TIENLENSL_CUSTOM_MONEY_FINISH_GAME_SESSION =
        "tienlenSolo_CustomMoney_finish_game_session";
    // The same four steps in the same three currencies as the two games above, which makes twelve
    // names for each of them.
    static constexpr std::string_view MAUBINH_MONEY_ABOUT_TO_START_GAME = "maubinh_money_about_to_start_game";
    static constexpr std::string_view MAUBINH_MONEY_START_GAME_SESSION = "maubinh_money_start_game_session";
    static constexpr std::string_view MAUBINH_MONEY_CHANGE_GAME_SESSION = "maubinh_money_change_game_session";
    static constexpr std::string_view MAUBINH_MONEY_FINISH_GAME_SESSION = "maubinh_money_finish_game_session";
    static constexpr std::string_view MAUBINH_TEST_MONEY_ABOUT_TO_START_GAME = "maubinh_test_money_about_to_start_game";
    static constexpr std::string_view MAUBINH_TEST_MONEY_START_GAME_SESSION = "maubinh_test_money_start_game_session";
    static constexpr std::string_view MAUBINH_TEST_MONEY_CHANGE_GAME_SESSION = "maubinh_test_money_change_game_session";
    static constexpr std::string_view MAUBINH_TEST_MONEY_FINISH_GAME_SESSION = "maubinh_test_money_finish_game_session";
    static constexpr std::string_view MAUBINH_CUSTOM_MONEY_ABOUT_TO_START_GAME =
        "maubinh_CustomMoney_about_to_start_game";
    static constexpr std::string_view MAUBINH_CUSTOM_MONEY_START_GAME_SESSION =
        "maubinh_CustomMoney_start_game_session";
    static constexpr std::string_view MAUBINH_CUSTOM_MONEY_CHANGE_GAME_SESSION =
        "maubinh_CustomMoney_change_game_session";
    static constexpr std::string_view MAUBINH_CUSTOM_MONEY_FINISH_GAME_SESSION =
        "maubinh_CustomMoney_finish_game_session";
    // This game has three steps for each currency, with no `finish_game_session` among them, so
    // code that waits for that name to end a round finds no constant for it here. The digit
    // belongs to the game code and must stay in the name.
    static constexpr std::string_view BACAY2_MONEY_ABOUT_TO_START_GAME = "bacay2_money_about_to_start_game";
    static constexpr std::string_view BACAY2_MONEY_START_GAME_SESSION = "bacay2_money_start_game_session";
    static constexpr std::string_view BACAY2_MONEY_CHANGE_GAME_SESSION = "bacay2_money_change_game_session";
    static constexpr std::string_view BACAY2_TEST_MONEY_ABOUT_TO_START_GAME = "bacay2_test_money_about_to_start_game";
    static constexpr std::string_view BACAY2_TEST_MONEY_START_GAME_SESSION = "bacay2_test_money_start_game_session";
    static constexpr std::string_view BACAY2_TEST_MONEY_CHANGE_GAME_SESSION = "bacay2_test_money_change_game_session";
    static constexpr std::string_view BACAY2_CUSTOM_MONEY_ABOUT_TO_START_GAME =
        "bacay2_CustomMoney_about_to_start_game";
    static constexpr std::string_view BACAY2_CUSTOM_MONEY_START_GAME_SESSION = "bacay2_CustomMoney_start_game_session";
    static constexpr std::string_view BACAY2_CUSTOM_MONEY_CHANGE_GAME_SESSION =
        "bacay2_CustomMoney_change_game_session";
    // Three steps here as well, again without a finish step: three currencies make nine names.
    static constexpr std::string_view XOCDIA2_MONEY_ABOUT_TO_START_GAME = "xocdia2_money_about_to_start_game";
    static constexpr std::string_view XOCDIA2_MONEY_START_GAME_SESSION = "xocdia2_money_start_game_session";
    static constexpr std::string_view XOCDIA2_MONEY_CHANGE_GAME_SESSION = "xocdia2_money_change_game_session";
    static constexpr std::string_view XOCDIA2_TEST_MONEY_ABOUT_TO_START_GAME = "xocdia2_test_money_about_to_start_game";
    static constexpr std::string_view XOCDIA2_TEST_MONEY_START_GAME_SESSION = "xocdia2_test_money_start_game_session";
    static constexpr std::string_view XOCDIA2_TEST_MONEY_CHANGE_GAME_SESSION = "xocdia2_test_money_change_game_session";
    static constexpr std::string_view XOCDIA2_CUSTOM_MONEY_ABOUT_TO_START_GAME =
        "xocdia2_CustomMoney_about_to_start_game";
    static constexpr std::string_view XOCDIA2_CUSTOM_MONEY_START_GAME_SESSION =
        "xocdia2_CustomMoney_start_game_session";
    static constexpr std::string_view XOCDIA2_CUSTOM_MONEY_CHANGE_GAME_SESSION =
        "xocdia2_CustomMoney_change_game_session";
    // Just two steps for each currency: the announcement before the start and the change of the
    // session. There is no constant for `start_game_session` or `finish_game_session`, so code
    // shared with the other table games cannot count on those two.
    static constexpr std::string_view PHOM_MONEY_ABOUT_TO_START_GAME = "phom_money_about_to_start_game";
    static constexpr std::string_view PHOM_MONEY_CHANGE_GAME_SESSION = "phom_money_change_game_session";
    static constexpr std::string_view PHOM_TEST_MONEY_ABOUT_TO_START_GAME = "phom_test_money_about_to_start_game";
    static constexpr std::string_view PHOM_TEST_MONEY_CHANGE_GAME_SESSION = "phom_test_money_change_game_session";
    static constexpr std::string_view PHOM_CUSTOM_MONEY_ABOUT_TO_START_GAME = "phom_CustomMoney_about_to_start_game";
    static constexpr std::string_view PHOM_CUSTOM_MONEY_CHANGE_GAME_SESSION = "phom_CustomMoney_change_game_session";
    // The same two steps as for `phom`. Here too the shorter code begins the longer one, so a
    // prefix test needs `phom_` to keep the two games apart.
    static constexpr std::string_view PHOMSL_MONEY_ABOUT_TO_START_GAME = "phomSolo_money_about_to_start_game";
    static constexpr std::string_view PHOMSL_MONEY_CHANGE_GAME_SESSION = "phomSolo_money_change_game_session";
    static constexpr std::string_view PHOMSL_TEST_MONEY_ABOUT_TO_START_GAME = "phomSolo_test_money_about_to_start_game";
    static constexpr std::string_view PHOMSL_TEST_MONEY_CHANGE_GAME_SESSION = "phomSolo_test_money_change_game_session";
    static constexpr std::string_view PHOMSL_CUSTOM_MONEY_ABOUT_TO_START_GAME =
        "phomSolo_CustomMoney_about_to_start_game";
    static constexpr std::string_view PHOMSL_CUSTOM_MONEY_CHANGE_GAME_SESSION =
        "phomSolo_CustomMoney_change_game_session";

    // The names from here on are not made of game, currency and step, so `gameStep` cannot build
    // them; use the constants.
    static constexpr std::string_view PLAYER_DATA_CHANGE = "player_data_change";
    static constexpr std::string_view NEW_PLAYER_JOIN_ROOM = "new_player_join_room";
    static constexpr std::string_view PLAYER_LEAVE_ROOM = "player_leave_room";
    static constexpr std::string_view ROOM_IS_PLAY = "room_is_playing";
    static constexpr std::string_view PLAYER_LEAVE_STATUS_CHANGE = "player_leave_status_change";
    // Sent in capitals, unlike its neighbours, so `player_mandatory_bet` would not match.
    static constexpr std::string_view PLAYER_MANDATORY_BET = "PLAYER_MANDATORY_BET";
    static constexpr std::string_view NEW_OWNER_IN_ROOM = "new_owner_in_room";
    // This constant and the next five hold the same text. The name alone therefore tells neither
    // the game nor the currency, and once one of the six has matched, a later comparison with
    // another can add nothing. As keys of one map they would collapse into a single entry.
    static constexpr std::string_view PHOM_NOTIFY_MONEY_EAT_CARD = "PhomNotifyMoneyEatCard";
    static constexpr std::string_view PHOM_TEST_NOTIFY_MONEY_EAT_CARD = "PhomNotifyMoneyEatCard";
    static constexpr std::string_view PHOM_CUSTOM_NOTIFY_MONEY_EAT_CARD = "PhomNotifyMoneyEatCard";
    static constexpr std::string_view PHOMSL_NOTIFY_MONEY_EAT_CARD = "PhomNotifyMoneyEatCard";
    static constexpr std::string_view PHOMSL_TEST_NOTIFY_MONEY_EAT_CARD = "PhomNotifyMoneyEatCard";
    static constexpr std::string_view PHOMSL_CUSTOM_NOTIFY_MONEY_EAT_CARD = "PhomNotifyMoneyEatCard";
    // This name and the next carry no game, so the name by itself does not say whose match it is
    // about.
    static constexpr std::string_view COMMAND_MATCH_UPDATE = "COMMAND_MATCH_UPDATE";
    static constexpr std::string_view COMMAND_MATCH_FINISH = "COMMAND_MATCH_FINISH";
    // These begin with the game code `vevido`, but with a capital first letter, so the code from
    // `ConfigGameCode` is not a prefix of them as it stands. The `Zuravo` and `Zadazir` names
    // below work the same way.
    static constexpr std::string_view VEVIDO_UPDATE_MATCH_STATUS_FOR_PLAYER = "VevidoUpdateMatchStatusForPlayer";
    static constexpr std::string_view VEVIDO_UPDATE_MATCH_INFOR_FOR_ALL = "VevidoUpdateMatchInfoForAll";
    static constexpr std::string_view VEVIDO_NOTIFY_STARTGAME = "VevidoNotifyStartGame";
    static constexpr std::string_view VEVIDO_CHAT = "VevidoChat";
    static constexpr std::string_view ZURAVO_UPDATE_MATCH_STATUS_FOR_PLAYER = "ZuravoUpdateMatchStatusForPlayer";
    static constexpr std::string_view ZURAVO_NOTIFY_STARTGAME = "ZuravoNotifyStartGame";
    static constexpr std::string_view ZADAZIR_UPDATE_MATCH_STATUS = "ZadazirUpdateMatchStatus";
    static constexpr std::string_view ZADAZIR_USER_INFO = "ZadazirUserInfo";
    static constexpr std::string_view ZADAZIR_TOP = "ZadazirTop";
    // A name of its own, not a prefix rule for all slots: `SlotbacayResult` and `SlotpokerResult`
    // are separate messages further down.
    static constexpr std::string_view SLOT_RESULT = "SlotResult";
    static constexpr std::string_view SLOT_UPDATE_MATCH_STATUS = "SlotUpdateMatchStatus";
    static constexpr std::string_view AG1_RANDOM_X1TO5_UPDATE_AG_STATUS = "Ag1RandomX1to5UpdateAgStatus";
    static constexpr std::string_view SLOT_ACP_GIVE_A_PIECE = "SlotacpGiveAPiece";
    // The history names have two endings. This one and the next three end in plain `History`,
    // while `Slotbongda`, `Slotax1to5` and `Slotacp` take `GetHistory`. A name built from the game
    // code would thus miss some: `SlotbongdaHistory` is not in the list.
    static constexpr std::string_view SLOT_GET_HISTORY = "SlotHistory";
    static constexpr std::string_view SLOT_BACAY_GET_HISTORY = "SlotbacayHistory";
    static constexpr std::string_view SLOT_POKER_GET_HISTORY = "SlotpokerHistory";
    static constexpr std::string_view SLOT_XXX_GET_HISTORY = "SlotxxxHistory";
    static constexpr std::string_view SLOT_Z23_GET_HISTORY = "SlotbongdaGetHistory";
    static constexpr std::string_view SLOT_ZUVUZ_GET_HISTORY = "Slotax1to5GetHistory";
    static constexpr std::string_view SLOT_ACP_GET_HISTORY = "SlotacpGetHistory";
    static constexpr std::string_view WHEEL2_GET_HISTORY = "Wheel2History";
    static constexpr std::string_view SLOT_BACAY_RESULT = "SlotbacayResult";
    static constexpr std::string_view SLOT_POKER_RESULT = "SlotpokerResult";
    static constexpr std::string_view SLOT_XXX_UPDATE_MATCH_STATUS = "SlotxxxUpdateMatchStatus";
    // `Wheel2Result` and `WheelResult` differ by one digit and are two messages, as are
    // `Wheel2History` and `WheelHistory`; compare the full text.
    static constexpr std::string_view WHEEL2_RESULT = "Wheel2Result";
    static constexpr std::string_view WHEEL_RESULT = "WheelResult";
    static constexpr std::string_view WHEEL_HISTORY = "WheelHistory";
    static constexpr std::string_view LEADER_BOARD = "LeaderBoard";
    static constexpr std::string_view SESSION_TIMEOUT = "session_timeout";
    // `force_popup` and the `PopUp` after it are distinct messages, told apart by more than their
    // case.
    static constexpr std::string_view FORCE_POPUP = "force_popup";
    static constexpr std::string_view POPUP = "PopUp";
    static constexpr std::string_view NOTIFY_SOMEONE_HIT_JACKPOT = "NotifySomeoneHitJackpot";
    static constexpr std::string_view MAINTENANCE_NOTICE = "maintenance_notice";
    // Switching off and switching on are two messages, not one with a flag, and card and SMS
    // charging each have their own pair. Code that follows the state has to handle both names of a
    // pair.
    static constexpr std::string_view TurnOffCardCharge = "TurnOffCardCharge";
    static constexpr std::string_view TurnOnCardCharge = "TurnOnCardCharge";
    static constexpr std::string_view TurnOffSmsCharge = "TurnOffSmsCharge";
    static constexpr std::string_view TurnOnSmsCharge = "TurnOnSmsCharge";
    static constexpr std::string_view SMS_CHANRGE = "SmsCharge";
    static constexpr std::string_view GET_MY_AGENCY_INFO = "GetMyAgencyInfo";
    // Starts with a small letter, as does the next one, unlike the `TurnOff` and `TurnOn` names
    // above.
    static constexpr std::string_view loangNgoangPayCardResponse = "loangNgoangPayCardResponse";
    static constexpr std::string_view loadCaptcha = "loadCaptcha";

    /// The push name of a step of the room's game in its currency, by the same rule.
    static std::string gameStep(std::string_view gameCode, std::string_view currency, std::string_view step) {
        // Each view becomes a string first because two string views cannot be joined with `+`. For
        // example, `bacay2`, `test_money` and `change_game_session` give
        // `bacay2_test_money_change_game_session`, equal to the constant above. The parts are not
        // checked: `phom` with `start_game_session` gives a name that has no constant, and an
        // empty currency leaves two underscores in a row. The result owns its text, so it must
        // outlive any view taken of it.
        return std::string(gameCode) + "_" + std::string(currency) + "_" + std::string(step);
    }
};

} // namespace game
