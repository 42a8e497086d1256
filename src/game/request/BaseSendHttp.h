#pragma once

#include "engine/core/EventDispatcher.h"
#include "engine/core/Json.h"
#include "engine/core/Owner.h"
#include "game/request/InterfaceBaseSendHttp.h"
#include "game/request/MainRequest.h"

namespace game {

/// Base of the HTTP request classes, one per endpoint: `begin` sends through `mainRequest` with
/// `onComplete` as the callback, and the class dispatches its completion event on itself.
class BaseSendHttp : public eng::EventDispatcher, public eng::Owner, public InterfaceBaseSendHttp {
public:
    void begin() override {}
    virtual void onComplete(const eng::Json& value) { (void)value; }

protected:
    MainRequest mainRequest;
};

} // namespace game
