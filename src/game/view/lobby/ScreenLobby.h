#pragma once

#include "game/view/BaseLoadAsset.h"

namespace eng {
class Image;
}

namespace game {

class ControllLobby;
class LobbyCore;

/// The lobby screen ("screen_lobby"): the room's background and the view, with its controller,
/// for the table game chosen on the home screen. It loads no atlas of its own.
class ScreenLobby final : public BaseLoadAsset {
public:
    ScreenLobby();
    ~ScreenLobby() override;

    [[nodiscard]] LobbyCore* core() const { return core_.get(); }

protected:
    void onCompleteResource() override;

private:
    void _addToStage() override;
    void _removeFromStage() override;
    void layout();

    eng::Ref<ControllLobby> controller_;
    eng::Ref<eng::Image> background_;
    eng::Ref<LobbyCore> core_;
};

} // namespace game
