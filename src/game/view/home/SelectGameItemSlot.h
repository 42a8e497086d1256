#pragma once

#include "engine/core/Json.h"
#include "game/view/BaseScreen.h"

#include <memory>

namespace eng {
class Label;
}

namespace game {

class SlotCurrentJackpot;

/// One row of the home screen's jackpot list: the game's name and its jackpot counting up.
class SelectGameItemSlot final : public BaseScreen {
public:
    SelectGameItemSlot();
    ~SelectGameItemSlot() override;

    /// Shows the entry's game name and follows its jackpot code.
    void setData(eng::JsonView entry);
    [[nodiscard]] const std::string& name() const;
    [[nodiscard]] const std::string& amount() const;

private:
    void _addToStage() override;
    void _removeFromStage() override;

    eng::Ref<eng::Label> name_, amount_;
    std::unique_ptr<SlotCurrentJackpot> counter_;
    std::string code_;
};

} // namespace game
