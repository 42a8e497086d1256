#pragma once

#include "engine/core/Owner.h"
#include "game/model/Agency.h"
#include "game/view/BaseScreen.h"

#include <vector>

namespace eng {
class List;
}

namespace game {

/// An agent list of the agency trading dialog, 965 × 410: a scrolling list of agent rows that reuses
/// its row views. On the stage it asks for its agents ("GetAgencies" with `isSeller`) and appends
/// every list the controller hands back: a "173" list of agency entries, or a "128" list of
/// partner records, converted to the agencies that the rows read. It never empties itself, so a
/// list that comes twice shows twice.
class DanhSachAgency : public BaseScreen {
public:
    static constexpr float kWidth = 965, kHeight = 410, kGap = 5;

    [[nodiscard]] const std::vector<Agency>& agencies() const { return agencies_; }
    [[nodiscard]] eng::List& list() const { return *list_; }
    [[nodiscard]] bool isSeller() const { return seller_; }

protected:
    explicit DanhSachAgency(bool seller);
    void _addToStage() override;
    void _removeFromStage() override;

private:
    void _changeData(eng::JsonView typed);

    bool seller_;
    std::vector<Agency> agencies_;
    eng::Ref<eng::List> list_;
    eng::Owner onStage_;
};

/// The agents who sell VIZ: the player pays them by bank transfer and confirms it to them.
class DanhSachBan final : public DanhSachAgency {
public:
    DanhSachBan();
};

/// The agents who buy VIZ: the player sells VIZ to them for bank money.
class DanhSachMua final : public DanhSachAgency {
public:
    DanhSachMua();
};

} // namespace game
