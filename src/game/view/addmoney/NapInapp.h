#pragma once

#include "game/view/BaseScreen.h"

namespace game {

class TileGrid;

/// The store-pack panel of the top-up dialog: the shop's four packs on pages of tiles. Picking one
/// buys it through the store billing on Android, and does nothing more elsewhere; the pack stays
/// marked, so that picking it again starts nothing.
class NapInapp final : public BaseScreen {
public:
    static constexpr float kPackW = 217, kPackH = 253;
    NapInapp();
    ~NapInapp() override;
    [[nodiscard]] TileGrid& packs() const { return *packs_; }

private:
    eng::Ref<TileGrid> packs_;
};

} // namespace game
