#pragma once

#include "Xml.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace art {

/// A named, parameterised piece of SVG that sources call as <x-NAME param="value"/>.
struct Recipe {
    std::string name;
    std::vector<std::pair<std::string, std::string>> defaults; // parameters that may be left out
    std::set<std::string> needs;                               // parameters that every call gives
    const XmlNode* node = nullptr;                             // the <recipe> element; its children are the body

    bool declares(const std::string& parameter) const;
};

/// The shared recipes, read from every kit file; a name may be defined once.
class Kit {
public:
    void load(const std::string& path);
    const Recipe* find(const std::string& name) const;
    const std::vector<std::string>& files() const { return paths; }

private:
    std::vector<std::unique_ptr<XmlNode>> documents;
    std::map<std::string, Recipe> recipes;
    std::vector<std::string> paths;
};

} // namespace art
