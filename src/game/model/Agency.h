#pragma once

#include "engine/core/Json.h"

#include <cstdint>
#include <string>

namespace game {

struct Partner;

/// An agent who trades VIZ for bank money.
struct Agency {
    std::string bank_address;
    std::string bank_account__name;
    std::string bank_account_number;
    std::string bank_name;
    std::string bank_email;
    std::string bank_skype;
    std::string bank_phone;
    double bank_rate_viz_to_vnd = 0;
    std::string label;
    /// Position in its list.
    int idx = 0;
    /// The agent's player id.
    std::int64_t id = 0;
    std::int64_t money = 0;

    /// One entry of the agencies reply ("173"), at position `idx` of its list.
    static Agency read(eng::JsonView entry, int idx);
    /// A listed trading partner as the agent rows show it: the bank holder is the shown name, the
    /// rate is read from its text (0 when it is none), no address or Skype name.
    static Agency from(const Partner& partner, int idx);
};

} // namespace game
