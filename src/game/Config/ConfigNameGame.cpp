/*
 * Finds a game's display name in two steps: three codes give a fixed name at once, and the rest go
 * through a table to a numbered text of the language data.
 */
#include "game/Config/ConfigNameGame.h"

#include "game/controller/ControllLanguage.h"

#include <array>
#include <utility>

namespace game {

// The array size must equal the row count: spare rows would hold an empty code, which an empty
// `gameCode` would then match.
std::string ConfigNameGame::getNameGame(std::string_view gameCode) {
    // Codes named by a numbered text; the three others have fixed names.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kNumbered = {{
        {"slotxxx", "54"},
        {"slotbacay", "55"},
        {"slotpoker", "56"},
        {"bacay2", "57"},
        {"maubinh", "58"},
        {"phom", "59"},
        {"tienlen", "60"},
        {"xocdia2", "61"},
        {"tienlenSolo", "62"},
        {"phomSolo", "63"},
        {"slotax1to5", "64"},
        {"slotbongda", "65"},
        {"slotacp", "66"},
        {"zuravo", "67"},
    }};
    if (gameCode == "slot2") return "Hũ Đại Phát";
    if (gameCode == "slotagm") return "SLOT AGM";
    if (gameCode == "slotatx") return "SLOT_ATX";
    // For example, `maubinh` gives the id "58", whose text is fetched anew on each call.
    for (const auto& [code, id] : kNumbered)
        if (code == gameCode) return ControllLanguage::getInstall().getData(id);
    return {};
}

} // namespace game
