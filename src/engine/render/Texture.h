#pragma once

#include "engine/core/LiveCounts.h"
#include "engine/core/Object.h"
#include "engine/geom/Geometry.h"
#include "engine/render/RenderBackend.h"

#include <cstdint>
#include <string>

namespace eng {

/// Pixels on the GPU, owned: the back end's texture goes with the last reference, so a texture that
/// a view still shows stays valid after the asset store has released it.
class TextureData : public Object {
public:
    TextureData(RenderBackend* backend, TextureHandle handle, int width, int height, bool opaque)
        : backend_(backend), handle_(handle), width_(width), height_(height), opaque_(opaque) {}
    ~TextureData() override {
        if (backend_ && handle_) backend_->releaseTexture(handle_);
    }
    [[nodiscard]] TextureHandle handle() const { return handle_; }
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    /// Every pixel is fully opaque, so it may be drawn without blending.
    [[nodiscard]] bool opaque() const { return opaque_; }

private:
    RenderBackend* backend_;
    TextureHandle handle_;
    int width_, height_;
    bool opaque_;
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

private:
    Ref<TextureData> data_;
    Rect region_, frame_;
    float scale_;
    bool rotated_;
    [[no_unique_address]] LiveCounted<Live::Pictures> counted_;
};

} // namespace eng
