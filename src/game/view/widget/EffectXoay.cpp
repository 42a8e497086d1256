#include "game/view/widget/EffectXoay.h"

#include "engine/display/ParticleSystem.h"
#include "game/EmbeddedAssets.h"
#include "game/EmbeddedResources.h"
#include "game/view/BaseScreen.h"

namespace game {

// The simulation starts once and, being a node of the tree, advances only while on the stage.
EffectXoay::EffectXoay()
    : system(addChild<eng::ParticleSystem>(EmbeddedAssets::particle(embeddedBigExplosionPex(), "bigExplosionSde"),
                                           BaseScreen::getTextureByName("bigExplosion"))) {
    system->start(-1);
}

EffectXoay::~EffectXoay() = default;

} // namespace game
