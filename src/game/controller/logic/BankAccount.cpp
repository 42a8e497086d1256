/*
 * Masks by character: UTF-8 continuation bytes (10xxxxxx) are skipped when counting.
 */
#include "game/controller/logic/BankAccount.h"

#include <vector>

namespace game {

std::string BankAccount::mask(std::string_view number) {
    std::vector<std::size_t> starts; // where each character of UTF-8 text begins
    for (std::size_t i = 0; i < number.size(); ++i)
        if ((static_cast<unsigned char>(number[i]) & 0xC0) != 0x80) starts.push_back(i);
    if (starts.size() <= std::size_t(kShownTail)) return std::string(number);
    // Ten characters give hidden = 7, so the text from starts[7] on stays readable.
    const std::size_t hidden = starts.size() - kShownTail;
    return std::string(hidden, '*') + std::string(number.substr(starts[hidden]));
}

} // namespace game
