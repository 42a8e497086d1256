#pragma once

#include "game/view/BaseScreen.h"

#include <array>
#include <string>

namespace eng {
class Button;
class Image;
class Label;
} // namespace eng

namespace game {

class MiniGameZurAvoLine;

/// The Zed Eza statistics, a 1020 × 500 popup built once from a table's history and session label:
/// the last result beside its session, how often each face came up over the whole history (a face
/// that never came shows no number), and the chart of the last 21 results with a toggle per die.
class MiniGameZurAvoChart final : public BaseScreen {
public:
    static constexpr float WIDTH = 1020, HEIGHT = 500;

    MiniGameZurAvoChart(const eng::Json& history, const std::string& phien);
    ~MiniGameZurAvoChart() override;

    /// Switches die `die`'s line off when it is on and on when it is off.
    void toggle(int die);

    [[nodiscard]] const std::string& phienText() const;
    [[nodiscard]] const std::string& countText(int face) const;
    /// The faces of the last result as shown, 0 where none shows.
    [[nodiscard]] const std::array<int, 3>& lastShown() const { return last_; }
    [[nodiscard]] bool toggleOn(int die) const { return on_[std::size_t(die)]; }
    [[nodiscard]] eng::Button& toggleButton(int die) const { return *toggles_[std::size_t(die)]; }
    [[nodiscard]] eng::Button& closeButton() const { return *btnClose_; }
    [[nodiscard]] MiniGameZurAvoLine& chart() const { return *chart_; }

private:
    eng::Ref<eng::Label> lbPhien_;
    std::array<eng::Ref<eng::Label>, 6> counts_;
    std::array<int, 3> last_{};
    std::array<bool, 3> on_{true, true, true};
    std::array<eng::Ref<eng::Button>, 3> toggles_;
    std::array<eng::Ref<eng::Image>, 3> toggleIcons_;
    eng::Ref<eng::Button> btnClose_;
    eng::Ref<MiniGameZurAvoLine> chart_;
};

} // namespace game
