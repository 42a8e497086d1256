#pragma once

#include "engine/display/Node.h"

namespace eng {
class ParticleSystem;
}

namespace game {

/// The gold shower of the jackpot-win popup: it emits without end while on the stage and stops,
/// cleared, when it leaves.
class ParticleEffectGoldHu final : public eng::Node {
public:
    ParticleEffectGoldHu();
    ~ParticleEffectGoldHu() override;

private:
    void onStageChange(bool entered) override;

    eng::Ref<eng::ParticleSystem> system;
};

} // namespace game
