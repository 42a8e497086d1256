/*
 * Fetches numbered texts from the language table as markup, looking a fallback up only when the
 * given text is empty.
 */
#include "game/view/dialog/DialogTexts.h"

#include "game/controller/ControllLanguage.h"

#include <string>

namespace game {

eng::Markup numberedText(std::string_view id) {
    return eng::Markup::trusted(ControllLanguage::getInstall().getData(id));
}

eng::Markup orNumberedText(const eng::Markup& given, std::string_view id) {
    return given.empty() ? numberedText(id) : given;
}

} // namespace game
