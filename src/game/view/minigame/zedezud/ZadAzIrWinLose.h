#pragma once

#include "game/view/BaseScreen.h"

#include <string_view>

namespace eng {
class Image;
}

namespace game {

/// The title of a Der Er Ez result, centred on the widget's origin: a draw, a win or a loss.
class ZadAzIrWinLose final : public BaseScreen {
public:
    ZadAzIrWinLose();
    ~ZadAzIrWinLose() override;

    void setDraw();
    void setWin();
    void setLose();
    [[nodiscard]] const eng::Image& picture() const { return *iconWinLose; }
    /// The frame shown, "" before the first title.
    [[nodiscard]] std::string_view shown() const { return shown_; }

private:
    void show(std::string_view frame, float width, float height);

    eng::Ref<eng::Image> iconWinLose;
    std::string_view shown_;
};

} // namespace game
