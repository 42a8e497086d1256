#pragma once

#include "engine/core/Json.h"
#include "engine/display/NineSlice.h"
#include "game/view/BaseScreen.h"

#include <array>
#include <string>

namespace eng {
class Label;
class NineSlice;
} // namespace eng

namespace game {

/// A row of the Ror Ere daily top, 967 wide: rank, user name, peak streak, change, first and last
/// balance of the day and prize, the amounts in the short money form. The header row carries the
/// column names; a data row shows its band on even ranks. Names are shown exactly as they came.
class VevIdoKavoItemTop final : public BaseScreen {
public:
    static constexpr int COLUMNS = 7;
    static constexpr float WIDTH = 967, HEIGHT = 31;

    VevIdoKavoItemTop();

    void setTitle();
    void setData(eng::JsonView row, int rank);

    [[nodiscard]] std::array<std::string, COLUMNS> texts() const;
    [[nodiscard]] bool bandShown() const;

private:
    void paint(std::uint32_t color);

    eng::Ref<eng::NineSlice> band_;
    std::array<eng::Ref<eng::Label>, COLUMNS> columns_;
};

} // namespace game
