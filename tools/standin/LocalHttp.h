#pragma once

#include "Standin.h"

#include "platform/Net.h"

#include <map>

namespace standin {

/// An HTTP client that asks a `Standin` in the same process, whatever the URL's host. Answers come
/// from the next `poll()`, as over a network. The `Standin` outlives it.
class LocalHttp final : public platform::Http {
public:
    explicit LocalHttp(Standin& standin) : standin_(standin) {}

    std::uint64_t request(const platform::HttpRequest& request, Callback done) override;
    void cancel(std::uint64_t id) override { pending_.erase(id); }
    void poll() override;

    /// The requests asked so far, as method and target.
    [[nodiscard]] const std::vector<std::string>& asked() const { return asked_; }

private:
    struct Pending {
        platform::HttpRequest request;
        Callback done;
    };
    Standin& standin_;
    std::uint64_t nextId_ = 1;
    std::map<std::uint64_t, Pending> pending_;
    std::vector<std::string> asked_;
};

} // namespace standin
