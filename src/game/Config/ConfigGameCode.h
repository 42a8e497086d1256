/*
 * Fixes the text codes by which the program tells its games and features apart. The constants are
 * views of literals, so they can be compared and passed around without copying. The same codes
 * appear as plain text in `getNameGame`, and the table games' codes begin their push names, so a
 * changed value must be changed there too.
 */
#pragma once

#include <string_view>

namespace game {

/// The codes of games and features that `changeScreenWithGameCode` routes.
struct ConfigGameCode {
    static constexpr std::string_view TLMNSOLO = "tienlenSolo";
    static constexpr std::string_view TLMN = "tienlen";
    static constexpr std::string_view PHOMSOLO = "phomSolo";
    static constexpr std::string_view PHOM = "phom";
    // The value often differs from the constant's name, as here with its digit, or `zuravo` for
    // `BAU_CUA_CA` and `vevido` for `TAI_XIU`. Compare with the constant and do not derive the
    // code from its name.
    static constexpr std::string_view BACAY = "bacay2";
    static constexpr std::string_view XOCDIA = "xocdia2";
    static constexpr std::string_view MAUBINH = "maubinh";
    static constexpr std::string_view POKER = "poker";
    static constexpr std::string_view BAU_CUA_CA = "zuravo";
    static constexpr std::string_view SLOT_BACAY = "slotbacay";
    static constexpr std::string_view SLOT_POKER = "slotpoker";
    static constexpr std::string_view SLOT_X2 = "slotxxx";
    static constexpr std::string_view HU_DAIPHAT = "slot2";
    static constexpr std::string_view SLOT_Z23 = "slotbongda";
    static constexpr std::string_view TAI_XIU = "vevido";
    static constexpr std::string_view OAN_TU_TI = "zadazir";
    static constexpr std::string_view VONG_QUAY_VIZ = "wheel2";
    static constexpr std::string_view SLOT_ZUVUZ = "slotax1to5";
    static constexpr std::string_view SLOT_ZUZAVEZARIV = "slotacp";
    static constexpr std::string_view SLOT_AGM = "slotagm";
    static constexpr std::string_view SLOT_ATX = "slotatx";
    static constexpr std::string_view SLOT_DOV = "dov";
    static constexpr std::string_view SLOT_DECHE = "deche";
    static constexpr std::string_view SLOT_KIMCUONG = "kimcuong";
    static constexpr std::string_view SLOT_RIDIZEV = "ridizev";
    static constexpr std::string_view DRAGON_TIGER = "dragontiger";
    // From here on the codes are words joined by underscores, and `getNameGame` has no name for
    // them.
    static constexpr std::string_view DOI_THUONG = "doi_thuong";
    static constexpr std::string_view NAP_TIEN = "nap_tien";
    static constexpr std::string_view MUA_BAN = "mua_ban";
    static constexpr std::string_view HOM_THU = "hom_thu";
    static constexpr std::string_view SU_KIEN = "su_kien";
    static constexpr std::string_view SHOW_TRANH = "dialog_tranh";
    static constexpr std::string_view CUA_HANG = "cua_hang";
};

} // namespace game
