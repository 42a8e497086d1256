/*
 * Parses the embedded text table once and serves one language of it from a map. The constructor
 * keeps the whole table, setDataLanguage copies the strings of the configured language into the
 * lookup, and getData reads that lookup alone. A change of configLanguage therefore shows only
 * after another call of setDataLanguage. The fill helper works on the text it is given and touches
 * neither.
 */
#include "game/controller/ControllLanguage.h"

#include "game/EmbeddedResources.h"
#include "game/log/Console.h"
#include "game/model/MainData.h"

#include <vector>

namespace game {

namespace {

std::string fillWith(std::string_view text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '{') {
            std::size_t j = i + 1;
            std::size_t n = 0;
            while (j < text.size() && text[j] >= '0' && text[j] <= '9' && j - i <= 4) n = n * 10 + (text[j++] - '0');
            // The digits run from i + 1 up to j, four at most. "{0}" ends with j = i + 2 and is
            // argument 0; "{01}" ends with j = i + 3 and is copied as plain text.
            bool leadingZero = j > i + 2 && text[i + 1] == '0';
            if (j > i + 1 && !leadingZero && j < text.size() && text[j] == '}' && n < args.size()) {
                out += args[n];
                i = j + 1;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

} // namespace

ControllLanguage::ControllLanguage() : table_(eng::parseJson(embeddedLanguageJson())) {}

void ControllLanguage::setDataLanguage() {
    // Emptied first, because emplace keeps an existing entry and would leave the old language's
    // text under each shared number.
    lookup_.clear();
    eng::JsonView(table_)[MainData::getInstall().configLanguage].forEachMember(
        [this](std::string_view id, eng::JsonView text) {
            if (text.isString()) lookup_.emplace(std::string(id), text.str());
        });
}

std::string ControllLanguage::getData(std::string_view id) const {
    auto it = lookup_.find(id);
    if (it != lookup_.end()) return it->second;
    // A number that the loaded table lacks is a fault of the client, which the tour fails on.
    if (!lookup_.empty() && !id.empty()) Console::log("error: no text " + std::string(id));
    return {};
}

std::string ControllLanguage::fill(std::string_view text, std::initializer_list<std::string_view> args) {
    return fillWith(text, std::vector<std::string>(args.begin(), args.end()));
}

} // namespace game
