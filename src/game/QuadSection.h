#pragma once

#include "engine/geom/Geometry.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <vector>

namespace game {

/// A pie of a rectangle: the share `ratio` of it, swept clockwise from the top middle, as a fan of at
/// most five triangles round the centre. It serves as the mask of a countdown ring. The corners are
/// reached at 1/8, 3/8, 5/8 and 7/8, so the sweep is even only on a square.
class QuadSection {
public:
    explicit QuadSection(float width, float height, std::uint32_t color = 0xFFFFFF);
    /// A section of the texture's size that carries it.
    static QuadSection fromTexture(const eng::Ref<eng::Texture>& texture);

    [[nodiscard]] float ratio() const { return ratio_; }
    /// Rebuilds the fan when the value changes; 0 or below (or not a number) draws nothing.
    void setRatio(float value);
    [[nodiscard]] std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t color) { color_ = color; }
    /// Sets the texture and rebuilds. A texture cut from an atlas is taken whole, with a warning.
    void setTexture(const eng::Ref<eng::Texture>& texture);
    [[nodiscard]] float width() const { return width_; }
    [[nodiscard]] float height() const { return height_; }

    /// The fan: the centre first, then the border points in sweep order.
    [[nodiscard]] const std::vector<eng::Point>& vertices() const { return vertices_; }
    /// Three vertex indices per triangle.
    [[nodiscard]] const std::vector<std::uint16_t>& indices() const { return indices_; }
    /// The triangles as points, three to a triangle (a mesh mask).
    [[nodiscard]] std::vector<eng::Point> triangles() const;

    static constexpr std::size_t kMaxVertices = 7;
    static constexpr std::size_t kMaxIndices = 15;

private:
    void rebuild();

    float width_, height_;
    std::uint32_t color_;
    float ratio_ = 1;
    eng::Ref<eng::Texture> texture_;
    std::vector<eng::Point> vertices_;
    std::vector<std::uint16_t> indices_;
};

} // namespace game
