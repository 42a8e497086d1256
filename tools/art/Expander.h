#pragma once

#include "FontBook.h"
#include "Illustrations.h"
#include "Kit.h"

#include <map>
#include <string>
#include <vector>

namespace art {

/// Parameter values by name, as texts.
using Vars = std::map<std::string, std::string>;

/// Expands a frame of an art source into one SVG document: every <x-NAME> element becomes the body of
/// the kit's recipe NAME, braces are filled from the parameters, illustrations are inlined, and every
/// text is checked against the font it names, and every reference to a gradient, filter or clip path
/// (librsvg draws nothing for one that is not there) against the ids of the picture. Faults throw
/// ArtError with the file and line.
class Expander {
public:
    Expander(const Kit& recipes, Illustrations& drawings, FontBook& fontBook)
        : kit(recipes), illustrations(drawings), fonts(fontBook) {}

    /// The SVG of a width × height frame whose content is the children of `frame`. Each frame starts with
    /// the kit's recipe "defs", which holds the shared gradients and filters.
    std::string frame(const XmlNode& frame, double width, double height, const Vars& vars);

private:
    const Kit& kit;
    Illustrations& illustrations;
    FontBook& fonts;

    std::string out;
    int nextId = 0;
    int textDepth = 0;
    std::vector<Location> calls;   // where each recipe now expanding was called
    std::vector<FontRequest> font; // the font in effect at each open element
    std::string frameFile;
    std::vector<std::pair<std::string, std::string>> references; // id, the fault to report if it is absent

    void children(const XmlNode& parent, const Vars& vars);
    void emit(const XmlNode& node, const Vars& vars);
    void element(const XmlNode& node, const Vars& vars);
    void text(const XmlNode& node, const Vars& vars);
    void call(const XmlNode& node, const std::string& recipeName, const Vars& vars);
    void illustration(const XmlNode& node, const Vars& vars);
    void callBody(const Recipe& recipe, const XmlNode& node, Vars params, const Vars& callerVars);

    std::string substitute(const std::string& text, const Vars& vars, const Location& where) const;
    std::string transform(const XmlNode& node, const Vars& vars) const;
    void pushFont(const XmlNode& node, const Vars& vars);
    void checkGlyphs(const std::string& text, const Location& where);
    void noteReferences(const std::string& key, const std::string& value, const Location& where);
    void checkReferences() const;
    Location sourceLocation(const Location& fallback) const;
    std::string fault(const Location& where, const std::string& what) const;
    [[noreturn]] void fail(const Location& where, const std::string& what) const;
};

} // namespace art
