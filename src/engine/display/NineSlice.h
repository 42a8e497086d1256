#pragma once

#include "engine/display/Node.h"
#include "engine/render/Texture.h"

namespace eng {

/// A picture cut by a grid into nine parts: the corners keep their size, the edges stretch along
/// themselves and the centre both ways. The grid is the centre rectangle in the texture's design
/// units; a centre of width or height 0 stretches that single line of pixels.
class NineSlice : public Node {
public:
    NineSlice(Ref<Texture> texture, Rect grid, float width = 0, float height = 0);

    void setTexture(Ref<Texture> texture);
    [[nodiscard]] const Ref<Texture>& texture() const { return texture_; }
    /// Sets the size that the picture is stretched over; the node's scale stays.
    void resize(float width, float height);
    [[nodiscard]] Color color() const { return color_; }
    void setColor(Color c);

protected:
    void draw(Painter& painter, const Matrix& m, float alpha) override;
    [[nodiscard]] Rect contentBounds() const override { return {0, 0, w_, h_}; }
    [[nodiscard]] bool hasContent() const override { return true; }

private:
    Ref<Texture> texture_;
    Rect grid_;
    float w_, h_;
    Color color_;
};

} // namespace eng
