#pragma once

#include "game/view/BaseScreen.h"

namespace game {

class ClientToServer;

/// The invisible controller of a view, placed as its child: it sends the requests that its view
/// announces on the bus and answers the view with `sendData`. A second `addEventServer` is logged
/// and changes nothing.
class BaseControllScreen : public BaseScreen {
public:
    BaseControllScreen();
    void addEventServer() override { addEventServerOnce(); }
    void removeEventServer() override { removeEventServerOnce(); }

protected:
    ClientToServer& clientToServer;
};

} // namespace game
