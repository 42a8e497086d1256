/*
 * Reads an atlas XML into an AtlasDescription and builds from it a map of named textures that
 * share one page picture. Regions stay in pixels throughout, and the density goes to each texture
 * along with its region. Single lookups search the map directly, while prefix lookups go through
 * forEach and so come out in name order.
 */
#include "engine/assets/TextureAtlas.h"

#include "engine/assets/XmlDocument.h"

#include <cstring>

namespace eng {

bool parseTextureAtlas(std::string_view xml, AtlasDescription& out, std::string& error) {
    XmlDocument doc;
    if (!doc.parse(xml, error)) return false;
    const auto* root = doc.root();
    if (std::strcmp(root->name(), "TextureAtlas") != 0) {
        error = "not a texture atlas";
        return false;
    }
    out = {};
    out.imagePath = XmlDocument::text(root, "imagePath");
    // A negative density becomes 0, the same as one not given; the constructor takes 0 as 1.
    out.scale = std::max(0.f, XmlDocument::number(root, "scale"));
    for (const auto* n = root->first_node("SubTexture"); n; n = n->next_sibling("SubTexture")) {
        SubTexture s;
        s.name = XmlDocument::text(n, "name");
        s.region = {XmlDocument::number(n, "x"), XmlDocument::number(n, "y"), XmlDocument::number(n, "width"),
                    XmlDocument::number(n, "height")};
        s.frame = {XmlDocument::number(n, "frameX"), XmlDocument::number(n, "frameY"),
                   XmlDocument::number(n, "frameWidth"), XmlDocument::number(n, "frameHeight")};
        s.rotated = XmlDocument::flag(n, "rotated");
        // A frame without a name could not be looked up. Zero sizes pass, negative ones do not.
        if (s.name.empty() || s.region.width < 0 || s.region.height < 0) continue;
        out.frames.push_back(std::move(s));
    }
    return true;
}

TextureAtlas::TextureAtlas(Ref<TextureData> page, const AtlasDescription& description, float scale)
    : page_(std::move(page)), scale_(scale > 0 ? scale : 1) {
    // Without a page the bounds are empty, so the names are still found but their regions have no
    // area.
    const Rect bounds{0, 0, page_ ? float(page_->width()) : 0.f, page_ ? float(page_->height()) : 0.f};
    for (const auto& s : description.frames) {
        // A region outside the picture would sample its neighbours; what is left of it is kept.
        const Rect region = s.region.intersected(bounds);
        // A frame without area means untrimmed, and a stray frameX or frameY is dropped with it.
        // The last of two equal names wins.
        frames_[s.name] = make<Texture>(page_, region, scale_, s.frame.isEmpty() ? Rect{} : s.frame, s.rotated);
    }
}

Ref<Texture> TextureAtlas::texture(std::string_view name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second;
}

std::vector<Ref<Texture>> TextureAtlas::textures(std::string_view prefix) const {
    std::vector<Ref<Texture>> out;
    // Names sort by character, not by number: "run10" comes before "run2". An empty prefix matches
    // all frames.
    forEach(prefix, [&](const std::string&, const Ref<Texture>& t) { out.push_back(t); });
    return out;
}

std::vector<std::string> TextureAtlas::names(std::string_view prefix) const {
    std::vector<std::string> out;
    forEach(prefix, [&](const std::string& name, const Ref<Texture>&) { out.push_back(name); });
    return out;
}

} // namespace eng
