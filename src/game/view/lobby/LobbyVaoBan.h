#pragma once

#include "game/view/BaseScreen.h"

namespace eng {
class TextInput;
}

namespace game {

/// Joining a table by its number: digits only; the confirm pushes "join_room" with a room record
/// of that id in the current game.
class LobbyVaoBan final : public BaseScreen {
public:
    static constexpr float kWidth = 500, kHeight = 340;
    LobbyVaoBan();

    [[nodiscard]] eng::TextInput& number() const { return *number_; }
    void confirm();

private:
    eng::Ref<eng::TextInput> number_;
};

} // namespace game
