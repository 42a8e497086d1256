#include "game/view/effect/ParticleEffectGoldHu.h"

#include "engine/display/ParticleSystem.h"
#include "game/EmbeddedResources.h"
#include "game/log/Console.h"
#include "game/view/BaseScreen.h"

#include <string>

namespace game {

namespace {
eng::ParticleConfig goldConfig() {
    eng::ParticleConfig config;
    std::string error;
    if (!eng::ParticleConfig::fromPex(embeddedParticleGoldPex(), config, error))
        Console::log("error: particleGoldPex " + error);
    return config;
}
} // namespace

ParticleEffectGoldHu::ParticleEffectGoldHu()
    : system(eng::make<eng::ParticleSystem>(goldConfig(), BaseScreen::getTextureByName("particleGold"))) {}

ParticleEffectGoldHu::~ParticleEffectGoldHu() = default;

void ParticleEffectGoldHu::onStageChange(bool entered) {
    if (entered) {
        addChild(system);
        system->start(-1);
    } else {
        system->stop(true);
        removeChild(system.get());
    }
}

} // namespace game
