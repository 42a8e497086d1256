#pragma once

#include "engine/core/Context.h"
#include "engine/core/Owner.h"
#include "engine/render/Texture.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Where views find their pictures: the start-up's asset store once it has loaded. Until then, and
/// for a name the store lacks, a lookup gives nothing and the view shows nothing in its place.
class GameAssets {
public:
    using Lookup = std::function<eng::Ref<eng::Texture>(std::string_view name)>;
    /// Loads files into the store and calls `done` once all are in or skipped, unless `owner` went.
    using Loader =
        std::function<void(const std::vector<std::string>& paths, const eng::Owner& owner, std::function<void()> done)>;
    using Remover = std::function<void(std::string_view name)>;

    static GameAssets& getInstall() { return eng::Context::current().instance<GameAssets>(); }

    /// A whole picture or an atlas frame of exactly `name`, or null.
    [[nodiscard]] eng::Ref<eng::Texture> texture(std::string_view name) const {
        return lookup_ ? lookup_(name) : eng::Ref<eng::Texture>();
    }
    void setLookup(Lookup lookup) { lookup_ = std::move(lookup); }
    [[nodiscard]] const Lookup& lookup() const { return lookup_; }

    /// Loads `paths`; without a store, completes on the next turn of the clock.
    void load(const std::vector<std::string>& paths, const eng::Owner& owner, std::function<void()> done) const;
    /// Drops everything stored under `name`; without a store, nothing.
    void remove(std::string_view name) const {
        if (remover_) remover_(name);
    }
    void setLoader(Loader loader, Remover remover) {
        loader_ = std::move(loader);
        remover_ = std::move(remover);
    }

private:
    Lookup lookup_;
    Loader loader_;
    Remover remover_;
};

} // namespace game
