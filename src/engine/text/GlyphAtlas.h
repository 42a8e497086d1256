#pragma once

#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace eng {

class FontFace;

/// Rasterised glyphs kept on a few texture pages, bounded: when every page is full the page used
/// least recently is emptied and reused. One lives in each painter (`Painter::resource`).
class GlyphAtlas {
public:
    /// A glyph on a page: its region in pixels and the offset of its top-left from the pen.
    struct Entry {
        int page = 0;
        Rect source;
        float left = 0, top = 0;
    };

    explicit GlyphAtlas(RenderBackend& backend, int pageSize = 1024, int maxPages = 4);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// The glyph at a size in whole pixels, blurred by `blur` pixels and made denser by `strength`
    /// when it is a glow; rasterised on first use. Null for a glyph without ink or too big to keep.
    /// `frame` is the painter's frame number: a page used in this frame is emptied only when no
    /// other can be.
    const Entry* glyph(const FontFace& face, int glyph, int pixelSize, int blur, float strength, std::uint64_t frame);
    [[nodiscard]] const Ref<Texture>& page(int index) const { return pages_[std::size_t(index)].texture; }
    /// Stands for the entries handed out so far: it changes whenever a page is emptied, so a caller
    /// that keeps entries from one frame to the next keeps them while the token is the same one.
    [[nodiscard]] std::weak_ptr<const void> entriesToken() const { return token_; }
    /// Marks the pages whose bits are set (page 0 is bit 0) as used in `frame`, as `glyph` does for
    /// the pages of the entries it returns.
    void markUsed(std::uint32_t pages, std::uint64_t frame);

    [[nodiscard]] int pageCount() const { return int(pages_.size()); }
    [[nodiscard]] std::size_t size() const { return entries_.size(); }
    /// Pages emptied so far to make room.
    [[nodiscard]] int evictions() const { return evictions_; }

private:
    struct Key {
        const FontFace* face;
        int glyph, pixelSize, blur, strength; // strength in 1/16
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const noexcept;
    };
    struct Page {
        Ref<Texture> texture;
        int shelfY = 0, shelfHeight = 0, cursorX = 0;
        std::uint64_t lastFrame = 0;
    };
    bool place(Page& page, int w, int h, int& x, int& y) const;
    int newPage();
    void empty(int index);

    RenderBackend& backend_;
    int pageSize_, maxPages_;
    std::vector<Page> pages_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::unordered_map<Key, bool, KeyHash> empties_; // glyphs known to have no ink
    int evictions_ = 0;
    std::shared_ptr<const void> token_ = std::make_shared<char>();
};

} // namespace eng
