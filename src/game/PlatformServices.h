#pragma once

#include "engine/core/Context.h"
#include "platform/Billing.h"
#include "platform/Facebook.h"
#include "platform/Net.h"
#include "platform/Page.h"
#include "platform/Store.h"
#include "platform/WebView.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

class DeviceServices;

/// What the machine gives the client, filled in by `main` (or a test) before the client starts.
/// Anything left empty is absent: no HTTP, no keyring, stores that live only in memory. The services
/// must outlive the context, whose instances still cancel their requests as they go.
struct PlatformServices {
    platform::Http* http = nullptr;
    platform::SecretStore* secrets = nullptr;
    /// Opens the persistent store of that name ("userdata", "dynamicLink").
    std::function<std::unique_ptr<platform::Store>(const std::string& name)> openStore;
    /// The game server's WebSocket client; without one every connection attempt fails at once.
    platform::WebSocket* webSocket = nullptr;
    /// The phone's Facebook and store billing, which the phone branches use; absent elsewhere.
    platform::Facebook* facebook = nullptr;
    platform::StoreBilling* billing = nullptr;
    /// The hosting page's scripts (web build) and the device's services; set by `Nimbo` from its options.
    platform::PageBridge* page = nullptr;
    DeviceServices* device = nullptr;
    /// The platform's own web views (the browser's iframes); left empty, or giving null, the client
    /// reads and draws web pages itself.
    std::function<std::unique_ptr<platform::WebView>()> openWebView;

    static PlatformServices& getInstall() { return eng::Context::current().instance<PlatformServices>(); }
};

} // namespace game
