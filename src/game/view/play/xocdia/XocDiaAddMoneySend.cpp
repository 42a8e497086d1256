/*
 * Configures ChipLayer with four pairs of number and texture, from 20 down to 1.
 */
#include "game/view/play/xocdia/XocDiaAddMoneySend.h"

namespace game {

XocDiaAddMoneySend::XocDiaAddMoneySend()
    : ChipLayer({{20, "XDIconPhing4"}, {10, "XDIconPhing3"}, {5, "XDIconPhing2"}, {1, "XDIconPhing1"}},
                "XocDiaAddMoneySend : ") {}

} // namespace game
