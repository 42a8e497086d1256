// The game server's messages: each line of the input after its first byte is one text message as
// the WebSocket hands it over, read by the link and then by every view that listens, in the scene
// that the first byte chooses (a table, a mini game, a slot, a dialog). The stand-in plays on between
// the messages, time passes and a frame is drawn, so that what a message left behind runs too.

#include "ClientScenes.h"
#include "FuzzInput.h"

#include "game/controller/server/ClientToServer.h"

#include <cstdlib>

const std::size_t fuzz::kHeaderBytes = 1;

namespace {

fuzz::SceneClient* scenes = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    scenes = new fuzz::SceneClient;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    auto& client = scenes->enter(data[0]);
    auto& link = game::ClientToServer::getInstall();
    for (auto message : fuzz::split(data + 1, size - 1, '\n')) {
        if (message.empty()) continue;
        link.handleWebSocketMessage(std::string(message));
        client.pump(100);
    }
    client.pump(1'000);
    client.headless.draw();
    return 0;
}
