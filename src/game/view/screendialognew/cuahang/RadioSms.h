#pragma once

#include "engine/ui/Radio.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace eng {
class Label;
}

namespace game {

/// The denomination tile of the cashier: a selectable tile of its user's size and skins, with the
/// money icon at the top, the denomination line below it and the amount line at the bottom. A toggle
/// group of its user makes one of them the chosen one.
class RadioSms final : public eng::Radio {
public:
    RadioSms(float width, float height, std::string_view skin, std::string_view chosenSkin);

    /// The denomination line: `value` grouped by three with ".", a blank and `unit`.
    void setMenhGia(std::int64_t value, std::string_view unit);
    /// The amount line, the same way.
    void setMoney(std::int64_t value, std::string_view unit);
    [[nodiscard]] std::string menhGia() const;
    [[nodiscard]] std::string money() const;

    /// What the user keeps with the tile (the shop: its store product).
    std::string productId;

private:
    eng::Ref<eng::Label> menhGia_, money_;
};

} // namespace game
