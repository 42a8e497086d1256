/*
 * Gathers the names of the client's events in one place and gives access to the bus that carries
 * them. A sender and its listeners agree only on the string and on the keys of the JSON payload,
 * neither of which the compiler checks. Ordinary events go out under their own name through
 * PushEvent; replies and pushes for the views go through sendData under a single name, with the
 * real type inside.
 */
#pragma once

#include "engine/core/Context.h"
#include "engine/core/EventDispatcher.h"

#include <string_view>

namespace game {

/// The application's event bus: views, controllers, the model and the HTTP services talk through
/// it by name. Delivery is synchronous and in the order of subscription (see eng::EventDispatcher).
class EventGame : public eng::EventDispatcher {
public:
    /// The names that the client pushes or hears on the bus.
    static constexpr std::string_view MOUSE_UP = "mouse_up_stage";
    static constexpr std::string_view MOUSE_DOWN = "mouse_down_stage";
    // The one name under which sendData delivers. A listener receives {type, data} and has to
    // compare type itself, for example with the call id "137" that the add-money controller sends.
    static constexpr std::string_view CHANGE_DATA_SCREEN = "change_data_screen";
    static constexpr std::string_view RESIZE = "resize_screen";
    // The three login names differ only in their last part: user, fb or token.
    static constexpr std::string_view LOGIN_DANG_NHAP_WITH_USER = "login_call_dangnhap_user";
    static constexpr std::string_view LOGIN_DANG_NHAP_WITH_FB = "login_call_dangnhap_fb";
    static constexpr std::string_view LOGIN_DANG_NHAP_WITH_TOKEN = "login_call_dangnhap_token";
    // The value has a capital C in "login_Call", unlike the login names above, so a string typed
    // by hand is easily wrong; use the constant.
    static constexpr std::string_view REGISTER_WITH_USER = "login_Call_register_user";
    // Carries the new menu's name under "menu". GoogleInapp listens for "top_menu_info" to send
    // its remembered purchase records after a login.
    static constexpr std::string_view CHANG_MENU = "change_menu_game";
    static constexpr std::string_view CHANG_JACKPOT_GAME = "change_jackpot_game";
    // Not to be mixed up with GET_LIST_GAME_FROM_SERVER_COMPLETE further down, which has a value
    // of its own.
    static constexpr std::string_view GET_LIST_GAME_COMPLETE = "get_list_game_complete";
    static constexpr std::string_view GET_JACKPOT_COMPLETE = "get_jackpot_complete";
    // Payload: seri, mathe, vendor, captchaId and captchaDigits, all read as strings by
    // ControllAddMoney.
    static constexpr std::string_view ADD_MONEY_WITH_CARD = "add_money_with_card";
    // The same keys as ADD_MONEY_WITH_CARD plus money, which is read as an integer. It leads to a
    // different server request.
    static constexpr std::string_view ADD_MONEY_WITH_CARD_VT = "add_money_with_card_viettel";
    // Payload: value, the integer amount passed to the exchange request.
    static constexpr std::string_view CHANGE_VIZ_TO_XU = "change_viz_to_xu";
    static constexpr std::string_view SEND_GIFTCODE = "send_gift_code";
    static constexpr std::string_view CHANGE_INFO_PLAYER = "change_info_player";
    static constexpr std::string_view GET_SELLER = "get_seller";
    static constexpr std::string_view GET_BUYER = "get_buyer";
    static constexpr std::string_view CASHOUT_CARD = "cashout_card";
    // The value is "join_room", while JoinRoom below is "JoinRoom". They are two events, and a
    // listener of one does not hear the other.
    static constexpr std::string_view JOIN_ROOM = "join_room";
    static constexpr std::string_view JOIN_REQUIREMENT = "join_requirement";
    static constexpr std::string_view SlotBacayChooseMoneyPerLine = "SlotBacayChooseMoneyPerLine";
    static constexpr std::string_view SlotBacaySpin = "SlotBacaySpin";
    static constexpr std::string_view SlotPokerChooseMoneyPerLine = "SlotPokerChooseMoneyPerLine";
    static constexpr std::string_view SlotPokerSpin = "SlotPokerSpin";
    static constexpr std::string_view SlotX2ChooseMoneyPerLine = "SlotX2ChooseMoneyPerLine";
    static constexpr std::string_view SlotX2Spin = "SlotX2Spin";
    static constexpr std::string_view SlotX2StopPlaying = "SlotX2StopPlaying";
    static constexpr std::string_view SlotX2SelectSmall = "SlotX2SelectSmall";
    static constexpr std::string_view SlotX2SelectBig = "SlotX2SelectBig";
    static constexpr std::string_view QuickJoinRoom = "QuickJoinRoom";
    static constexpr std::string_view CreateRoom = "CreateRoom";
    static constexpr std::string_view JoinRoom = "JoinRoom";
    // Separate from Wheel2Spin on the next line: the values differ, so each needs its own
    // listener.
    static constexpr std::string_view exchange_wheel2_spin = "exchange_wheel2_spin";
    static constexpr std::string_view Wheel2Spin = "Wheel2Spin";
    static constexpr std::string_view SEND_MESS_TO_PLAYER = "SEND_MESS_TO_PLAYER";
    static constexpr std::string_view TransferMoney = "TransferMoney";
    static constexpr std::string_view VevidoGetInfo = "VevidoGetInfo";
    static constexpr std::string_view VerifySDT = "VerifySDT";
    // The value begins with a small c although the constant does not, so the constant's name
    // cannot stand in for the string.
    static constexpr std::string_view ChangeSDT = "changeSDT";
    static constexpr std::string_view HKChooseMoneyPerLine = "HKChooseMoneyPerLine";
    static constexpr std::string_view HKSpin = "HKSpin";
    static constexpr std::string_view Slotax1to5ChooseMoneyPerLine = "Slotax1to5ChooseMoneyPerLine";
    static constexpr std::string_view Slotax1to5Spin = "Slotax1to5Spin";
    static constexpr std::string_view Slotax1to5Choose = "Slotax1to5Choose";
    static constexpr std::string_view CHANGE_PASSWORD = "change_password";
    static constexpr std::string_view Z23Spin = "Z23Spin";
    static constexpr std::string_view Z23ChooseMoneyPerLine = "Z23ChooseMoneyPerLine";
    static constexpr std::string_view SlotacpSpin = "SlotacpSpin";
    static constexpr std::string_view SlotacpChooseMoneyPerLine = "SlotacpChooseMoneyPerLine";
    static constexpr std::string_view TIMER_FREE_WHEEL = "timer_free_wheel";
    static constexpr std::string_view CHANGE_AUTO_SLOT = "change_auto_slot";
    static constexpr std::string_view GET_AUTO_SLOT = "get_auto_slot";
    // The value lacks the "_complete" that the constant's name suggests.
    static constexpr std::string_view GET_LIST_GAME_FROM_SERVER_COMPLETE = "get_list_game_from_server";
    // This value and the next differ only in the case of one letter. They are still two strings,
    // so subscribing to one does not cover the other.
    static constexpr std::string_view ZurAvoGetInfo = "ZurAvoGetInfo";
    static constexpr std::string_view ZuravoGetInfo = "ZuravoGetInfo";
    static constexpr std::string_view ZuravoAddBet = "ZuravoAddBet";
    // The value begins with "Send" and has a capital I, which keeps it apart from VevidoGetInfo
    // above.
    static constexpr std::string_view SendVevIdoGetInfo = "SendVevIdoGetInfo";
    static constexpr std::string_view SendVevIdoAddBet = "SendVevIdoAddBet";
    static constexpr std::string_view GetShopItems = "GetShopItems";
    static constexpr std::string_view TIMER_REMAINING_ZUZAVEZARIV = "timer_remaining_zuzavezariv";
    static constexpr std::string_view RegisterPhone = "RegisterPhone";
    static constexpr std::string_view ChangePhone = "ChangePhone";
    static constexpr std::string_view InputOtp = "InputOtp";
    // Payload: amount as an integer and bank_code as a string, which ControllAddMoney turns into a
    // bank payment request.
    static constexpr std::string_view ADD_MONEY_PAY_TRUST_88BANK = "ADD_MONEY_PAY_TRUST_88BANK";
    static constexpr std::string_view GetAgencies = "GetAgencies";
    static constexpr std::string_view GetRateCardVTComplete = "GetRateCardVTComplete";
    static constexpr std::string_view GetSellingAgencies = "GetSellingAgencies";

    // The bus is taken from the current context, so a sender and its listeners must run under the
    // same context to meet.
    static EventGame& getInstall() { return eng::Context::current().instance<EventGame>(); }

    /// Logs "PushEvent : " and the name, then delivers the event with `data`.
    void PushEvent(std::string_view type, eng::Json data = eng::Json::object());
    /// Delivers "change_data_screen" with {type, data}, without a log line: a reply or push handed
    /// to the views, which choose by `type`.
    void sendData(std::string_view type, eng::Json data = eng::Json::object());
};

} // namespace game
