#pragma once

#include "engine/core/Context.h"
#include "engine/core/Json.h"

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

namespace game {

/// The numbered interface texts of the embedded table, in the language `configLanguage` of MainData.
class ControllLanguage {
public:
    /// Reads the embedded table; the lookup stays empty until `setDataLanguage`.
    ControllLanguage();
    static ControllLanguage& getInstall() { return eng::Context::current().instance<ControllLanguage>(); }

    /// Takes the texts of `configLanguage` into the lookup; a language that the table lacks leaves it empty.
    void setDataLanguage();
    /// The text of a number given in decimal ("9"), or the empty text.
    [[nodiscard]] std::string getData(std::string_view id) const;

    /// Replaces each {n} of `text` with the n-th argument, in one pass, so an argument that holds a
    /// placeholder keeps it; a placeholder without an argument stays as it is.
    static std::string fill(std::string_view text, std::initializer_list<std::string_view> args);
    /// The same for a text with markup (<br/>, <font>): the arguments are escaped first, so that
    /// outside text shows as written and cannot become markup.
    static std::string fillMarkup(std::string_view text, std::initializer_list<std::string_view> args);
    /// `text` with &, <, >, " and ' written as entities.
    static std::string escapeMarkup(std::string_view text);

private:
    eng::Json table_;
    std::map<std::string, std::string, std::less<>> lookup_;
};

} // namespace game
