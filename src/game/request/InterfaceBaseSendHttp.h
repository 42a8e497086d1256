#pragma once

namespace game {

/// What every HTTP request class offers: start its request.
class InterfaceBaseSendHttp {
public:
    virtual ~InterfaceBaseSendHttp() = default;
    virtual void begin() = 0;
};

} // namespace game
