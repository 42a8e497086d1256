#pragma once

#include "engine/display/Node.h"
#include "engine/render/Texture.h"

namespace eng {

/// A picture. The texture may be absent (nothing is drawn, and the image keeps its size) or
/// swapped; by default the image takes the new texture's size.
class Image : public Node {
public:
    explicit Image(Ref<Texture> texture = {});

    [[nodiscard]] const Ref<Texture>& texture() const { return texture_; }
    /// Shows another picture; with `resize` the image takes its size, otherwise it keeps its own.
    void setTexture(Ref<Texture> texture, bool resize = true);
    /// Sets the image's own size, which the texture is stretched over.
    void resize(float width, float height);
    [[nodiscard]] Color color() const { return color_; }
    void setColor(Color c);
    /// Shows only `region` of the texture (design units), at that region's size; empty: all of it.
    void setRegion(Rect region);
    /// Adds light rather than covering (glows).
    void setAdditive(bool on);

protected:
    void draw(Painter& painter, const Matrix& m, float alpha) override;
    [[nodiscard]] Rect contentBounds() const override { return {0, 0, w_, h_}; }
    [[nodiscard]] bool hasContent() const override { return true; }

private:
    Ref<Texture> texture_;
    Rect region_;
    float w_ = 0, h_ = 0;
    Color color_;
    bool additive_ = false;
};

} // namespace eng
