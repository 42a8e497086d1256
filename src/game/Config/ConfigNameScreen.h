/*
 * Fixes the texts that identify full screens when the program changes from one to another. They
 * are a separate set from the game codes, and no value occurs in both, so a game code cannot be
 * passed where a screen name is wanted: `BAU_CUA_CA` is `bau_cua_ca` here but `zuravo` as a game
 * code.
 */
#pragma once

#include <string_view>

namespace game {

/// The names of the full screens that `changeScreen` takes.
struct ConfigNameScreen {
    static constexpr std::string_view LOGIN = "screen_login";
    static constexpr std::string_view REGISTER = "screen_register";
    static constexpr std::string_view WELCOME = "screen_welcome";
    static constexpr std::string_view SELECT_GAME = "screen_select_game";
    static constexpr std::string_view LOBBY = "screen_lobby";
    static constexpr std::string_view PLAYING = "playing_screen";
    static constexpr std::string_view PASSWORD_RECOVERY = "password_recovery_screen";
    static constexpr std::string_view PERSONAL = "screen_personal";
    static constexpr std::string_view PERSONAL_AVATAR = "screen_personal_avatar";
    static constexpr std::string_view PERSONAL_HISTORY = "screen_personal_history";
    static constexpr std::string_view PERSONAL_INPUT_SDT = "screen_personal_nhap_sdt";
    static constexpr std::string_view PERSONAL_XAC_THUC_SDT = "screen_personal_xacthuc_sdt";
    // Written in capitals, unlike the other values, and the game code is `dragontiger`. The values
    // share no fixed prefix or suffix either, so a screen name cannot be built from a game's name.
    static constexpr std::string_view DRAGON_TIGER = "DRAGON_TIGER";
    static constexpr std::string_view SLOT_ZUZAVEZARIV = "slot_zuzavezariv";
    static constexpr std::string_view DEDARORO = "dedaroro_slot";
    static constexpr std::string_view SLOT_VUVADAR = "slot_vuvadar";
    static constexpr std::string_view SLOT_RIDIZEV = "slot_ridizev";
    static constexpr std::string_view SLOT_DECHE = "slot_deche";
    static constexpr std::string_view SLOT_ZUVUZ = "slot_zuvuz";
    static constexpr std::string_view SLOT_Z23 = "slot_z23";
    static constexpr std::string_view BAU_CUA_CA = "bau_cua_ca";
};

} // namespace game
