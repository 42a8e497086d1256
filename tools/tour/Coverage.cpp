#include "Coverage.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace tour {

namespace {

namespace fs = std::filesystem;

/// Views that no stop can put on the stage, by class, each with the reason. None at present: a view
/// that no control opens is opened by its route or built by its stop.
const std::map<std::string, std::string, std::less<>> kNeverShown = {};

/// The last name of a class as the compiler spells it: no namespaces, no template arguments.
std::string lastName(std::string name) {
    if (auto open = name.find('<'); open != std::string::npos) name.erase(open);
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

/// The classes declared in the headers under `dir` with their bases, by last name.
using Bases = std::map<std::string, std::vector<std::string>>;
void readClasses(const fs::path& dir, Bases& into) {
    static const std::regex declaration(
        R"((?:^|\n)[ \t]*(?:class|struct)[ \t]+(\w+)(?:[ \t]+final)?[ \t]*:([^{;]*)\{)");
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        const std::string source = text.str();
        for (std::sregex_iterator it(source.begin(), source.end(), declaration), end; it != end; ++it) {
            auto& bases = into[(*it)[1]];
            std::stringstream list((*it)[2].str());
            for (std::string base; std::getline(list, base, ',');) {
                for (const char* access : {"public", "protected", "private", "virtual"})
                    if (auto at = base.find(access); at != std::string::npos)
                        base.erase(at, std::string(access).size());
                base.erase(std::remove_if(base.begin(), base.end(), [](char c) { return c == ' ' || c == '\n'; }),
                           base.end());
                if (!base.empty()) bases.push_back(lastName(base));
            }
        }
    }
}

bool isNode(const std::string& name, const Bases& all, std::map<std::string, bool>& known) {
    if (name == "Node") return true;
    if (auto it = known.find(name); it != known.end()) return it->second;
    known[name] = false; // a cycle of names is no node
    auto it = all.find(name);
    bool node = false;
    if (it != all.end())
        for (const auto& base : it->second) node = node || isNode(base, all, known);
    return known[name] = node;
}

} // namespace

int reportCoverage(const std::string& sources, const std::string& shownDir) {
    Bases engine, views;
    readClasses(fs::path(sources) / "engine", engine);
    readClasses(fs::path(sources) / "game" / "view", views);
    Bases all = engine;
    for (const auto& [name, bases] : views) all[name] = bases;

    std::set<std::string> shown;
    int stops = 0;
    std::error_code absent;
    for (const auto& entry : fs::directory_iterator(shownDir, absent)) {
        if (entry.path().extension() != ".txt") continue;
        ++stops;
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);)
            if (!line.empty()) shown.insert(lastName(line));
    }
    // A base is shown whenever a class built on it is.
    std::set<std::string> covered;
    for (std::vector<std::string> todo(shown.begin(), shown.end()); !todo.empty();) {
        const std::string name = todo.back();
        todo.pop_back();
        if (!covered.insert(name).second) continue;
        if (auto it = all.find(name); it != all.end()) todo.insert(todo.end(), it->second.begin(), it->second.end());
    }

    std::map<std::string, bool> known;
    std::vector<std::string> missing, wronglyListed;
    int count = 0, seen = 0;
    for (const auto& [name, bases] : views) {
        if (!isNode(name, all, known)) continue;
        ++count;
        const bool isCovered = covered.count(name) > 0, listed = kNeverShown.count(name) > 0;
        seen += isCovered;
        if (!isCovered && !listed) missing.push_back(name);
        if (isCovered && listed) wronglyListed.push_back(name);
    }
    std::printf("tour coverage: %d view classes, %d shown by %d stops, %zu listed as never shown\n", count, seen, stops,
                kNeverShown.size());
    for (const auto& name : missing) std::printf("  not shown: %s\n", name.c_str());
    for (const auto& name : wronglyListed) std::printf("  listed as never shown, but shown: %s\n", name.c_str());
    if (stops == 0) std::printf("  no stop has saved what it showed in %s\n", shownDir.c_str());
    return missing.empty() && wronglyListed.empty() && stops > 0 ? 0 : 1;
}

void writeShown(const std::string& path, const std::vector<std::string>& classes) {
    // Stops run side by side, and each may be the first to make the folder.
    std::error_code made;
    fs::create_directories(fs::path(path).parent_path(), made);
    std::ofstream file(path);
    if (!file) std::fprintf(stderr, "tour: cannot write %s\n", path.c_str());
    for (const auto& name : classes) file << name << '\n';
}

} // namespace tour
