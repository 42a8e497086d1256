#pragma once

#include "game/view/BaseScreen.h"

#include <cstdint>
#include <string>

namespace eng {
class Label;
}

namespace game {

/// A row of the card panels' value tables: the card's value (left), the bonus (centred) and what
/// the player receives (right), the amounts in the short money form; in light inks for a dark panel,
/// or dark ones for paper.
class ItemMenhGia final : public BaseScreen {
public:
    static constexpr float kValueW = 100, kBonusW = 80, kReceiveW = 100, kWidth = 280, kHeight = 38;
    explicit ItemMenhGia(bool onPaper = false);

    /// The bonus reads "N%", or nothing when it is 0.
    void setData(std::int64_t value, std::int64_t receive, double bonus = 0);
    [[nodiscard]] std::string value() const;
    [[nodiscard]] std::string bonus() const;
    [[nodiscard]] std::string receive() const;

protected:
    [[nodiscard]] eng::Rect contentBounds() const override { return {0, 0, kWidth, kHeight}; }
    [[nodiscard]] bool hasContent() const override { return true; }

private:
    eng::Ref<eng::Label> value_, bonus_, receive_;
};

} // namespace game
