#pragma once

#include "engine/display/Node.h"

namespace eng {

/// A rectangle of one colour, of its own size.
class Quad : public Node {
public:
    Quad(float width, float height, Color color = kWhite);

    [[nodiscard]] Color color() const { return color_; }
    void setColor(Color c);
    /// Changes the rectangle itself rather than scaling the node.
    void resize(float width, float height);

protected:
    void draw(Painter& painter, const Matrix& m, float alpha) override;
    [[nodiscard]] Rect contentBounds() const override { return {0, 0, w_, h_}; }
    [[nodiscard]] bool hasContent() const override { return true; }

private:
    float w_, h_;
    Color color_;
};

} // namespace eng
