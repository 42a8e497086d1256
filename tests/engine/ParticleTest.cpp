/*
 * Parses particle descriptions with ParticleConfig::fromPex and plays the results on a headless
 * stage whose recording backend keeps the draws for inspection. The first test stays with the
 * parser; the others add a ParticleSystem to the stage, start it, advance time and then look at
 * particle counts, vertices, blend mode or events. Particles move on only through advance(), and
 * draws are read only after draw().
 */
#include "engine/app/Headless.h"
#include "engine/core/Context.h"
#include "engine/display/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

using namespace eng;

namespace {

// A destination factor of 1 is what the tests expect to be read as additive. The negative duration
// sets no end: the shower test still finds particles after a long advance.
constexpr const char* kShower = R"(<?xml version="1.0"?>
<particleEmitterConfig>
  <maxParticles value="50"/>
  <particleLifeSpan value="0.5"/>
  <duration value="-1.00"/>
  <angle value="90"/><angleVariance value="30"/>
  <speed value="200"/>
  <gravity x="0" y="300"/>
  <startColor red="1" green="0.8" blue="0.2" alpha="1"/>
  <blendFuncSource value="770"/><blendFuncDestination value="1"/>
</particleEmitterConfig>)";

// The texture's rectangle covers the whole 8 by 8 page, so no part of it is cut off.
Ref<Texture> dot(RenderBackend& backend) {
    auto data = make<TextureData>(&backend, backend.createTexture(8, 8, nullptr, true), 8, 8, false);
    return make<Texture>(data, Rect{0, 0, 8, 8});
}

} // namespace

TEST(Particles, ReadsPexAndRejectsWhatIsNot) {
    Context ctx;
    ParticleConfig c;
    std::string error;
    ASSERT_TRUE(ParticleConfig::fromPex(kShower, c, error)) << error;
    EXPECT_EQ(c.maxParticles, 50);
    EXPECT_FLOAT_EQ(c.gravity.y, 300);
    EXPECT_FLOAT_EQ(c.startColor.g, 0.8f);
    EXPECT_TRUE(c.additive);
    // Numbers beyond an int are bounded, not converted.
    for (const auto& [text, count, additive] : {std::tuple{"1e30", 10000, "4294967297"}, {"-1e30", 0, "-1e30"}}) {
        // 1e30 must come out as the upper bound 10000 and -1e30 as 0. 4294967297 is 2^32 + 1, so a
        // conversion that kept the low 32 bits would give 1 and wrongly turn additive on. `c` is
        // reused and was additive after kShower, so the false below also shows that the old value
        // is replaced.
        const std::string pex = std::string("<particleEmitterConfig><maxParticles value='") + text +
                                "'/><blendFuncDestination value='" + additive + "'/></particleEmitterConfig>";
        ASSERT_TRUE(ParticleConfig::fromPex(pex, c, error)) << error;
        EXPECT_EQ(c.maxParticles, count) << text;
        EXPECT_FALSE(c.additive) << additive;
    }
    // Two ways to fail: markup that breaks off inside a tag, and well-formed XML with a different
    // root element.
    EXPECT_FALSE(ParticleConfig::fromPex("<particleEmitterConfig><angle", c, error));
    EXPECT_FALSE(ParticleConfig::fromPex("<other/>", c, error));
}

// Numbers near the largest a float holds are bounded as they are read: varied and added up while the
// particles played, they ran past it into infinities and NaN, which no size, vertex or colour byte holds.
TEST(Particles, NumbersNearTheFloatLimitStillDrawFiniteParticles) {
    Context ctx;
    Headless h;
    ParticleConfig c;
    std::string error;
    // A float ends near 3.4e38, so 3e38 can be read, but a size plus its variance would reach 6e38
    // and overflow. The start and finish colours have opposite signs, so the difference between
    // them would overflow as well.
    ASSERT_TRUE(ParticleConfig::fromPex(R"(<particleEmitterConfig><maxParticles value="20"/><speed value="0"/>
<startParticleSize value="3e38"/><startParticleSizeVariance value="3e38"/><rotationStart value="3e38"/>
<startColor red="3e38" green="-3e38"/><startColorVariance red="3e38" green="3e38"/>
<finishColor red="-3e38" green="3e38"/><finishColorVariance red="3e38" green="3e38"/>
</particleEmitterConfig>)",
                                        c, error))
        << error;
    auto shower = h.stage().addChild<ParticleSystem>(c, dot(*h.recording()));
    shower->start();
    h.advance(300);
    h.draw();
    // Without live particles the loop below would check nothing and both sides of the final
    // comparison would be 0.
    ASSERT_GT(shower->numParticles(), 0);
    std::size_t vertices = 0;
    for (const auto& draw : h.recording()->draws())
        for (const Vertex& v : draw.vertices) {
            ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
            ++vertices;
        }
    // Each particle is drawn as a quad of four vertices, so 20 particles would give 80.
    EXPECT_EQ(vertices, 4u * std::size_t(shower->numParticles())); // none lost to an infinite size
}

TEST(Particles, AShowerLastsWhileOnStageAndABurstEndsOnce) {
    Context ctx;
    Headless h;
    ParticleConfig c;
    std::string error;
    ASSERT_TRUE(ParticleConfig::fromPex(kShower, c, error));
    auto shower = h.stage().addChild<ParticleSystem>(c, dot(*h.recording()));
    shower->start();
    h.advance(5000);
    // The lower bound shows that emission keeps replacing particles that have died; the upper one
    // is maxParticles from kShower.
    EXPECT_GT(shower->numParticles(), 30);
    EXPECT_LE(shower->numParticles(), 50);
    h.draw();
    // An assertion rather than an expectation, because the next line indexes the first draw.
    ASSERT_EQ(h.recording()->draws().size(), 1u); // one batch, added light
    EXPECT_EQ(h.recording()->draws()[0].blend, Blend::Add);
    // Off the stage it is no longer advanced.
    shower->removeFromParent();
    // Read after the removal, so an equal count later means that particles neither died nor were
    // added while off the stage.
    int before = shower->numParticles();
    h.advance(5000);
    EXPECT_EQ(shower->numParticles(), before);

    auto burst = h.stage().addChild<ParticleSystem>(c, dot(*h.recording()));
    int completed = 0;
    burst->listen(*burst, events::COMPLETE, [&](const Event&) { ++completed; });
    // The same endless configuration is used again; the argument to start() is what limits this
    // run.
    burst->start(0.2f);
    h.advance(3000);
    // No particles left means that emission has stopped and the last ones have lived out their
    // span. The counter would show 2 or more if COMPLETE were sent again on later frames.
    EXPECT_EQ(burst->numParticles(), 0);
    EXPECT_EQ(completed, 1);
}
