#pragma once

#include "engine/display/Node.h"
#include "engine/render/Texture.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// How an emitter behaves, as a particle designer's PEX document describes it. Angles are in
/// degrees, times in seconds, sizes in design units, colours 0..1.
struct ParticleConfig {
    struct Rgba {
        float r = 1, g = 1, b = 1, a = 1;
    };
    enum class Kind : std::uint8_t { Gravity, Radial };

    Kind kind = Kind::Gravity;
    int maxParticles = 100;
    float lifespan = 1, lifespanVariance = 0;
    float duration = -1; // below 0: emits without end
    Point sourceVariance;
    float angle = 0, angleVariance = 0;
    float speed = 100, speedVariance = 0;
    Point gravity;
    float radialAccel = 0, radialAccelVariance = 0, tangentialAccel = 0, tangentialAccelVariance = 0;
    float maxRadius = 100, maxRadiusVariance = 0, minRadius = 0, rotatePerSecond = 0, rotatePerSecondVariance = 0;
    float startSize = 20, startSizeVariance = 0, endSize = 20, endSizeVariance = 0;
    float startSpin = 0, startSpinVariance = 0, endSpin = 0, endSpinVariance = 0;
    Rgba startColor, startColorVariance{0, 0, 0, 0}, endColor, endColorVariance{0, 0, 0, 0};
    bool additive = false;

    /// Reads a PEX document; members it lacks keep their defaults. False, with `error`, when the
    /// text is not XML or has no particle emitter config.
    static bool fromPex(std::string_view xml, ParticleConfig& out, std::string& error);
};

/// Particles drawn with one texture from an emitter at this node's origin. It plays only while it
/// shows (on the stage, it and its ancestors visible), and hidden it holds still; COMPLETE is raised
/// once when a finite emission has ended and its last particle died.
class ParticleSystem : public Node {
public:
    ParticleSystem(ParticleConfig config, Ref<Texture> texture);

    /// Emits for `seconds` (below 0: without end; default: the description's duration).
    void start(float seconds);
    void start() { start(config_.duration); }
    /// Stops emitting; with `clear` the living particles go too.
    void stop(bool clear = false);
    [[nodiscard]] bool isEmitting() const { return emitLeft_ != 0; }
    [[nodiscard]] int numParticles() const { return int(particles_.size()); }
    /// Moves the simulation on; the frame events call it while it shows.
    void advanceTime(double seconds);
    [[nodiscard]] const ParticleConfig& config() const { return config_; }

protected:
    void draw(Painter& painter, const Matrix& m, float alpha) override;
    [[nodiscard]] Rect contentBounds() const override { return {}; }

private:
    struct Particle {
        Point pos, start, velocity;
        float radialAccel, tangentialAccel;
        float radius, radiusDelta, orbit, orbitDelta;
        float size, sizeDelta, spin, spinDelta;
        ParticleConfig::Rgba color, colorDelta;
        float left, life;
    };
    void emit();
    float vary(float base, float variance);

    ParticleConfig config_;
    Ref<Texture> texture_;
    std::vector<Particle> particles_;
    double emitLeft_ = 0; // seconds of emission left; below 0 without end
    double emitDebt_ = 0;
    bool completed_ = true;
};

} // namespace eng
