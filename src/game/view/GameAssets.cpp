#include "game/view/GameAssets.h"

#include "engine/app/FrameTimer.h"

namespace game {

namespace {
/// Longer than a frame's step, so that a load asked for in this frame starts in a later one: by
/// then the view that the asking view replaced, kept to the end of the turn, has let go of its
/// pictures, and the two views' atlases are never decoded and held at once.
constexpr eng::Millis kStartAfter = 1000 / eng::FrameTimer::kRate + 2;
} // namespace

void GameAssets::load(const std::vector<std::string>& paths, const eng::Owner& owner,
                      std::function<void()> done) const {
    auto& clock = eng::Context::current().clock();
    if (!loader_) return void(clock.after(owner, 0, std::move(done)));
    // The timer is the owner's, so `owner` is still there when it runs.
    clock.after(owner, kStartAfter, [this, paths, &owner, done = std::move(done)]() mutable {
        if (loader_) loader_(paths, owner, std::move(done));
    });
}

GameAssets::Hold GameAssets::hold(const std::string& name) {
    if (auto it = holds_.find(name); it != holds_.end())
        if (auto shared = it->second.lock()) return shared;
    std::weak_ptr<char> alive = alive_;
    // The share's end drops the files, unless this store went first or the name is held anew.
    Hold share(new char(0), [this, alive, name](const void* p) {
        delete static_cast<const char*>(p);
        if (alive.expired()) return;
        auto it = holds_.find(name);
        if (it == holds_.end() || !it->second.expired()) return;
        holds_.erase(it);
        remove(name);
    });
    holds_[name] = share;
    return share;
}

std::vector<GameAssets::Hold> GameAssets::holdEverything() {
    std::vector<Hold> out;
    for (const auto& [name, share] : holds_)
        if (auto shared = share.lock()) out.push_back(std::move(shared));
    return out;
}

bool GameAssets::held(std::string_view name) const {
    auto it = holds_.find(name);
    return it != holds_.end() && !it->second.expired();
}

} // namespace game
