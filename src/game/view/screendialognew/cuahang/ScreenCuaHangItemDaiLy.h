#pragma once

#include "engine/core/Json.h"
#include "game/view/BaseScreen.h"

#include <string>

namespace game {

class ColumnRow;

/// An agent who sells VIZ, as the shop's agent list gives it.
struct SellingAgent {
    std::string user_name, name, mobile, local;
    /// From an entry of the "GetSellingAgencies" list.
    static SellingAgent from(eng::JsonView entry);
};

/// A row of the shop's agent list, 835 × 48: the agent's in-game name, name, telephone and area,
/// and a call button that on a phone offers to call the agent. `setTitle` makes it the header.
class ScreenCuaHangItemDaiLy final : public BaseScreen {
public:
    static constexpr float kWidth = 835, kHeight = 48;
    ScreenCuaHangItemDaiLy();

    void setTitle();
    void setData(const SellingAgent& row);
    [[nodiscard]] ColumnRow& row() const { return *row_; }
    /// The call button's press: "tel:" and the number through the device's opener, on a phone only.
    void _call() const;

protected:
    [[nodiscard]] eng::Rect contentBounds() const override { return {0, 0, kWidth, kHeight}; }
    [[nodiscard]] bool hasContent() const override { return true; }

private:
    eng::Ref<ColumnRow> row_;
    SellingAgent agent_;
};

} // namespace game
