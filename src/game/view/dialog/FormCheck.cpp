/*
 * Notes at each `require` whether the value was filled and finds the first gap in that order.
 */
#include "game/view/dialog/FormCheck.h"

#include "game/controller/ControllLanguage.h"
#include "game/view/ControllDialog.h"

namespace game {

FormCheck& FormCheck::require(std::string_view value, std::string_view textId) {
    // An empty string means no failure to `passes`, so each field needs a text id that is not
    // empty.
    fields_.emplace_back(!value.empty(), std::string(textId));
    return *this;
}

std::string FormCheck::firstFailure() const {
    for (const auto& [filled, text] : fields_)
        if (!filled) return text;
    return {};
}

bool FormCheck::passes() const {
    const std::string failure = firstFailure();
    if (failure.empty()) return true;
    ControllDialog::getInstall().addMessErr(ControllLanguage::getInstall().getMarkup(failure));
    return false;
}

} // namespace game
