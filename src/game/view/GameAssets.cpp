#include "game/view/GameAssets.h"

namespace game {

void GameAssets::load(const std::vector<std::string>& paths, const eng::Owner& owner,
                      std::function<void()> done) const {
    if (loader_) return loader_(paths, owner, std::move(done));
    eng::Context::current().clock().after(owner, 0, std::move(done));
}

} // namespace game
