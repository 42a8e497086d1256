#pragma once

#include "game/view/play/dragontiger/DragonTigerDoors.h"
#include "game/view/play/dragontiger/DragonTigerTile.h"

namespace game {

/// The tie door of the Dragon Tiger table, 120 × 150, a group of one door ("C_TIE").
class DragonTigerChooseTie final : public DragonTigerTile, public DragonTigerDoors {
public:
    explicit DragonTigerChooseTie(std::string_view title);
    void setMoneyPlayer(std::string_view key, std::int64_t amount) override;
    void setMoneyAllPlayer(std::string_view key, std::int64_t amount) override;
    void setWin(std::string_view key) override;
    void setDefault() override;

    static constexpr std::string_view KEY = "C_TIE";
    static constexpr float kWidth = 120, kHeight = 150;

protected:
    void tapped() override;
};

} // namespace game
