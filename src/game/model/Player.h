#pragma once

#include <cstdint>
#include <string>

namespace game {

/// The logged-in player. Money, balances and ids are 64-bit whole numbers; a fresh record has no
/// seat yet (`localServer` -1).
struct Player {
    double ChargingBonus = 0;
    int SlotSpin100 = 0;
    int SlotSpin1000 = 0;
    int SlotSpin10000 = 0;
    int Wheel2Spin = 0;
    int WheelSpin = 0;
    std::string avatar_url;
    bool fake_iab = false;
    bool fake_iab_version = false;
    bool fake_iap = false;
    std::string fake_iap_version;
    std::string identifier;
    bool new_player_created = false;
    std::int64_t player_id = 0;
    std::string popup_content;
    std::string popup_title;
    double test_money_rate = 0;
    /// The login token; never written to the log.
    std::string token;
    std::string username;
    std::string display_name;
    std::string version;
    int localServer = -1;
    int local = 0;
    bool isOwner = false;
    std::int64_t money = 0;
    std::int64_t CustomMoney = 0;
    std::int64_t test_money = 0;
    std::int64_t vip_point = 0;
    std::string phone_number;
    int level = 0;
    double exp = 0;
    bool is_verify = false;
    std::int64_t bet = 0;
    bool is_online = false;
    bool is_play = false;
    std::string bank_address;
    std::string bank_account__name;
    std::string bank_account_number;
    std::string bank_name;
    std::string bank_email;
    std::string bank_skype;
    double bank_rate_viz_to_vnd = 0;
};

} // namespace game
