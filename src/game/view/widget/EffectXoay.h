#pragma once

#include "engine/display/Node.h"

namespace eng {
class ParticleSystem;
}

namespace game {

/// The spin burst of the embedded particle project: it plays while on the stage and stands still
/// off it, going on from where it stopped when added again.
class EffectXoay final : public eng::Node {
public:
    EffectXoay();
    ~EffectXoay() override;

private:
    eng::Ref<eng::ParticleSystem> system;
};

} // namespace game
