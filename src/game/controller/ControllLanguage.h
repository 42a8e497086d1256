#pragma once

#include "engine/core/Context.h"
#include "engine/core/Json.h"
#include "engine/text/Markup.h"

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
    /// The same text as markup (<br/>, <font>) for a label; its `fill` escapes plain arguments.
    [[nodiscard]] eng::Markup getMarkup(std::string_view id) const { return eng::Markup::trusted(getData(id)); }

    /// Replaces each {n} of `text` with the n-th argument, in one pass, so an argument that holds a
    /// placeholder keeps it; a placeholder without an argument stays as it is. For plain texts only:
    /// a text with markup goes through `getMarkup`.
    static std::string fill(std::string_view text, std::initializer_list<std::string_view> args);

private:
    eng::Json table_;
    std::map<std::string, std::string, std::less<>> lookup_;
};

} // namespace game
