/*
 * Draws a texture, or a region of one, stretched over a size that the image holds itself. Changes
 * of texture or region may reset that size, and setters that compare first invalidate only on a
 * real change.
 */
#include "engine/display/Image.h"

#include "engine/display/Painter.h"

namespace eng {

Image::Image(Ref<Texture> texture) { setTexture(std::move(texture)); }

void Image::setTexture(Ref<Texture> texture, bool resize) {
    texture_ = std::move(texture);
    // A region outlasts a change of texture, and its size then wins over the new texture's.
    if (resize && texture_) {
        w_ = region_.isEmpty() ? texture_->width() : region_.width;
        h_ = region_.isEmpty() ? texture_->height() : region_.height;
    }
    invalidate();
}

void Image::resize(float width, float height) {
    if (w_ != width || h_ != height) w_ = width, h_ = height, invalidate();
}

void Image::setColor(Color c) {
    if (!(color_ == c)) color_ = c, invalidate();
}

void Image::setRegion(Rect region) {
    region_ = region;
    // This overrides an earlier `resize`; clearing the region with no texture leaves the size
    // alone.
    if (!region.isEmpty())
        w_ = region.width, h_ = region.height;
    else if (texture_)
        w_ = texture_->width(), h_ = texture_->height();
    invalidate();
}

void Image::setAdditive(bool on) {
    if (additive_ != on) additive_ = on, invalidate();
}

void Image::draw(Painter& painter, const Matrix& m, float alpha) {
    if (!texture_) return;
    if (additive_) painter.pushAdditive();
    if (region_.isEmpty())
        painter.drawTexture(*texture_, {0, 0, w_, h_}, m, alpha, color_);
    else
        painter.drawTexturePart(*texture_, region_, {0, 0, w_, h_}, m, alpha, color_);
    if (additive_) painter.popAdditive();
}

} // namespace eng
