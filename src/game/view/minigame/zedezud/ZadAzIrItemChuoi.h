#pragma once

#include "engine/core/Json.h"
#include "game/view/BaseScreen.h"

#include <string>

namespace eng {
class Label;
class NineSlice;
} // namespace eng

namespace game {

/// A row of the Der Er Ez streak ranking, 400 × 40: the player's name as it came and the streak;
/// the odd rows are shaded, so the list alternates bare and shaded from a bare first row.
class ZadAzIrItemChuoi final : public BaseScreen {
public:
    static constexpr float WIDTH = 400, HEIGHT = 40;

    ZadAzIrItemChuoi();
    ~ZadAzIrItemChuoi() override;

    void setData(eng::JsonView data, int idx);
    [[nodiscard]] std::string name() const;
    [[nodiscard]] std::string streak() const;
    [[nodiscard]] bool shaded() const;

private:
    eng::Ref<eng::NineSlice> bg;
    eng::Ref<eng::Label> lbName, lbChuoi;
};

} // namespace game
