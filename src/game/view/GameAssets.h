#pragma once

#include "engine/core/Context.h"
#include "engine/core/Owner.h"
#include "engine/render/Texture.h"

#include <functional>
#include <map>
#include <memory>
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

    /// Loads `paths`, starting a frame later, when the view that the asking one replaced has gone;
    /// without a store, completes on the next turn of the clock.
    void load(const std::vector<std::string>& paths, const eng::Owner& owner, std::function<void()> done) const;
    /// Drops everything stored under `name`; without a store, nothing.
    void remove(std::string_view name) const {
        if (remover_) remover_(name);
    }

    /// A share in keeping the files stored under a name: the last share of a name to go drops them
    /// (`remove`), so that views that load the same atlas, or a popup over them, keep it for each other.
    using Hold = std::shared_ptr<const void>;
    [[nodiscard]] Hold hold(const std::string& name);
    /// A share in every name held now: what a popup keeps, so that the atlases of the views it was
    /// opened over stay while it shows, for the pictures that it looks up later.
    [[nodiscard]] std::vector<Hold> holdEverything();
    [[nodiscard]] bool held(std::string_view name) const;
    void setLoader(Loader loader, Remover remover) {
        loader_ = std::move(loader);
        remover_ = std::move(remover);
    }

private:
    Lookup lookup_;
    Loader loader_;
    Remover remover_;
    std::map<std::string, std::weak_ptr<const void>, std::less<>> holds_;
    /// Expires with this object, for holds that outlive it.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

} // namespace game
