/*
 * Supplies an inert page bridge: calls report failure, lookups come back empty and exposed
 * functions are dropped. `openPageBridge` still returns an object, so its callers can use the
 * bridge without a null check.
 */
#include "platform/Page.h"

namespace platform {

namespace {

/// The desktop client has no hosting page.
class NoPage final : public PageBridge {
public:
    bool available() const override { return false; }
    bool call(const std::string&, const std::vector<std::string>&) override { return false; }
    void expose(const std::string&, std::function<void(const std::string&)>) override {}
    std::string query() const override { return {}; }
    std::optional<std::string> setting(const std::string&) const override { return std::nullopt; }
    void poll() override {}
};

} // namespace

std::unique_ptr<PageBridge> openPageBridge() { return std::make_unique<NoPage>(); }

} // namespace platform
