/*
 * Walks the tree of a frame and appends SVG text to one string. frame() resets the state, emits
 * the shared defs and then the children; emit() sends each node on as text, plain element,
 * illustration or recipe call, and element() and callBody() recurse through children(). The
 * members hold the state of the frame in progress: open text elements, the font stack, the chain
 * of calls and the references noted so far. An Expander therefore handles one frame at a time, and
 * after a throw the next frame() starts afresh.
 */
#include "Expander.h"

#include "Expression.h"

#include <cctype>
#include <set>
#include <stdexcept>

namespace art {

namespace {

const std::string callPrefix = "x-";
// Attributes that place or repeat a call. transform() and callBody() read them, and they are not
// checked against the recipe's declared parameters.
const char* const placement[] = {"at", "rot", "s", "n"};

bool isPlacement(const std::string& key) {
    for (const char* p : placement)
        if (key == p) return true;
    return false;
}

bool blank(const std::string& s) {
    for (char c : s)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

} // namespace

std::string Expander::frame(const XmlNode& frame, double width, double height, const Vars& vars) {
    out.clear();
    // Ids restart for each frame, so the text doesn't depend on the frames expanded before it, nor
    // does the cache key that Drawer takes from it.
    nextId = 0;
    textDepth = 0;
    calls.clear();
    references.clear();
    font.assign(1, FontRequest{});
    frameFile = frame.where.file;

    std::string w = formatNumber(width), h = formatNumber(height);
    out = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" + w +
          "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\">";
    XmlNode defs;
    defs.name = callPrefix + "defs";
    defs.where = frame.where;
    emit(defs, vars);
    children(frame, vars);
    out += "</svg>";
    checkReferences();
    return std::move(out);
}

void Expander::children(const XmlNode& parent, const Vars& vars) {
    for (const auto& child : parent.children) emit(*child, vars);
}

void Expander::emit(const XmlNode& node, const Vars& vars) {
    if (node.isText()) return text(node, vars);
    // The name is filled before the choice, so braces in it can select a recipe. The illustration
    // test comes first, so a recipe of that name can't be reached from here.
    std::string name = substitute(node.name, vars, node.where);
    if (name.rfind(callPrefix, 0) != 0) return element(node, vars);
    name.erase(0, callPrefix.size());
    if (name == "illustration") return illustration(node, vars);
    call(node, name, vars);
}

void Expander::element(const XmlNode& node, const Vars& vars) {
    out += "<" + node.name;
    for (const auto& [key, value] : node.attributes) {
        std::string filled = substitute(value, vars, node.where);
        noteReferences(key, filled, node.where);
        out += " " + key + "=\"" + escapeXml(filled) + "\"";
    }
    out += ">";
    bool isText = node.name == "text" || node.name == "tspan";
    // A depth, not a flag: closing a tspan must not end the text element around it.
    textDepth += isText;
    pushFont(node, vars);
    children(node, vars);
    font.pop_back();
    textDepth -= isText;
    out += "</" + node.name + ">";
}

void Expander::text(const XmlNode& node, const Vars& vars) {
    // Blank text between elements is only source layout and is dropped; inside a text element
    // spaces count and are kept.
    if (textDepth == 0 && blank(node.text)) return;
    std::string value = substitute(node.text, vars, node.where);
    if (textDepth > 0) checkGlyphs(value, node.where);
    out += escapeXml(value);
}

void Expander::call(const XmlNode& node, const std::string& recipeName, const Vars& vars) {
    const Recipe* recipe = kit.find(recipeName);
    if (!recipe) fail(node.where, "unknown recipe '" + recipeName + "'");
    Vars params;
    for (const auto& [key, value] : node.attributes) {
        if (isPlacement(key)) continue;
        if (!recipe->declares(key))
            fail(node.where, "recipe '" + recipeName + "' has no parameter '" + key + "' (defined at " +
                                 recipe->node->where.str() + ")");
        // Filled from the caller's values. The body sees only params, so a caller's variable
        // reaches a recipe just when it is passed.
        params[key] = substitute(value, vars, node.where);
    }
    for (const std::string& need : recipe->needs)
        if (!params.count(need)) fail(node.where, "recipe '" + recipeName + "' needs the parameter '" + need + "'");
    callBody(*recipe, node, std::move(params), vars);
}

void Expander::callBody(const Recipe& recipe, const XmlNode& node, Vars params, const Vars& callerVars) {
    // Defaults may refer to the parameters that the call gave, so they are filled after them.
    std::vector<const std::pair<std::string, std::string>*> defaulted;
    for (const auto& entry : recipe.defaults)
        if (!params.count(entry.first)) params[entry.first] = entry.second, defaulted.push_back(&entry);
    // These are filled in order, so a default that refers to another default sees its finished
    // value only if that other one comes earlier.
    for (const auto* entry : defaulted) params[entry->first] = substitute(entry->second, params, recipe.node->where);

    int copies = 1;
    if (const std::string* n = node.attribute("n")) {
        // The braces are already filled from the caller's values, so the lookup offers no names.
        // The result is cut to an int, and zero or less draws no copies.
        copies = static_cast<int>(evaluate(substitute(*n, callerVars, node.where),
                                           [](const std::string&) { return std::optional<std::string>{}; }));
        params["n"] = std::to_string(copies);
    }
    std::string placed = transform(node, callerVars);
    if (!placed.empty()) out += "<g transform=\"" + escapeXml(placed) + "\">";
    calls.push_back(node.where);
    // All copies share the one transform, so the body has to use i to spread them. A fresh uid for
    // each copy keeps ids built from it distinct: with nextId at 4 and a body that calls no
    // recipes, two copies get u4 and u5.
    for (int i = 0; i < copies; ++i) {
        params["i"] = std::to_string(i);
        params["uid"] = "u" + std::to_string(nextId++);
        children(*recipe.node, params);
    }
    calls.pop_back();
    if (!placed.empty()) out += "</g>";
}

void Expander::illustration(const XmlNode& node, const Vars& vars) {
    for (const auto& [key, value] : node.attributes)
        if (key != "set" && key != "name" && key != "w" && !isPlacement(key))
            fail(node.where, "an illustration has no parameter '" + key + "'");
    std::string set = substitute(node.require("set"), vars, node.where);
    std::string name = substitute(node.require("name"), vars, node.where);
    if (!illustrations.hasSet(set)) fail(node.where, "unknown illustration set '" + set + "'");
    std::optional<Illustration> found = illustrations.find(set, name);
    if (!found) fail(node.where, "unknown illustration '" + name + "' in set '" + set + "'");
    double width = std::stod(substitute(node.attributeOr("w", formatNumber(found->width)), vars, node.where));
    std::string placed = transform(node, vars);
    if (!placed.empty()) out += "<g transform=\"" + escapeXml(placed) + "\">";
    // SVG applies the rightmost step first: the drawing is centred on the origin, then scaled. One
    // of 200 by 100 with w of 50 gets scale(0.25) translate(-100 -50) and covers 50 by 25, so the
    // height follows the width. The body goes in as it stands, without filling braces.
    out += "<g transform=\"scale(" + formatNumber(width / found->width) + ") translate(" +
           formatNumber(-found->width / 2) + " " + formatNumber(-found->height / 2) + ")\">" + found->body + "</g>";
    if (!placed.empty()) out += "</g>";
}

std::string Expander::substitute(const std::string& text, const Vars& vars, const Location& where) const {
    if (text.find('{') == std::string::npos) return text;
    std::string result;
    size_t pos = 0;
    for (size_t open; (open = text.find('{', pos)) != std::string::npos;) {
        size_t close = text.find('}', open);
        if (close == std::string::npos) fail(where, "unclosed '{' in '" + text + "'");
        result.append(text, pos, open - pos);
        std::string inner = text.substr(open + 1, close - open - 1);
        // A plain name is looked up before evaluation, so a parameter may hold text that is no
        // number, such as a colour. Filled-in text isn't scanned again, since pos moves on in the
        // source text.
        if (auto it = vars.find(inner); it != vars.end()) {
            result += it->second;
        } else {
            try {
                result += formatNumber(evaluate(inner, [&](const std::string& key) -> std::optional<std::string> {
                    auto found = vars.find(key);
                    if (found == vars.end()) return std::nullopt;
                    return found->second;
                }));
            } catch (const std::invalid_argument& e) {
                fail(where, e.what());
            }
        }
        pos = close + 1;
    }
    return result + text.substr(pos);
}

// The order is fixed, whatever the order of the attributes. With at of 10 20 and s of 2 the result
// is translate(10 20) scale(2): the point 1 1 is scaled to 2 2, then moved to 12 22, so s doesn't
// stretch the offset.
std::string Expander::transform(const XmlNode& node, const Vars& vars) const {
    std::string result;
    auto add = [&](const char* key, const char* function) {
        if (const std::string* value = node.attribute(key)) {
            if (!result.empty()) result += ' ';
            result += std::string(function) + "(" + substitute(*value, vars, node.where) + ")";
        }
    };
    add("at", "translate");
    add("rot", "rotate");
    add("s", "scale");
    return result;
}

void Expander::pushFont(const XmlNode& node, const Vars& vars) {
    // Starts from the parent's font, so unset attributes are inherited. An entry is pushed even
    // when nothing changes, to match the pop in element().
    FontRequest request = font.back();
    if (const std::string* family = node.attribute("font-family")) {
        std::string first = substitute(*family, vars, node.where);
        // Only the first family counts: 'Roboto', sans-serif becomes Roboto.
        first = first.substr(0, first.find(','));
        while (!first.empty() && (first.front() == ' ' || first.front() == '\'')) first.erase(0, 1);
        while (!first.empty() && (first.back() == ' ' || first.back() == '\'')) first.pop_back();
        request.family = first;
    }
    if (const std::string* weight = node.attribute("font-weight")) {
        int parsed = FontBook::parseWeight(substitute(*weight, vars, node.where));
        if (parsed < 0) fail(node.where, "unknown font-weight '" + *weight + "'");
        request.weight = parsed;
    }
    if (const std::string* style = node.attribute("font-style"))
        request.italic = substitute(*style, vars, node.where) == "italic";
    font.push_back(request);
}

void Expander::checkGlyphs(const std::string& text, const Location& where) {
    const FontRequest& request = font.back();
    Location source = sourceLocation(where);
    if (request.family.empty()) fail(source, "text without a font-family: '" + text + "'");
    const FontFace& face = fonts.face(request, source);
    std::vector<unsigned> points;
    try {
        points = codepoints(text);
    } catch (const ArtError& e) {
        fail(source, e.what());
    }
    for (unsigned cp : points) {
        if (cp == ' ' || cp == '\n' || cp == '\t') continue;
        if (!face.hasGlyph(cp)) fail(source, missingGlyph(cp, request.family) + " for '" + text + "'");
    }
}

void Expander::noteReferences(const std::string& key, const std::string& value, const Location& where) {
    auto note = [&](const std::string& id) {
        // The target may come later in the picture, so the check waits for the end. The message is
        // built now because the chain of calls is gone by then.
        references.emplace_back(id, fault(where, "nothing in the picture has the id '" + id + "'"));
    };
    if ((key == "href" || key == "xlink:href") && value.rfind('#', 0) == 0) note(value.substr(1));
    for (size_t at = 0; (at = value.find("url(#", at)) != std::string::npos;) {
        size_t close = value.find(')', at);
        if (close == std::string::npos) break;
        // Skips the 5 characters of url(#, so url(#glow) notes glow.
        note(value.substr(at + 5, close - at - 5));
        at = close;
    }
}

void Expander::checkReferences() const {
    if (references.empty()) return;
    // Ids come from the expanded elements and from the illustrations' own bodies, so the finished text
    // is searched for them.
    std::set<std::string> ids;
    for (const char* open : {" id=\"", " id='"}) {
        // An id ends at the same kind of quote that opened it. The leading space in the search
        // text keeps names such as data-id from matching.
        const char quote = open[4];
        for (size_t at = 0; (at = out.find(open, at)) != std::string::npos;) {
            size_t start = at + 5, end = out.find(quote, start);
            if (end == std::string::npos) break;
            ids.insert(out.substr(start, end - start));
            at = end;
        }
    }
    for (const auto& [id, message] : references)
        if (!ids.count(id)) throw ArtError(message);
}

Location Expander::sourceLocation(const Location& fallback) const {
    if (fallback.file == frameFile) return fallback;
    // Goes from the innermost call outwards, so a fault inside a recipe is placed at the nearest
    // call written in the frame's own file.
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
        if (it->file == frameFile) return *it;
    return fallback;
}

std::string Expander::fault(const Location& where, const std::string& what) const {
    std::string chain;
    // Innermost call first; a call at the faulty place itself is left out, as the message already
    // starts with it.
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
        if (it->file != where.file || it->line != where.line) chain += "\n  called at " + it->str();
    return where.str() + ": " + what + chain;
}

void Expander::fail(const Location& where, const std::string& what) const { throw ArtError(fault(where, what)); }

} // namespace art
