#pragma once

#include "engine/core/Json.h"
#include "engine/core/Owner.h"
#include "game/view/BaseScreen.h"

namespace game {

class TileGrid;

/// The goods of the prize exchange: at each visit it asks the HTTP API for the shop's items and shows
/// each as a prize tile with its picture and its price after discount; choosing one opens the
/// delivery form with the item's record and clears the choice at once.
class DoiThuongVatPham final : public BaseScreen {
public:
    DoiThuongVatPham();
    /// The goods record of a shop-item entry: money, km, name, id and url.
    [[nodiscard]] static eng::Json record(eng::JsonView entry);
    [[nodiscard]] TileGrid& grid() const { return *grid_; }

protected:
    void _addToStage() override;
    void _removeFromStage() override;

private:
    void build(eng::JsonView list);
    void _choose();

    eng::Ref<TileGrid> grid_;
    eng::Owner onStage_;
};

} // namespace game
