#include "game/view/GameAssets.h"

namespace game {

void GameAssets::load(const std::vector<std::string>& paths, const eng::Owner& owner,
                      std::function<void()> done) const {
    if (loader_) return loader_(paths, owner, std::move(done));
    eng::Context::current().clock().after(owner, 0, std::move(done));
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
