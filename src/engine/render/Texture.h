#pragma once

#include "engine/core/LiveCounts.h"
#include "engine/core/Object.h"
#include "engine/geom/Geometry.h"
#include "engine/render/RenderBackend.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

/// What a region of a texture shows, as the eight-sided hull of its pixels that have any alpha: their
/// bounds along x, y, x+y and x-y, in texels from the region's top left corner as it is stored.
struct AlphaHull {
    enum class Kind : std::uint8_t {
        Unknown, // nothing is known: draw it whole
        Clear,   // every pixel that drawing it can sample has alpha 0
        Shape,   // the bounds hold every such pixel with alpha
    };
    Kind kind = Kind::Unknown;
    Rect box;
    float sumMin = 0, sumMax = 0;   // of x + y
    float diffMin = 0, diffMax = 0; // of x - y
};

/// Where a texture's pixels are wholly transparent, coarsely: a grid of square cells, a bit each,
/// set where some pixel of the cell has alpha. It is made from the pixels before they go to the GPU
/// and kept small (cells grow with the texture, so the grid is at most 512 by 512), so that a
/// picture can be drawn without the empty corners around what it shows.
class AlphaCells {
public:
    AlphaCells() = default;
    /// From RGBA pixels, top row first, alpha in every fourth byte. Empty when no cell is clear,
    /// since then there is nothing to leave out.
    static AlphaCells of(const std::uint8_t* rgba, int width, int height);

    [[nodiscard]] bool empty() const { return bits_.empty(); }
    [[nodiscard]] int cellSize() const { return cell_; }
    [[nodiscard]] bool filled(int column, int row) const {
        const std::size_t i = std::size_t(row) * std::size_t(columns_) + std::size_t(column);
        return bits_[i / 64] >> (i % 64) & 1;
    }
    /// The hull of what `region` (texels) shows, with what bilinear sampling reads from the texel ring
    /// around it; Unknown when the grid is empty.
    [[nodiscard]] AlphaHull hull(const Rect& region) const;

private:
    int cell_ = 0, columns_ = 0, rows_ = 0;
    std::vector<std::uint64_t> bits_;
};

/// Pixels on the GPU, owned: the back end's texture goes with the last reference, so a texture that
/// a view still shows stays valid after the asset store has released it.
class TextureData : public Object {
public:
    /// `cells` tells where the pixels are transparent; leave it empty for a texture whose content
    /// changes after upload.
    TextureData(RenderBackend* backend, TextureHandle handle, int width, int height, bool opaque, AlphaCells cells = {})
        : backend_(backend), handle_(handle), width_(width), height_(height), opaque_(opaque),
          cells_(opaque ? AlphaCells{} : std::move(cells)) {}
    ~TextureData() override {
        if (backend_ && handle_) backend_->releaseTexture(handle_);
    }
    [[nodiscard]] TextureHandle handle() const { return handle_; }
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    /// Every pixel is fully opaque, so it may be drawn without blending.
    [[nodiscard]] bool opaque() const { return opaque_; }
    [[nodiscard]] const AlphaCells& cells() const { return cells_; }

private:
    RenderBackend* backend_;
    TextureHandle handle_;
    int width_, height_;
    bool opaque_;
    AlphaCells cells_;
    [[no_unique_address]] LiveCounted<Live::GpuTextures> counted_;
};

/// A picture to draw: a region of a texture, in design units. `scale` is the pixel density (2 for
/// an atlas drawn at 2x), so sizes read the same whatever the density. A trimmed frame keeps its
/// untrimmed size in `frame`: the region sits at (-frame.x, -frame.y) inside it. A `rotated` region
/// was stored turned a quarter clockwise; it is drawn upright, and `frame` is upright too.
class Texture : public Object {
public:
    Texture(Ref<TextureData> data, Rect region, float scale = 1, Rect frame = {}, bool rotated = false)
        : data_(std::move(data)), region_(region), frame_(frame), scale_(scale), rotated_(rotated) {}

    /// A sub-region of another texture, in its design units as it stands upright.
    static Ref<Texture> sub(const Ref<Texture>& parent, Rect region) {
        const float s = parent->scale_;
        const Rect& r = parent->region_;
        if (parent->rotated_) {
            // Turned a quarter clockwise in the atlas: the upright top runs down the stored right edge.
            Rect px{r.right() - region.bottom() * s, r.y + region.x * s, region.height * s, region.width * s};
            return make<Texture>(parent->data_, px, s, Rect{}, true);
        }
        Rect px{r.x + region.x * s, r.y + region.y * s, region.width * s, region.height * s};
        return make<Texture>(parent->data_, px, s);
    }

    [[nodiscard]] const Ref<TextureData>& data() const { return data_; }
    /// The region within the texture, in pixels.
    [[nodiscard]] const Rect& region() const { return region_; }
    /// The untrimmed frame in pixels, or an empty rectangle when untrimmed.
    [[nodiscard]] const Rect& frame() const { return frame_; }
    [[nodiscard]] float scale() const { return scale_; }
    [[nodiscard]] bool rotated() const { return rotated_; }
    /// Size in design units, untrimmed; a region stored rotated in its atlas is as wide as it is high there.
    [[nodiscard]] float width() const {
        return (frame_.isEmpty() ? (rotated_ ? region_.height : region_.width) : frame_.width) / scale_;
    }
    [[nodiscard]] float height() const {
        return (frame_.isEmpty() ? (rotated_ ? region_.width : region_.height) : frame_.height) / scale_;
    }
    [[nodiscard]] bool opaque() const { return data_ && data_->opaque() && frame_.isEmpty(); }
    /// What the region shows, from its texture's cells; found on first use, and then kept.
    [[nodiscard]] const AlphaHull& hull() const;

private:
    Ref<TextureData> data_;
    Rect region_, frame_;
    float scale_;
    bool rotated_;
    mutable std::unique_ptr<const AlphaHull> hull_;
    [[no_unique_address]] LiveCounted<Live::Pictures> counted_;
};

} // namespace eng
