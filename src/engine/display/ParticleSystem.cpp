/*
 * Reads a particle description from XML and plays it: particles are born at a steady rate, moved
 * on each frame, drawn as tinted copies of one texture and dropped when their time is up. fromPex
 * fills a config, which the system keeps unchanged from construction on. After start(), the frame
 * events call advanceTime, which moves the living, removes the dead and calls emit() for those now
 * due, in that order; draw only reads the result. Emission runs while emitLeft_ is not 0, and
 * COMPLETE follows once it is 0 and no particle is left.
 */
#include "engine/display/ParticleSystem.h"

#include "engine/assets/XmlDocument.h"
#include "engine/core/Context.h"
#include "engine/display/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace eng {

namespace {

constexpr float kRadians = std::numbers::pi_v<float> / 180.f;
constexpr int kGlOne = 1;
/// Beyond any real description, and small enough that a particle's sums over its life stay finite.
constexpr float kLargest = 1e6f;

// Gives `fallback` when the node or attribute is missing, when the text does not start with a
// number, or when that number is infinite or NaN. Text after the number is ignored, so "12px"
// reads as 12, and 5e7 is held to kLargest.
float attr(const XmlDocument::Node* n, const char* name, float fallback) {
    const auto* a = n ? n->first_attribute(name) : nullptr;
    if (!a) return fallback;
    char* end = nullptr;
    float v = std::strtof(a->value(), &end);
    return end != a->value() && std::isfinite(v) ? std::clamp(v, -kLargest, kLargest) : fallback;
}

/// The PEX members that hold one number in `value`, and where each goes.
struct Scalar {
    const char* tag;
    float ParticleConfig::*field;
};
// Applied from top to bottom, each row with the field's present value as its fallback. Of the two
// spellings that share endSizeVariance, a missing one therefore leaves what the other set, and
// with both present the lower row wins.
constexpr Scalar kScalars[] = {
    {"particleLifeSpan", &ParticleConfig::lifespan},
    {"particleLifespanVariance", &ParticleConfig::lifespanVariance},
    {"duration", &ParticleConfig::duration},
    {"angle", &ParticleConfig::angle},
    {"angleVariance", &ParticleConfig::angleVariance},
    {"speed", &ParticleConfig::speed},
    {"speedVariance", &ParticleConfig::speedVariance},
    {"radialAcceleration", &ParticleConfig::radialAccel},
    {"radialAccelVariance", &ParticleConfig::radialAccelVariance},
    {"tangentialAcceleration", &ParticleConfig::tangentialAccel},
    {"tangentialAccelVariance", &ParticleConfig::tangentialAccelVariance},
    {"maxRadius", &ParticleConfig::maxRadius},
    {"maxRadiusVariance", &ParticleConfig::maxRadiusVariance},
    {"minRadius", &ParticleConfig::minRadius},
    {"rotatePerSecond", &ParticleConfig::rotatePerSecond},
    {"rotatePerSecondVariance", &ParticleConfig::rotatePerSecondVariance},
    {"startParticleSize", &ParticleConfig::startSize},
    {"startParticleSizeVariance", &ParticleConfig::startSizeVariance},
    {"finishParticleSize", &ParticleConfig::endSize},
    {"FinishParticleSizeVariance", &ParticleConfig::endSizeVariance},
    {"finishParticleSizeVariance", &ParticleConfig::endSizeVariance},
    {"rotationStart", &ParticleConfig::startSpin},
    {"rotationStartVariance", &ParticleConfig::startSpinVariance},
    {"rotationEnd", &ParticleConfig::endSpin},
    {"rotationEndVariance", &ParticleConfig::endSpinVariance},
};

// Like Scalar, but with four channels in the attributes `red`, `green`, `blue` and `alpha` of one
// member.
struct Colour {
    const char* tag;
    ParticleConfig::Rgba ParticleConfig::*field;
};
constexpr Colour kColours[] = {
    {"startColor", &ParticleConfig::startColor},
    {"startColorVariance", &ParticleConfig::startColorVariance},
    {"finishColor", &ParticleConfig::endColor},
    {"finishColorVariance", &ParticleConfig::endColorVariance},
};

} // namespace

bool ParticleConfig::fromPex(std::string_view xml, ParticleConfig& out, std::string& error) {
    XmlDocument doc;
    if (!doc.parse(xml, error)) {
        error = "particle description: " + error;
        return false;
    }
    const auto* root = doc.root("particleEmitterConfig");
    if (!root) {
        error = "particle description has no particleEmitterConfig";
        return false;
    }
    ParticleConfig c;
    auto child = [root](const char* tag) { return root->first_node(tag); };
    for (const auto& s : kScalars) c.*s.field = attr(child(s.tag), "value", c.*s.field);
    for (const auto& k : kColours) {
        const auto* n = child(k.tag);
        Rgba& v = c.*k.field;
        v = {attr(n, "red", v.r), attr(n, "green", v.g), attr(n, "blue", v.b), attr(n, "alpha", v.a)};
    }
    c.kind = attr(child("emitterType"), "value", 0) == 1 ? Kind::Radial : Kind::Gravity;
    // Bounded before the conversion, which is undefined for a number beyond an int.
    c.maxParticles = int(std::clamp(attr(child("maxParticles"), "value", float(c.maxParticles)), 0.f, 10000.f));
    c.sourceVariance = {attr(child("sourcePositionVariance"), "x", 0), attr(child("sourcePositionVariance"), "y", 0)};
    c.gravity = {attr(child("gravity"), "x", 0), attr(child("gravity"), "y", 0)};
    // Only the destination factor decides: ONE keeps the whole of what is already there and adds
    // to it.
    c.additive = std::trunc(attr(child("blendFuncDestination"), "value", 0)) == float(kGlOne);
    // advanceTime divides by this to get its emission rate, so zero must not get through.
    c.lifespan = std::max(0.01f, c.lifespan);
    // The failing returns come earlier and leave the caller's config as it was.
    out = c;
    return true;
}

ParticleSystem::ParticleSystem(ParticleConfig config, Ref<Texture> texture)
    : config_(config), texture_(std::move(texture)) {
    // advanceTime emits only below maxParticles, so with this capacity emit() does not reallocate
    // while playing.
    particles_.reserve(std::size_t(config_.maxParticles));
    onEnterFrame([this](double s) { advanceTime(s); });
    // Out of sight it holds still and lets the loop sleep.
    framesWhileShown([this] { return !completed_ || !particles_.empty(); });
}

// Living particles stay and go on beside the new ones. Zero seconds emits nothing, and the next
// advanceTime that finds no particle left raises COMPLETE.
void ParticleSystem::start(float seconds) {
    emitLeft_ = seconds < 0 ? -1 : double(seconds);
    emitDebt_ = 0;
    completed_ = false;
}

// Leaves completed_ alone, so a started emission still gets its COMPLETE from advanceTime: on the
// next call after a clear, otherwise when the last particle dies.
void ParticleSystem::stop(bool clear) {
    emitLeft_ = 0;
    if (clear) particles_.clear(), invalidate();
}

// Spreads evenly to both sides of `base`: a random 0.75 becomes 0.5, so vary(100, 20) gives 110.
// Without variance no random number is drawn.
float ParticleSystem::vary(float base, float variance) {
    return variance == 0 ? base : base + variance * float(Context::current().random().unit() * 2 - 1);
}

void ParticleSystem::emit() {
    const auto& c = config_;
    Particle p{};
    // Kept above zero because the deltas below divide by it.
    p.life = p.left = std::max(0.01f, vary(c.lifespan, c.lifespanVariance));
    // Radial and tangential acceleration are measured from the emitter's origin, not from the
    // varied spot where the particle appears.
    p.start = {0, 0};
    p.pos = {vary(0, c.sourceVariance.x), vary(0, c.sourceVariance.y)};
    float angle = vary(c.angle, c.angleVariance) * kRadians;
    float speed = vary(c.speed, c.speedVariance);
    p.velocity = {speed * std::cos(angle), speed * std::sin(angle)};
    p.radialAccel = vary(c.radialAccel, c.radialAccelVariance);
    p.tangentialAccel = vary(c.tangentialAccel, c.tangentialAccelVariance);
    p.radius = vary(c.maxRadius, c.maxRadiusVariance);
    // Changes are per second and linear, so the end value is reached as life runs out: radius 100
    // to 0 over 2 s is -50.
    p.radiusDelta = (c.minRadius - p.radius) / p.life;
    p.orbit = angle;
    p.orbitDelta = vary(c.rotatePerSecond, c.rotatePerSecondVariance) * kRadians;
    p.size = std::max(0.f, vary(c.startSize, c.startSizeVariance));
    p.sizeDelta = (std::max(0.f, vary(c.endSize, c.endSizeVariance)) - p.size) / p.life;
    p.spin = vary(c.startSpin, c.startSpinVariance) * kRadians;
    p.spinDelta = (vary(c.endSpin, c.endSpinVariance) * kRadians - p.spin) / p.life;
    auto colour = [this](const ParticleConfig::Rgba& base, const ParticleConfig::Rgba& var) {
        return ParticleConfig::Rgba{vary(base.r, var.r), vary(base.g, var.g), vary(base.b, var.b), vary(base.a, var.a)};
    };
    // Variance may push a channel outside 0..1; it is stored so, and draw clamps it.
    p.color = colour(c.startColor, c.startColorVariance);
    ParticleConfig::Rgba end = colour(c.endColor, c.endColorVariance);
    p.colorDelta = {(end.r - p.color.r) / p.life, (end.g - p.color.g) / p.life, (end.b - p.color.b) / p.life,
                    (end.a - p.color.a) / p.life};
    particles_.push_back(p);
}

void ParticleSystem::advanceTime(double seconds) {
    if (completed_ && particles_.empty()) return;
    const auto dt = float(seconds);
    for (auto& p : particles_) {
        p.left -= dt;
        if (config_.kind == ParticleConfig::Kind::Radial) {
            p.orbit += p.orbitDelta * dt;
            p.radius += p.radiusDelta * dt;
            // Placed anew from angle and radius, so velocity and gravity play no part in this
            // kind. Orbit 0 with radius 100 lies at (-100, 0).
            p.pos = {-std::cos(p.orbit) * p.radius, -std::sin(p.orbit) * p.radius};
        } else {
            Point d = p.pos - p.start;
            float len = d.length();
            // A particle exactly at the origin has no outward direction; a zero vector avoids
            // dividing by zero and leaves gravity to act alone.
            Point radial = len > 0 ? d * (1 / len) : Point{};
            // The outward direction turned a quarter: (1, 0) gives (0, 1).
            Point tangential{-radial.y, radial.x};
            Point accel = radial * p.radialAccel + tangential * p.tangentialAccel + config_.gravity;
            p.velocity = p.velocity + accel * dt;
            p.pos = p.pos + p.velocity * dt;
        }
        // Rounding near the end of life could otherwise take a shrinking size just below zero.
        p.size = std::max(0.f, p.size + p.sizeDelta * dt);
        p.spin += p.spinDelta * dt;
        p.color = {p.color.r + p.colorDelta.r * dt, p.color.g + p.colorDelta.g * dt, p.color.b + p.colorDelta.b * dt,
                   p.color.a + p.colorDelta.a * dt};
    }
    // Done before emission, so that the places of the dead can be filled in the same call.
    std::erase_if(particles_, [](const Particle& p) { return p.left <= 0; });
    if (emitLeft_ != 0) {
        double rate = double(config_.maxParticles) / double(config_.lifespan);
        // A long frame must not emit past the end: with 0.5 s left, a 2 s step counts as 0.5 s.
        double span = emitLeft_ > 0 ? std::min(seconds, emitLeft_) : seconds;
        // Fractions carry over. At 100 a second, a 0.016 s frame adds 1.6: one is emitted and 0.6
        // kept, then the next frame's 2.2 emits two.
        emitDebt_ += span * rate;
        while (emitDebt_ >= 1 && int(particles_.size()) < config_.maxParticles) emit(), emitDebt_ -= 1;
        // Births owed while full would otherwise pile up and come out as a burst once places open.
        if (int(particles_.size()) >= config_.maxParticles) emitDebt_ = std::min(emitDebt_, 1.0);
        // Ends at exactly 0, which the tests of emitLeft_ rely on; endless emission stays at -1.
        if (emitLeft_ > 0) emitLeft_ = std::max(0.0, emitLeft_ - seconds);
    }
    invalidate();
    if (emitLeft_ == 0 && particles_.empty() && !completed_) {
        // Set before the event, so that a listener that calls start() is not undone on return.
        completed_ = true;
        dispatch(events::COMPLETE);
    }
}

void ParticleSystem::draw(Painter& painter, const Matrix& m, float alpha) {
    if (!texture_ || particles_.empty()) return;
    const float tw = texture_->width(), th = texture_->height();
    if (tw <= 0 || th <= 0) return;
    // The early returns come before this push, so the additive stack stays balanced.
    if (config_.additive) painter.pushAdditive();
    for (const auto& p : particles_) {
        // Size is the drawn width, and height keeps the texture's proportions: size 20 with a 40
        // by 80 texture scales by 0.5, to 20 by 40.
        float s = p.size / tw;
        float cs = std::cos(p.spin) * s, sn = std::sin(p.spin) * s;
        Matrix local{cs, sn, -sn, cs, p.pos.x, p.pos.y};
        auto byte = [](float v) { return std::uint8_t(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
        Color c{byte(p.color.r), byte(p.color.g), byte(p.color.b), byte(p.color.a)};
        painter.drawTexture(*texture_, {-tw / 2, -th / 2, tw, th}, m * local, alpha, c);
    }
    if (config_.additive) painter.popAdditive();
}

} // namespace eng
