#pragma once

#include "engine/ui/Button.h"
#include "game/view/BaseScreen.h"
#include "game/view/minigame/slot/dedaroro/SlotHKItemDong.h"

#include <array>
#include <string_view>
#include <vector>

namespace game {

/// The line chooser over the whole design area: a panel of the 20 line tiles and the buttons that
/// mark the even lines, the odd lines, all or none. Confirm, or a tap outside the panel, dispatches
/// SEND_DONG with the 0-based lines of the marked tiles in tile order, empty or unchanged as they
/// may be; the owner hides the chooser.
class SlotHKChooseDong final : public BaseScreen {
public:
    static constexpr std::string_view SEND_DONG = "send_dong_slot";
    static constexpr int LINES = 20;

    SlotHKChooseDong();

    /// Marks exactly the tiles of the 0-based `lines`; others in the list are no line and are skipped.
    void setData(const std::vector<int>& lines);
    /// The 0-based lines of the marked tiles, ascending.
    [[nodiscard]] std::vector<int> marked() const;

    [[nodiscard]] SlotHKItemDong& tile(int line) const { return *tiles_[std::size_t(line - 1)]; }
    [[nodiscard]] eng::Button& evenButton() const { return *btnChan_; }
    [[nodiscard]] eng::Button& oddButton() const { return *btnLe_; }
    [[nodiscard]] eng::Button& allButton() const { return *btnAll_; }
    [[nodiscard]] eng::Button& noneButton() const { return *btnNone_; }
    [[nodiscard]] eng::Button& confirmButton() const { return *btnOk_; }
    [[nodiscard]] eng::Button& outside() const { return *outside_; }

private:
    /// Marks the tiles whose 0-based position `pick` accepts, and unmarks the others.
    void markWhere(bool (*pick)(int position));
    void send();

    std::array<eng::Ref<SlotHKItemDong>, LINES> tiles_;
    eng::Ref<eng::Button> outside_, btnChan_, btnLe_, btnAll_, btnNone_, btnOk_;
};

} // namespace game
