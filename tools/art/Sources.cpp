/*
 * Turns a parsed XML file into an ArtSource. The root element's name selects the kind and its
 * reader: atlases and pictures share one for frames, fonts have their own. Frames hold raw
 * pointers into the tree that the source owns, so they are usable only while that source's root
 * lives.
 */
#include "Sources.h"

#include "FontBook.h"

#include <cstdio>
#include <map>

namespace art {

namespace {

double positive(const XmlNode& node, const char* key) {
    const std::string& text = node.require(key);
    double value = 0;
    try {
        value = std::stod(text);
    } catch (const std::exception&) {
    }
    // Text that stod rejects leaves value at 0, so unreadable, zero and negative sizes all end in
    // this one error, which quotes the text.
    if (value <= 0) throw ArtError(node.where, std::string(key) + " must be a positive number, not '" + text + "'");
    return value;
}

bool flag(const XmlNode& node, const char* key, bool fallback) {
    std::string value = node.attributeOr(key, fallback ? "yes" : "no");
    if (value != "yes" && value != "no") throw ArtError(node.where, std::string(key) + " is yes or no");
    return value == "yes";
}

// Rejects an attribute outside the list, so a misspelt optional one is reported instead of quietly
// falling back to its default.
void onlyAttributes(const XmlNode& node, std::initializer_list<const char*> allowed) {
    for (const auto& [key, value] : node.attributes) {
        bool known = false;
        for (const char* a : allowed) known |= key == a;
        if (!known) throw ArtError(node.where, "<" + node.name + "> has no attribute '" + key + "'");
    }
}

// source.kind must be set before this call, because it decides which attributes a child may have
// and which fields are filled.
void readFrames(ArtSource& source, const char* element) {
    std::map<std::string, Location> seen;
    for (const auto& child : source.root->children) {
        if (child->isText()) continue;
        if (child->name != element)
            throw ArtError(child->where, "expected <" + std::string(element) + ">, found <" + child->name + ">");
        FrameSource frame;
        frame.node = child.get();
        frame.name = child->require("name");
        frame.width = positive(*child, "w");
        frame.height = positive(*child, "h");
        if (source.kind == ArtSource::Kind::Atlas) {
            onlyAttributes(*child, {"name", "w", "h", "trim", "exact"});
            frame.trim = flag(*child, "trim", true);
            frame.exact = flag(*child, "exact", false);
        } else {
            onlyAttributes(*child, {"name", "w", "h", "format", "folder"});
            frame.format = child->attributeOr("format", "png");
            if (frame.format != "png" && frame.format != "jpg") throw ArtError(child->where, "format is png or jpg");
            frame.folder = child->attributeOr("folder", "");
        }
        // When the name is taken, emplace changes nothing and returns the earlier entry, whose
        // location goes into the message. Only the name counts, so two pictures in different
        // folders still may not share one.
        auto [it, fresh] = seen.emplace(frame.name, child->where);
        if (!fresh) throw ArtError(child->where, "frame '" + frame.name + "' is already named at " + it->second.str());
        source.frames.push_back(std::move(frame));
    }
}

void readFont(ArtSource& source) {
    const XmlNode& node = *source.root;
    onlyAttributes(node, {"name", "family", "weight", "style", "size", "pad", "tracking", "chars"});
    source.name = node.require("name");
    source.family = node.require("family");
    source.weight = FontBook::parseWeight(node.attributeOr("weight", "400"));
    // A negative result from parseWeight means that it did not recognise the text.
    if (source.weight < 0) throw ArtError(node.where, "unknown weight '" + node.attributeOr("weight", "") + "'");
    source.italic = node.attributeOr("style", "normal") == "italic";
    source.size = positive(node, "size");
    source.padding = std::stod(node.attributeOr("pad", "0"));
    source.tracking = std::stod(node.attributeOr("tracking", "0"));
    source.characters = node.require("chars");
    std::map<unsigned, bool> seen;
    // Characters are compared as code points, not bytes: chars="ABA" fails at the second A,
    // reported as U+0041.
    for (unsigned cp : codepoints(source.characters))
        if (!seen.emplace(cp, true).second) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", cp);
            throw ArtError(node.where, "character " + std::string(code) + " is listed twice in chars");
        }
}

} // namespace

ArtSource loadSource(const std::string& path) {
    ArtSource source;
    source.path = path;
    source.root = parseXml(readFile(path), path);
    // This reference points into the root node on the heap, which stays in place while the readers
    // fill the source.
    const std::string& kind = source.root->name;
    if (kind == "atlas") {
        source.kind = ArtSource::Kind::Atlas;
        onlyAttributes(*source.root, {"name"});
        source.name = source.root->require("name");
        readFrames(source, "frame");
    } else if (kind == "pictures") {
        source.kind = ArtSource::Kind::Pictures;
        readFrames(source, "picture");
    } else if (kind == "font") {
        source.kind = ArtSource::Kind::Font;
        readFont(source);
    } else {
        throw ArtError(source.root->where, "an art source is an <atlas>, <pictures> or <font>, not <" + kind + ">");
    }
    return source;
}

} // namespace art
