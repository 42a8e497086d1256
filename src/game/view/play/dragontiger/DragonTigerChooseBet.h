#pragma once

#include "game/view/BaseScreen.h"
#include "game/view/play/dragontiger/DragonTigerChooseBig.h"
#include "game/view/play/dragontiger/DragonTigerChooseSmall.h"
#include "game/view/play/dragontiger/DragonTigerDoors.h"

#include <string>
#include <utility>
#include <vector>

namespace game {

/// One side of the Dragon Tiger table, "DRAGON" or "TIGER": six small doors in three columns and
/// two rows, the large door under them. The Tiger side mirrors the Dragon side, so that the small
/// and big doors face the tie in the middle.
class DragonTigerChooseBet final : public BaseScreen, public DragonTigerDoors {
public:
    explicit DragonTigerChooseBet(std::string_view type);
    void setMoneyPlayer(std::string_view key, std::int64_t amount) override;
    void setMoneyAllPlayer(std::string_view key, std::int64_t amount) override;
    void setWin(std::string_view key) override;
    void setDefault() override;

    /// The door of a key of this side, or null.
    [[nodiscard]] DragonTigerTile* door(std::string_view key) const;

    eng::Ref<DragonTigerChooseSmall> betBich, betCo, betRo, betTep, betSmall, betBig;
    eng::Ref<DragonTigerChooseBig> betBigType;

    static constexpr float kGap = 7;

private:
    std::vector<std::pair<std::string, DragonTigerTile*>> doors_;
};

} // namespace game
