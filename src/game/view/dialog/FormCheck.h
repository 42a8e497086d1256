#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

/// The ordered check of a form before it sends: fields are checked in the order they were required,
/// and the first empty one shows its numbered text as the error toast; only the empty text fails,
/// so a field of blanks counts as filled.
///
///     if (!FormCheck().require(name_->text(), "26").require(phone_->text(), "27").passes()) return;
class FormCheck {
public:
    FormCheck& require(std::string_view value, std::string_view textId);
    /// The number of the first failing field's text, or "" when every field is filled.
    [[nodiscard]] std::string firstFailure() const;
    /// True when every field is filled; otherwise shows the first failure's text and gives false.
    [[nodiscard]] bool passes() const;

private:
    std::vector<std::pair<bool, std::string>> fields_;
};

} // namespace game
