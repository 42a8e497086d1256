#include "Illustrations.h"

#include "Xml.h"

namespace art {

void Illustrations::addSet(const std::string& name, const std::string& path) { paths[name] = path; }

std::optional<Illustration> Illustrations::find(const std::string& set, const std::string& name) {
    auto path = paths.find(set);
    if (path == paths.end()) return std::nullopt;
    auto [it, fresh] = loaded.try_emplace(set);
    if (fresh) it->second = nlohmann::json::parse(readFile(path->second));
    const nlohmann::json& root = it->second;
    const auto icons = root.find("icons");
    if (icons == root.end() || !icons->contains(name)) return std::nullopt;
    const nlohmann::json& icon = (*icons)[name];
    Illustration out;
    out.body = icon.value("body", "");
    out.width = icon.value("width", root.value("width", 16.0));
    out.height = icon.value("height", root.value("height", 16.0));
    return out;
}

} // namespace art
