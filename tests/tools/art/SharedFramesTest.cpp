// The client finds a frame by its name in whichever loaded atlas holds it first, so a name that two
// atlases define alike is harmless and one that they define differently shows the wrong look on one of
// the screens that use it.
#include "Xml.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

/// The atlases of the slot screens: each is dropped when its screen leaves and no two slot screens are
/// open together, so their frames may share names and differ, as each slot draws its own reels.
const std::set<std::string> kOneAtATime{"SlotRidIzev", "SlotVuVaDar", "SlotZ23", "SlotRiDaRovorIvevOd",
                                        "SlotZuzaveZariv"};

/// An element as text with its attributes in source order and its whitespace-only runs dropped.
std::string canonical(const art::XmlNode& node) {
    if (node.isText()) {
        const bool blank =
            std::all_of(node.text.begin(), node.text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
        return blank ? "" : art::escapeXml(node.text);
    }
    std::string out = "<" + node.name;
    for (const auto& [key, value] : node.attributes) out += " " + key + "=\"" + art::escapeXml(value) + "\"";
    out += ">";
    for (const auto& child : node.children) out += canonical(*child);
    return out + "</" + node.name + ">";
}

TEST(SharedFrames, aNameThatSeveralAtlasesDefineIsDrawnAlikeOrOnlyOnScreensNeverOpenTogether) {
    // name -> atlas -> its frame's text
    std::map<std::string, std::map<std::string, std::string>> frames;
    for (const auto& entry : fs::directory_iterator(NIMBO_ART_DIR "/atlas")) {
        if (entry.path().extension() != ".svg") continue;
        const std::string atlas = entry.path().stem().string();
        const auto root = art::parseXml(art::readFile(entry.path().string()), entry.path().string());
        for (const auto& child : root->children)
            if (child->name == "frame") frames[child->require("name")][atlas] = canonical(*child);
    }
    ASSERT_GT(frames.size(), 100u) << "the atlas sources were not found";
    for (const auto& [name, byAtlas] : frames) {
        std::set<std::string> looks;
        bool apart = true;
        for (const auto& [atlas, text] : byAtlas) {
            looks.insert(text);
            apart = apart && kOneAtATime.contains(atlas);
        }
        if (looks.size() < 2 || apart) continue;
        std::string where;
        for (const auto& [atlas, text] : byAtlas) where += " " + atlas;
        ADD_FAILURE() << "frame " << name << " is drawn differently in" << where
                      << "; give the odd one a name of its own";
    }
}

} // namespace
