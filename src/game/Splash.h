#pragma once

#include "game/view/BaseScreen.h"

namespace eng {
class Image;
class Label;
} // namespace eng

namespace game {

/// The start-up picture with its loading bar: the fill slides in from the left as `ratio` grows
/// from 0 to 1, and the text reads "Loading N%".
class Splash final : public BaseScreen {
public:
    Splash();
    ~Splash() override;

    void setRatio(double ratio);
    /// Stretches the picture over the stage and centres the bar near its foot.
    void fit(float width, float height);

private:
    eng::Ref<eng::Image> picture;
    eng::Ref<eng::Node> bar;
    eng::Ref<eng::Image> loadingBar, spaceBar;
    eng::Ref<eng::Label> txtPer;
};

} // namespace game
