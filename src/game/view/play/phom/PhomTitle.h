#pragma once

#include "engine/display/Image.h"
#include "game/view/BaseScreen.h"

#include <string_view>

namespace game {

/// The banner beside a Phỏm seat: a picture by name, centred at the bottom of its box, hidden 2 s
/// after each `setTitle` (an earlier hide still falls due). Its table shows it first.
class PhomTitle : public BaseScreen {
public:
    static constexpr std::string_view ANCHOT = "anchot", CHOTHA = "chotha", DENCALANG = "dencalang", HABAI = "habai",
                                      MOM = "mom";
    static constexpr float kWidth = 180, kHeight = 70;
    static constexpr eng::Millis kShown = 2'000;

    PhomTitle();
    /// Shows the picture of a name (another name shows none) and schedules the hide.
    void setTitle(std::string_view name);
    /// The name last set.
    [[nodiscard]] std::string_view title() const { return name_; }

private:
    eng::Ref<eng::Image> image_;
    std::string name_;
};

} // namespace game
