#pragma once

#include "engine/ui/ScrollContainer.h"
#include "game/view/BaseScreen.h"
#include "game/view/slotgame/slottop/SlotTopRow.h"

#include <string_view>

namespace game {

class DialogLoadingMini;

/// The latest big wins of all players (a top type) or the player's own latest rounds (a history
/// type) of one slot game or the wheel. Shown, it asks the server once and waits under a busy veil;
/// the answer of its own type fills at most ten rows, the newest first.
class SlotTopPlayer : public BaseScreen {
public:
    static constexpr int TOP_BACAY = 1, TOP_POKER = 2, HISTORY_BACAY = 3, HISTORY_POKER = 4, TOP_SLOTXXX = 5,
                         TOP_SLOTHK = 6, HISTORY_SLOTHK = 7, TOP_WHEEL2 = 8, HISTORY_WHEEL2 = 9, HISTORY_SLOTU23 = 10,
                         TOP_SLOTU23 = 11, TOP_SLOTCBQKD = 12, HISTORY_SLOTCBQKD = 13, TOP_SLOTPH = 14,
                         HISTORY_SLOTPH = 15, TOP_ZEZUZAZI = 16, HISTORY_ZEZUZAZI = 17;
    static constexpr int MAX_ROWS = 10;

    explicit SlotTopPlayer(int type);

    [[nodiscard]] int type() const { return type_; }
    [[nodiscard]] int rowCount() const { return list_->numChildren(); }
    [[nodiscard]] SlotTopRow& row(int index) const;
    [[nodiscard]] bool waiting() const;
    /// The request of a type, as sent.
    [[nodiscard]] static std::string requestOf(int type);

protected:
    void _addToStage() override;
    void _removeFromStage() override;
    void _getData(const eng::Event& event) override;

private:
    struct Type;
    static const Type* typeOf(int type);

    int type_;
    const Type* info_;
    eng::Ref<eng::ScrollContainer> list_;
    eng::Ref<DialogLoadingMini> loading_;
};

} // namespace game
