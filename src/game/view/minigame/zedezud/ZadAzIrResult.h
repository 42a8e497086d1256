#pragma once

#include "game/view/BaseScreen.h"

#include <string>
#include <string_view>

namespace eng {
class Image;
}

namespace game {

/// One hand of a Der Er Ez result, centred on the widget's origin: the player's own hands face up
/// the table, the opponent's face down it.
class ZadAzIrResult final : public BaseScreen {
public:
    ZadAzIrResult();
    ~ZadAzIrResult() override;

    /// Rock and paper by their server values; any other value, the empty one too, is scissors.
    void setResult(std::string_view hand, bool me);
    /// The picture that `setResult` shows for a hand.
    [[nodiscard]] static std::string pictureOf(std::string_view hand, bool me);
    /// The frame shown, "" before the first hand.
    [[nodiscard]] const std::string& shown() const { return shown_; }

private:
    eng::Ref<eng::Image> icon;
    std::string shown_;
};

} // namespace game
