#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>

namespace art {

/// One drawing of an illustration set: SVG markup in a box of width × height.
struct Illustration {
    std::string body;
    double width = 0;
    double height = 0;
};

/// Sets of ready drawings (animals, faces, objects, court figures) in the icon-set JSON layout:
/// {width, height, icons: {name: {body, width?, height?}}}. A set is read when first used.
class Illustrations {
public:
    void addSet(const std::string& name, const std::string& path);
    bool hasSet(const std::string& name) const { return paths.count(name) != 0; }
    std::optional<Illustration> find(const std::string& set, const std::string& name);

private:
    std::map<std::string, std::string> paths;
    std::map<std::string, nlohmann::json> loaded;
};

} // namespace art
