/*
 * Ties a particle emitter to the stage: the system is built once, then added and started on entry,
 * and stopped and removed on exit, so the same node can be shown again.
 */
#include "game/view/effect/ParticleEffectGoldHu.h"

#include "engine/display/ParticleSystem.h"
#include "game/EmbeddedAssets.h"
#include "game/EmbeddedResources.h"
#include "game/view/BaseScreen.h"

namespace game {

ParticleEffectGoldHu::ParticleEffectGoldHu()
    : system(eng::make<eng::ParticleSystem>(EmbeddedAssets::particle(embeddedParticleGoldPex(), "particleGoldPex"),
                                            BaseScreen::getTextureByName("particleGold"))) {}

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
