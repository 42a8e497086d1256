#pragma once

#include "game/view/BaseScreen.h"

namespace eng {
class Label;
class PickerList;
} // namespace eng

namespace game {

/// Creating a table: a stake chosen among the lobby's VIZ levels, the money it takes (100 times the
/// stake) and a confirm that pushes "CreateRoom" {requirement}.
class LobbyCreateTable final : public BaseScreen {
public:
    static constexpr float kWidth = 560, kHeight = 420;
    LobbyCreateTable();

    [[nodiscard]] eng::PickerList& picker() const { return *picker_; }
    [[nodiscard]] const std::string& carried() const;
    void confirm();

private:
    void showCarried();

    eng::Ref<eng::PickerList> picker_;
    eng::Ref<eng::Label> carried_;
};

} // namespace game
