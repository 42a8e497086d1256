#pragma once

#include "engine/core/Context.h"
#include "game/model/LocalStore.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The marker, in the store "dynamicLink", that card payments were once switched on for this install.
/// Every login request reports it as `isDeepLink`; once set it is never removed.
class DynamicLinkDataObject {
public:
    static constexpr std::string_view LINK = "link_dynamicLink";
    static constexpr std::string_view ID = "invitationId_dynamicLink";
    static constexpr std::string_view PARTNER = "partnerid_dynamicLink";

    DynamicLinkDataObject();
    static DynamicLinkDataObject& getInstall() { return eng::Context::current().instance<DynamicLinkDataObject>(); }

    /// Stores the asset host under LINK.
    void autoLink();
    void save(std::string_view key, const std::string& value);
    std::optional<std::string> load(std::string_view key);
    void clear();
    /// Whether the marker is set: a value is stored under LINK and it is not the text "undefined".
    bool isDeepLink();

private:
    LocalStore store_;
};

} // namespace game
