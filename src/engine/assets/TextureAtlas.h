#pragma once

#include "engine/core/LiveCounts.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// One frame of an atlas as its XML lists it, in pixels of the atlas picture. A trimmed frame has
/// its untrimmed size in `frame`, whose x and y are minus the trimmed region's offset within it.
struct SubTexture {
    std::string name;
    Rect region;
    Rect frame;
    bool rotated = false;
};

/// What an atlas XML says: the picture it belongs to, its pixel density if given, and its frames.
struct AtlasDescription {
    std::string imagePath;
    float scale = 0; // 0 when the XML does not say
    std::vector<SubTexture> frames;
};

/// Reads `<TextureAtlas imagePath="..." scale="2"><SubTexture name x y width height frameX frameY
/// frameWidth frameHeight rotated/>...`; false with `error` set when it is not such a document.
bool parseTextureAtlas(std::string_view xml, AtlasDescription& out, std::string& error);

/// The frames of one atlas picture, found by name or by name prefix. Frames report their sizes in
/// design units: pixels divided by the atlas's density.
class TextureAtlas : public Object {
public:
    TextureAtlas(Ref<TextureData> page, const AtlasDescription& description, float scale);

    [[nodiscard]] Ref<Texture> texture(std::string_view name) const;
    /// The frames whose names start with `prefix`, sorted by name (the frames of an animation).
    [[nodiscard]] std::vector<Ref<Texture>> textures(std::string_view prefix) const;
    [[nodiscard]] std::vector<std::string> names(std::string_view prefix) const;
    [[nodiscard]] const Ref<TextureData>& page() const { return page_; }
    [[nodiscard]] float scale() const { return scale_; }
    [[nodiscard]] std::size_t size() const { return frames_.size(); }

    /// Calls fn(name, texture) for each frame whose name starts with `prefix`, in name order.
    template <class Fn>
    void forEach(std::string_view prefix, Fn&& fn) const {
        for (auto it = frames_.lower_bound(prefix); it != frames_.end() && it->first.starts_with(prefix); ++it)
            fn(it->first, it->second);
    }

private:
    Ref<TextureData> page_;
    float scale_;
    std::map<std::string, Ref<Texture>, std::less<>> frames_;
    [[no_unique_address]] LiveCounted<Live::Atlases> counted_;
};

} // namespace eng
