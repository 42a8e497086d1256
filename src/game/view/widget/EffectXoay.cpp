#include "game/view/widget/EffectXoay.h"

#include "engine/display/ParticleSystem.h"
#include "game/EmbeddedResources.h"
#include "game/log/Console.h"
#include "game/view/BaseScreen.h"

#include <string>

namespace game {

namespace {
eng::ParticleConfig burstConfig() {
    eng::ParticleConfig config;
    std::string error;
    if (!eng::ParticleConfig::fromPex(embeddedBigExplosionPex(), config, error))
        Console::log("error: bigExplosionSde " + error);
    return config;
}
} // namespace

// The simulation starts once and, being a node of the tree, advances only while on the stage.
EffectXoay::EffectXoay()
    : system(addChild<eng::ParticleSystem>(burstConfig(), BaseScreen::getTextureByName("bigExplosion"))) {
    system->start(-1);
}

EffectXoay::~EffectXoay() = default;

} // namespace game
