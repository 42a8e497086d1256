#pragma once

#include "engine/display/Image.h"
#include "engine/ui/Label.h"
#include "game/view/BaseScreen.h"

#include <string_view>

namespace game {

/// The title of a hand won outright: the picture "TitleThangTrang" with the name of the win over its
/// lower part.
class TLMNWinTitle : public BaseScreen {
public:
    TLMNWinTitle();
    /// Names the instant win of `instantWinType` at size 50; an unknown type names nothing.
    void setTypeWin(std::string_view instantWinType);
    [[nodiscard]] const std::string& text() const { return label_->text(); }

    static constexpr float kWidth = 521, kHeight = 288;

private:
    eng::Ref<eng::Image> picture_;
    eng::Ref<eng::Label> label_;
};

} // namespace game
