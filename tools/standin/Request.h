#pragma once

#include "Account.h"

#include "engine/core/Json.h"

#include <cstdint>
#include <string>

namespace standin {

/// Identifies one client link to the stand-in.
using LinkId = std::uint64_t;

/// One request of a client, as the handlers see it. `player` is null before a login.
struct Request {
    LinkId link = 0;
    Account* player = nullptr;
    std::string method;
    std::string callId;
    eng::JsonView data;
};

} // namespace standin
