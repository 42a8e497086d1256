#pragma once

#include "engine/display/Image.h"
#include "game/view/BaseScreen.h"

namespace game {

/// The picture of one symbol on a reel. The picture's pivot is its centre, so that a win effect
/// grows and turns the symbol about its middle while its top-left corner stays at the view's origin.
class SlotItemBase : public BaseScreen {
public:
    explicit SlotItemBase(eng::Ref<eng::Texture> texture);

    [[nodiscard]] int value() const { return value_; }
    void setValue(int v) { value_ = v; }
    /// Shows `texture`; a symbol view with a win effect also ends it.
    virtual void setTexture(eng::Ref<eng::Texture> texture);
    /// Stops the win effect and puts the picture back as it was.
    virtual void setDefault() {}
    /// Plays the win effect until the next `setDefault` or texture.
    virtual void showWin() {}

    [[nodiscard]] eng::Image& image() { return *image_; }

protected:
    eng::Ref<eng::Image> image_;
    int value_ = 0;
};

} // namespace game
