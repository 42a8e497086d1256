#include "platform/gl/GlesBackend.h"
#include "engine/core/Context.h"
#include "engine/display/Image.h"
#include "engine/display/Mask.h"
#include "engine/display/Painter.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "platform/Window.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

// The sanitizers report the GL driver's own leaks unless its libraries stay loaded.
extern "C" int dlclose(void*) { return 0; }

namespace {

std::atomic<long> gAllocations{0};

} // namespace

// Every form of new and delete goes through malloc here, so that frames can count what they allocate.
// Optimised, GCC 12 inlines a delete below into its free() and then takes the pair for new and free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++gAllocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop

using eng::Blend;
using eng::StencilMode;
using eng::Vertex;

namespace {

constexpr int kWidth = 160, kHeight = 120;

std::uint32_t pack(int r, int g, int b, int a) { return std::uint32_t(r | g << 8 | b << 16 | a << 24); }

struct Rgba {
    int r, g, b, a;
};

class GlesBackendTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        window_ = platform::openWindow({"test", kWidth, kHeight, false, false}, error).release();
        ASSERT_NE(window_, nullptr) << error;
        backend_ = platform::GlesBackend::create(error).release();
        ASSERT_NE(backend_, nullptr) << error;
    }
    static void TearDownTestSuite() {
        delete backend_;
        delete window_;
    }

    void SetUp() override { ASSERT_NE(backend_, nullptr); }

    // A rectangle of two triangles, its texture spanning it whole.
    void quad(float x, float y, float w, float h, std::uint32_t color, eng::TextureHandle texture = 0,
              Blend blend = Blend::None) {
        const Vertex v[4] = {
            {x, y, 0, 0, color}, {x + w, y, 1, 0, color}, {x + w, y + h, 1, 1, color}, {x, y + h, 0, 1, color}};
        const std::uint16_t i[6] = {0, 1, 2, 0, 2, 3};
        backend_->drawTriangles(v, 4, i, 6, texture, blend);
    }

    void finish() {
        backend_->endFrame();
        int w = 0, h = 0;
        ASSERT_TRUE(backend_->readPixels(pixels_, w, h));
        ASSERT_EQ(w, kWidth);
        ASSERT_EQ(h, kHeight);
    }

    Rgba at(int x, int y) const {
        const std::uint8_t* p = pixels_.data() + (std::size_t(y) * kWidth + x) * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    // 64 by 64 black and white checks, `cell` pixels wide.
    static std::vector<std::uint8_t> checkerboard(int cell) {
        std::vector<std::uint8_t> rgba(64 * 64 * 4);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                std::uint8_t* p = &rgba[(std::size_t(y) * 64 + x) * 4];
                p[0] = p[1] = p[2] = (x / cell + y / cell) % 2 ? 255 : 0;
                p[3] = 255;
            }
        return rgba;
    }

    // How many pixels of the box from (x0, y0) to (x1, y1) differ from an earlier frame's.
    int differing(const std::vector<std::uint8_t>& before, int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += std::memcmp(&before[(std::size_t(y) * kWidth + x) * 4],
                                 &pixels_[(std::size_t(y) * kWidth + x) * 4], 4) != 0;
        return n;
    }

    static void expectNear(Rgba got, Rgba want, const char* where) {
        EXPECT_NEAR(got.r, want.r, 2) << where;
        EXPECT_NEAR(got.g, want.g, 2) << where;
        EXPECT_NEAR(got.b, want.b, 2) << where;
    }

    static platform::Window* window_;
    static platform::GlesBackend* backend_;
    std::vector<std::uint8_t> pixels_;
};

platform::Window* GlesBackendTest::window_ = nullptr;
platform::GlesBackend* GlesBackendTest::backend_ = nullptr;

TEST_F(GlesBackendTest, BlendsOverTheClearColour) {
    backend_->beginFrame(kWidth, kHeight, {0, 0, 255, 255});
    quad(0, 0, 40, 40, pack(255, 0, 0, 255));                    // opaque
    quad(40, 0, 40, 40, pack(0, 128, 0, 128), 0, Blend::Normal); // premultiplied half green
    quad(80, 0, 40, 40, pack(100, 0, 0, 255), 0, Blend::Add);    // glow
    quad(120, 0, 40, 40, pack(0, 255, 0, 128), 0, Blend::None);  // written as is, alpha and all
    finish();
    expectNear(at(20, 20), {255, 0, 0, 255}, "none");
    expectNear(at(60, 20), {0, 128, 127, 255}, "normal");
    expectNear(at(100, 20), {100, 0, 255, 255}, "add");
    expectNear(at(140, 20), {0, 255, 0, 255}, "none keeps the colour");
    expectNear(at(20, 100), {0, 0, 255, 255}, "clear");
}

TEST_F(GlesBackendTest, TexturesLandTopRowFirstAndChangeWithinAFrame) {
    // 2x2: red, green / blue, white.
    const std::uint8_t rgba[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    const auto texture = backend_->createTexture(2, 2, rgba, false);
    ASSERT_NE(texture, 0u);
    backend_->beginFrame(kWidth, kHeight, {0, 0, 0, 255});
    quad(0, 0, 40, 40, pack(255, 255, 255, 255), texture);
    const std::uint8_t yellow[4] = {255, 255, 0, 255};
    backend_->updateTexture(texture, 0, 0, 1, 1, yellow); // draws before this keep the red corner
    quad(80, 0, 40, 40, pack(255, 255, 255, 255), texture);
    backend_->releaseTexture(texture); // still drawn in this frame
    finish();
    expectNear(at(5, 5), {255, 0, 0, 255}, "top left");
    expectNear(at(35, 5), {0, 255, 0, 255}, "top right");
    expectNear(at(5, 35), {0, 0, 255, 255}, "bottom left");
    expectNear(at(35, 35), {255, 255, 255, 255}, "bottom right");
    expectNear(at(85, 5), {255, 255, 0, 255}, "updated corner");
    expectNear(at(115, 35), {255, 255, 255, 255}, "updated texture");
}

TEST_F(GlesBackendTest, ATallPictureLandsWholeThroughTheUploadStrips) {
    // 512 x 700: far more rows than one upload strip holds, in bands of red, green and blue by row, so
    // that a strip put at the wrong rows or with its channels unswapped shows.
    constexpr int w = 512, h = 700;
    std::vector<std::uint8_t> rgba(std::size_t(w) * h * 4);
    const Rgba bands[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba& c = bands[(y / 100) % 3];
            std::uint8_t* p = rgba.data() + (std::size_t(y) * w + x) * 4;
            p[0] = std::uint8_t(c.r), p[1] = std::uint8_t(c.g), p[2] = std::uint8_t(c.b), p[3] = 255;
        }
    const auto texture = backend_->createTexture(w, h, rgba.data(), false);
    ASSERT_NE(texture, 0u);
    backend_->beginFrame(kWidth, kHeight, {0, 0, 0, 255});
    quad(0, 0, 70, 70, pack(255, 255, 255, 255), texture); // a pixel for every ten rows
    finish();
    for (int band = 0; band < 7; ++band)
        expectNear(at(35, band * 10 + 5), bands[band % 3], ("band " + std::to_string(band)).c_str());
    backend_->releaseTexture(texture);
}

TEST_F(GlesBackendTest, SmoothTexturesAverageWhenScaledDown) {
    // One-pixel black and white checks: sampled without mipmaps, an eighth of the size aliases.
    const auto checks = checkerboard(1);
    const auto texture = backend_->createTexture(64, 64, checks.data(), true);
    backend_->beginFrame(kWidth, kHeight, {0, 0, 0, 255});
    quad(0, 0, 8, 8, pack(255, 255, 255, 255), texture);
    quad(20, 0, 64, 64, pack(255, 255, 255, 255), texture); // unscaled: still sharp
    finish();
    for (int y = 1; y < 7; ++y)
        for (int x = 1; x < 7; ++x) EXPECT_NEAR(at(x, y).r, 128, 20) << x << "," << y;
    EXPECT_TRUE(at(40, 30).r < 5 || at(40, 30).r > 250) << at(40, 30).r;
    backend_->releaseTexture(texture);
}

TEST_F(GlesBackendTest, AShapeIsFilteredByItsOwnScaleWhateverItIsDrawnWith) {
    // A picture at three quarters of its size looks the same alone as in one call with a picture of
    // the same texture at an eighth, which reads the mipmaps.
    const auto checks = checkerboard(2);
    const auto texture = backend_->createTexture(64, 64, checks.data(), true);
    const auto white = pack(255, 255, 255, 255);
    backend_->beginFrame(kWidth, kHeight, {0, 0, 0, 255});
    quad(20, 0, 48, 48, white, texture);
    finish();
    const std::vector<std::uint8_t> alone = pixels_;
    backend_->beginFrame(kWidth, kHeight, {0, 0, 0, 255});
    const Vertex v[8] = {{20, 0, 0, 0, white},  {68, 0, 1, 0, white},  {68, 48, 1, 1, white}, {20, 48, 0, 1, white},
                         {100, 0, 0, 0, white}, {108, 0, 1, 0, white}, {108, 8, 1, 1, white}, {100, 8, 0, 1, white}};
    const std::uint16_t i[12] = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    backend_->drawTriangles(v, 8, i, 12, texture, Blend::None);
    finish();
    EXPECT_EQ(differing(alone, 20, 0, 68, 48), 0);
    EXPECT_NEAR(at(104, 4).r, 128, 20) << "the small one averages";
    backend_->releaseTexture(texture);
}

TEST_F(GlesBackendTest, APictureShownTexelForTexelLooksAsFilteringShowsIt) {
    // One-pixel checks: at whole pixels and its own size each pixel is one texel, and between pixels,
    // or enlarged, filtering mixes them.
    const auto checks = checkerboard(1);
    const auto texture = backend_->createTexture(64, 64, checks.data(), true);
    const auto white = pack(255, 255, 255, 255);
    const auto mixed = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += at(x, y).r > 20 && at(x, y).r < 235;
        return n;
    };
    backend_->beginFrame(kWidth, kHeight, {0, 0, 0, 255});
    quad(20, 0, 64, 64, white, texture);
    finish();
    const std::vector<std::uint8_t> alone = pixels_;
    EXPECT_EQ(mixed(20, 0, 84, 64), 0);

    backend_->beginFrame(kWidth, kHeight, {0, 0, 0, 255});
    quad(0, 0, 128, 128, white, texture); // twice its size, after a frame that read it texel for texel
    finish();
    EXPECT_GT(mixed(2, 2, 126, 118), 100 * 100);

    // In one call with the same picture half a pixel off, which filtering mixes.
    backend_->beginFrame(kWidth, kHeight, {0, 0, 0, 255});
    const Vertex v[8] = {{20, 0, 0, 0, white},         {84, 0, 1, 0, white},       {84, 64, 1, 1, white},
                         {20, 64, 0, 1, white},        {90.5f, 0.5f, 0, 0, white}, {154.5f, 0.5f, 1, 0, white},
                         {154.5f, 64.5f, 1, 1, white}, {90.5f, 64.5f, 0, 1, white}};
    const std::uint16_t i[12] = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    backend_->drawTriangles(v, 8, i, 12, texture, Blend::None);
    finish();
    EXPECT_EQ(differing(alone, 20, 0, 84, 64), 0);
    EXPECT_EQ(mixed(92, 2, 153, 63), 61 * 61);
    backend_->releaseTexture(texture);
}

TEST_F(GlesBackendTest, ClearIsSkippedOnlyUnderAFullFrameOpaqueDraw) {
    const float w = kWidth, h = kHeight;
    const std::uint32_t red = pack(255, 0, 0, 255), green = pack(0, 255, 0, 255);
    const std::uint16_t split[6] = {0, 1, 2, 0, 2, 3};   // along a diagonal: covers all
    const std::uint16_t overlap[6] = {0, 1, 2, 1, 2, 3}; // all four corners, yet the left is bare
    const Vertex corners[4] = {{0, 0, 0, 0, green}, {w, 0, 0, 0, green}, {w, h, 0, 0, green}, {0, h, 0, 0, green}};
    for (const std::uint16_t* indices : {split, overlap}) {
        backend_->beginFrame(kWidth, kHeight, {0, 0, 0, 255});
        quad(0, 0, w, h, red); // what the frame before left behind
        backend_->endFrame();
        backend_->beginFrame(kWidth, kHeight, {0, 0, 255, 255});
        backend_->drawTriangles(corners, 4, indices, 6, 0, Blend::None);
        finish();
        expectNear(at(kWidth - 5, kHeight / 2), {0, 255, 0, 255}, "drawn");
        expectNear(at(5, kHeight / 2), indices == split ? Rgba{0, 255, 0, 255} : Rgba{0, 0, 255, 255}, "left edge");
    }
}

TEST_F(GlesBackendTest, ScissorLimitsDrawing) {
    backend_->beginFrame(kWidth, kHeight, {0, 0, 0, 255});
    const eng::Rect box{10, 20, 30, 40};
    backend_->setScissor(&box);
    quad(0, 0, kWidth, kHeight, pack(255, 255, 255, 255));
    backend_->setScissor(nullptr);
    quad(100, 100, 10, 10, pack(0, 255, 0, 255));
    finish();
    expectNear(at(10, 20), {255, 255, 255, 255}, "inside, top left");
    expectNear(at(39, 59), {255, 255, 255, 255}, "inside, bottom right");
    expectNear(at(9, 30), {0, 0, 0, 255}, "left of it");
    expectNear(at(20, 19), {0, 0, 0, 255}, "above it");
    expectNear(at(20, 60), {0, 0, 0, 255}, "below it");
    expectNear(at(105, 105), {0, 255, 0, 255}, "after the scissor is lifted");
}

TEST_F(GlesBackendTest, NestedStencilMasks) {
    backend_->beginFrame(kWidth, kHeight, {0, 0, 0, 255});
    const std::uint32_t white = pack(255, 255, 255, 255);
    backend_->setStencil(StencilMode::Write, 1);
    quad(0, 0, 80, 80, white); // outer mask
    backend_->setStencil(StencilMode::Test, 1);
    quad(0, 0, kWidth, kHeight, pack(255, 0, 0, 255));
    backend_->setStencil(StencilMode::Write, 2);
    quad(40, 40, 80, 80, white); // inner mask, clipped by the outer
    backend_->setStencil(StencilMode::Test, 2);
    quad(0, 0, kWidth, kHeight, pack(0, 255, 0, 255));
    backend_->setStencil(StencilMode::Erase, 2);
    quad(40, 40, 80, 80, white);
    backend_->setStencil(StencilMode::Test, 1);
    quad(60, 0, 20, 20, pack(0, 0, 255, 255)); // level 1 again after the inner mask is gone
    backend_->setStencil(StencilMode::Off, 0);
    quad(150, 110, 10, 10, white);
    finish();
    expectNear(at(10, 10), {255, 0, 0, 255}, "outer only");
    expectNear(at(50, 50), {0, 255, 0, 255}, "both masks");
    expectNear(at(100, 100), {0, 0, 0, 255}, "inner mask outside the outer");
    expectNear(at(100, 10), {0, 0, 0, 255}, "outside both");
    expectNear(at(70, 10), {0, 0, 255, 255}, "after erasing");
    expectNear(at(155, 115), {255, 255, 255, 255}, "unmasked");

    // The next frame starts without masks.
    backend_->beginFrame(kWidth, kHeight, {0, 0, 0, 255});
    backend_->setStencil(StencilMode::Write, 1);
    quad(0, 0, 10, 10, white);
    backend_->setStencil(StencilMode::Test, 1);
    quad(0, 0, kWidth, kHeight, pack(255, 0, 0, 255));
    finish();
    expectNear(at(50, 50), {0, 0, 0, 255}, "stencil cleared");
}

TEST_F(GlesBackendTest, PictureMaskHonoursItsThreshold) {
    // Alpha rises left to right: 0, 64, 192, 255 (premultiplied white).
    std::uint8_t rgba[16];
    const std::uint8_t alpha[4] = {0, 64, 192, 255};
    for (int i = 0; i < 4; ++i) rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = rgba[i * 4 + 3] = alpha[i];
    const auto texture = backend_->createTexture(4, 1, rgba, false);
    backend_->beginFrame(kWidth, kHeight, {0, 0, 0, 255});
    backend_->setStencil(StencilMode::Write, 1);
    quad(0, 0, 80, 20, pack(255, 255, 255, 128), texture); // threshold one half
    backend_->setStencil(StencilMode::Write, 1);
    quad(0, 40, 80, 20, pack(255, 255, 255, 0), texture); // any visible pixel
    backend_->setStencil(StencilMode::Test, 1);
    quad(0, 0, kWidth, kHeight, pack(255, 0, 0, 255));
    finish();
    const int expectedRed[2][4] = {{0, 0, 255, 255}, {0, 255, 255, 255}};
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(at(i * 20 + 10, row * 40 + 10).r, expectedRed[row][i], 2) << row << i;
    backend_->releaseTexture(texture);
}

TEST_F(GlesBackendTest, SteadyFrameAllocatesNothing) {
    std::vector<std::uint8_t> rgba(64 * 64 * 4, 255);
    const auto texture = backend_->createTexture(64, 64, rgba.data(), true);
    auto frame = [&] {
        backend_->beginFrame(kWidth, kHeight, {0, 0, 0, 255});
        for (int i = 0; i < 50; ++i) quad(float(i), float(i), 64, 64, pack(255, 255, 255, 255), texture, Blend::Normal);
        const eng::Rect box{0, 0, 50, 50};
        backend_->setScissor(&box);
        backend_->setStencil(StencilMode::Write, 1);
        quad(0, 0, 10, 10, pack(255, 255, 255, 255));
        backend_->setStencil(StencilMode::Off, 0);
        backend_->setScissor(nullptr);
        backend_->endFrame();
    };
    frame();
    const int firstCalls = backend_->lastFrameCalls();
    const long before = gAllocations;
    frame();
    EXPECT_EQ(gAllocations - before, 0);
    // Fifty draws in one state become one.
    EXPECT_LT(firstCalls, 30);
    backend_->releaseTexture(texture);
}

TEST_F(GlesBackendTest, SteadyFrameOfATreeAllocatesNothingInTheRenderer) {
    // Pictures opaque and not, a moving sprite, text whose glyphs are cached, a scissor and a stencil
    // mask: once a few frames of them have been drawn, the painter, glyph atlas and back end reuse
    // what they have, whether frames are drawn whole or in part.
    eng::Context ctx;
    std::vector<std::uint8_t> rgba(64 * 64 * 4, 255);
    auto page = eng::make<eng::TextureData>(backend_, backend_->createTexture(64, 64, rgba.data(), true), 64, 64, true);
    auto picture = eng::make<eng::Texture>(page, eng::Rect{0, 0, 64, 64});
    auto stage = eng::make<eng::Stage>(float(kWidth), float(kHeight));
    stage->addChild<eng::Image>(picture)->resize(kWidth, kHeight);
    auto sprite = stage->addChild<eng::Image>(eng::Texture::sub(picture, {0, 0, 16, 16}));
    sprite->setAlpha(0.5f);
    auto clipped = stage->addChild<eng::Node>();
    clipped->setMask(eng::Mask::rectangle({0, 0, 80, 60}));
    clipped->addChild<eng::TextField>(eng::TextFormat{.size = 14})->setText("Player 7: 1000137");
    auto round = stage->addChild<eng::Node>();
    round->setMask(eng::Mask::circle({100, 60}, 20));
    round->addChild<eng::Quad>(160, 120);
    eng::Painter painter(*backend_);
    for (const bool partial : {false, true}) {
        backend_->setPartialRedraw(partial);
        for (int frame = 0; frame < 4; ++frame) {
            sprite->setPosition(float(frame), 0);
            stage->renderFrame(painter, kWidth, kHeight, 1);
        }
        const long before = gAllocations;
        sprite->setPosition(30, 20);
        stage->renderFrame(painter, kWidth, kHeight, 1);
        EXPECT_EQ(gAllocations - before, 0) << (partial ? "in part" : "whole");
        EXPECT_EQ(backend_->lastFramePath(),
                  partial ? platform::GlesBackend::FramePath::Partial : platform::GlesBackend::FramePath::Direct);
        EXPECT_GT(painter.shapes(), 10);
    }
    backend_->setPartialRedraw(false);
}

// A picture of `w` by `h` whose premultiplied pixels `pixel(x, y)` gives.
template <class F>
eng::Ref<eng::Texture> picture(eng::RenderBackend& backend, int w, int h, bool opaque, F pixel) {
    std::vector<std::uint8_t> rgba(std::size_t(w) * std::size_t(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba p = pixel(x, y);
            std::uint8_t* at = &rgba[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
            at[0] = std::uint8_t(p.r), at[1] = std::uint8_t(p.g), at[2] = std::uint8_t(p.b), at[3] = std::uint8_t(p.a);
        }
    auto data = eng::make<eng::TextureData>(&backend, backend.createTexture(w, h, rgba.data(), true), w, h, opaque);
    return eng::make<eng::Texture>(data, eng::Rect{0, 0, float(w), float(h)});
}

// A window that shows rectangles of its back buffer without swapping, as a picture of what it shows;
// a swap shows the whole back buffer and then spoils it, as a real swap may. Where it refuses to show
// a rectangle, the frame is swapped instead, so the back buffer must hold all of it.
class ShowingWindow final : public platform::Window {
public:
    void pollEvents(std::vector<platform::InputEvent>&, int) override {}
    int width() const override { return kWidth; }
    int height() const override { return kHeight; }
    float pixelRatio() const override { return 1; }
    void swapBuffers() override {}
    void setTitle(const std::string&) override {}
    void startTextInput(float, float, float, float) override {}
    void stopTextInput() override {}
    void setIcon(int, int, const std::uint8_t*) override {}
    double nowMs() const override { return 0; }
    bool showsRegions() const override { return true; }
    bool showRegion(int x, int y, int w, int h) override {
        if (refuse) return false;
        ++regions;
        std::vector<std::uint8_t> rows(std::size_t(w) * std::size_t(h) * 4);
        glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        for (int r = 0; r < h; ++r)
            std::memcpy(&front_[(std::size_t(y + r) * kWidth + std::size_t(x)) * 4], &rows[std::size_t(r) * w * 4],
                        std::size_t(w) * 4);
        return true;
    }

    void swap(int w, int h) {
        showRegion(0, 0, w, h);
        --regions;
        GLboolean scissor = GL_FALSE, mask[4] = {};
        glGetBooleanv(GL_SCISSOR_TEST, &scissor);
        glGetBooleanv(GL_COLOR_WRITEMASK, mask);
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(1, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        if (scissor) glEnable(GL_SCISSOR_TEST);
        glColorMask(mask[0], mask[1], mask[2], mask[3]);
    }
    // What it shows of a frame `w` by `h`, as `readPixels` gives it.
    std::vector<std::uint8_t> shows(int w, int h) const {
        std::vector<std::uint8_t> rgba;
        for (int y = h - 1; y >= 0; --y)
            for (int x = 0; x < w; ++x) {
                const std::uint8_t* p = &front_[(std::size_t(y) * kWidth + std::size_t(x)) * 4];
                const unsigned a = p[3];
                for (int k = 0; k < 3; ++k)
                    rgba.push_back(a == 255 || a == 0 ? p[k] : std::uint8_t(std::min(255u, (p[k] * 255u + a / 2) / a)));
                rgba.push_back(p[3]);
            }
        return rgba;
    }

    int regions = 0;
    bool refuse = false; // shows nothing, as a window that cannot just now

private:
    std::vector<std::uint8_t> front_ = std::vector<std::uint8_t>(std::size_t(kWidth) * kHeight * 4);
};

TEST_F(GlesBackendTest, PartialRedrawShowsWhatWholeFramesShow) {
    // A still background under a spinning glow, a ticker scrolling in its clip, a round mask whose
    // content blinks, a frame the same as the one before, a smaller window and back, and text that
    // brings new glyphs: drawn in part, every frame has the pixels of the same frame drawn whole.
    using Path = platform::GlesBackend::FramePath;
    eng::Context ctx;
    auto stage = eng::make<eng::Stage>(float(kWidth), float(kHeight));
    stage->setBackground(eng::Color::rgb(0x203040));
    stage
        ->addChild<eng::Image>(picture(*backend_, 64, 48, true,
                                       [](int x, int y) {
                                           return Rgba{x * 4, y * 5, (x * y) % 256, 255};
                                       }))
        ->resize(kWidth - 10, kHeight - 8);
    auto glow = stage->addChild<eng::Image>(picture(*backend_, 32, 32, false, [](int x, int y) {
        const int d = std::abs(x - 16) + std::abs(y - 16), a = std::max(0, 255 - d * 16);
        return Rgba{a, a * 3 / 4, a / 4, a};
    }));
    glow->setAdditive(true);
    glow->alignPivot(0.5f, 0.5f);
    glow->setPosition(118, 78);
    auto panel = stage->addChild<eng::Quad>(40, 30, eng::Color::rgb(0xffffff));
    panel->setPosition(100, 70);
    panel->setAlpha(0.3f);
    auto bar = stage->addChild<eng::Node>();
    bar->setMask(eng::Mask::rectangle({8, 2, 120, 18}));
    auto ticker = bar->addChild<eng::TextField>(eng::TextFormat{.size = 14});
    ticker->setText("Thông báo: chào mừng");
    auto round = stage->addChild<eng::Node>();
    round->setMask(eng::Mask::circle({36, 80}, 18));
    auto blink = round->addChild<eng::Quad>(80, 60, eng::Color::rgb(0xff8000));
    blink->setPosition(0, 50);

    struct Frame {
        int step, width = kWidth, height = kHeight;
        bool news = false;
    };
    std::vector<Frame> frames;
    for (int i = 0; i < 10; ++i) frames.push_back({i});
    frames.push_back({9}); // nothing changed
    for (int i = 10; i < 14; ++i) frames.push_back({i, 120, 90});
    for (int i = 14; i < 18; ++i) frames.push_back({i});
    for (int i = 18; i < 22; ++i) frames.push_back({i, kWidth, kHeight, true});

    // Drawn in part, the frame reaches the window through a canvas, or, where the window shows
    // rectangles of its back buffer, straight through those; a swap then leaves the back buffer spoilt.
    enum class Mode { Whole, Canvas, Shown };
    ShowingWindow shower;
    const auto run = [&](Mode mode, std::vector<Path>* paths, std::vector<long>* damage) {
        backend_->setPartialRedraw(mode != Mode::Whole);
        backend_->showThrough(mode == Mode::Shown ? &shower : nullptr);
        eng::Painter painter(*backend_);
        std::vector<std::vector<std::uint8_t>> shots;
        for (const Frame& f : frames) {
            glow->setRotation(float(f.step) * 2 * 3.14159265f / 180);
            ticker->setX(float(120 - f.step * 3));
            blink->setAlpha(f.step / 4 % 2 ? 0.4f : 1.f);
            ticker->setText(f.news ? "Thắng lớn: 9.999.999 VIZ" : "Thông báo: chào mừng");
            stage->setStageSize(float(f.width), float(f.height));
            // A small change just after a swap, and one between frames shown in part.
            const std::size_t index = std::size_t(&f - frames.data());
            shower.refuse = mode == Mode::Shown && (index == 5 || index == 12);
            stage->renderFrame(painter, f.width, f.height, 1);
            std::vector<std::uint8_t> rgba;
            int w = 0, h = 0;
            if (mode == Mode::Shown) {
                shower.refuse = false;
                if (!backend_->lastFrameShown()) shower.swap(f.width, f.height);
                rgba = shower.shows(f.width, f.height);
            } else {
                EXPECT_TRUE(backend_->readPixels(rgba, w, h));
                EXPECT_EQ(w, f.width);
            }
            shots.push_back(std::move(rgba));
            if (paths) paths->push_back(backend_->lastFramePath());
            if (damage) damage->push_back(backend_->lastFrameDamage());
        }
        return shots;
    };
    const auto whole = run(Mode::Whole, nullptr, nullptr);
    const long pixels = long(kWidth) * kHeight;
    for (const Mode mode : {Mode::Canvas, Mode::Shown}) {
        SCOPED_TRACE(mode == Mode::Canvas ? "through the canvas" : "shown from the back buffer");
        std::vector<Path> paths;
        std::vector<long> damage;
        const auto inPart = run(mode, &paths, &damage);
        for (std::size_t i = 0; i < frames.size(); ++i) {
            ASSERT_EQ(inPart[i].size(), whole[i].size()) << "frame " << i;
            std::size_t differing = 0, first = 0;
            for (std::size_t p = 0; p < whole[i].size(); p += 4)
                if (std::memcmp(&inPart[i][p], &whole[i][p], 4) != 0 && !differing++) first = p / 4;
            EXPECT_EQ(differing, 0u) << "frame " << i << ", first at " << first % std::size_t(frames[i].width) << ","
                                     << first / std::size_t(frames[i].width);
        }
        // It did redraw in part: the glow and the ticker are a fraction of the window. Shown from the
        // back buffer, the first frame after each swap is drawn whole again.
        const Path small = mode == Mode::Canvas ? Path::Partial : Path::Shown;
        int partial = 0;
        for (std::size_t i = 2; i < frames.size(); ++i)
            if (paths[i] == small && damage[i] < pixels / 3) ++partial;
        EXPECT_GE(partial, mode == Mode::Canvas ? 10 : 6);
        EXPECT_EQ(paths[10], Path::Unchanged);
    }
    EXPECT_GE(shower.regions, 10);
    backend_->showThrough(nullptr);
    backend_->setPartialRedraw(false);
}

TEST_F(GlesBackendTest, AFrameDrawnInPartSendsOnlyTheTrianglesThatMeetItsDamage) {
    // A background, one batch with a quad at each end of the window, a batch far off, and a small
    // square that changes colour: only the background and the square meet the square's damage.
    const auto solid = [&](Rgba c) {
        std::vector<std::uint8_t> rgba;
        for (int i = 0; i < 16; ++i)
            rgba.insert(rgba.end(), {std::uint8_t(c.r), std::uint8_t(c.g), std::uint8_t(c.b), 255});
        return backend_->createTexture(4, 4, rgba.data(), false);
    };
    const eng::TextureHandle ends = solid({200, 40, 40, 255}), far = solid({40, 200, 40, 255});
    const auto frame = [&](int step) {
        backend_->beginFrame(kWidth, kHeight, eng::Color::rgb(0x000000));
        quad(0, 0, kWidth, kHeight, pack(60, 60, 90, 255));
        quad(10, 10, 20, 20, 0xffffffff, ends, Blend::Normal);
        quad(120, 80, 20, 20, 0xffffffff, ends, Blend::Normal);
        quad(130, 10, 20, 20, 0xffffffff, far, Blend::Normal);
        quad(12, 84, 16, 16, pack(step * 80, 255 - step * 80, 128, 255));
    };
    ShowingWindow shower;
    std::vector<std::uint8_t> whole;
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "shown from the back buffer" : "through the canvas");
        backend_->setPartialRedraw(false);
        backend_->showThrough(nullptr);
        frame(2);
        finish();
        whole = pixels_;
        EXPECT_EQ(backend_->lastFrameSent().triangles, 10) << "drawn whole, everything goes";

        backend_->setPartialRedraw(true);
        backend_->showThrough(shown ? &shower : nullptr);
        // The first frames fill the canvas, or the back buffer, whole.
        for (const int step : {0, 1, 2}) {
            frame(step);
            backend_->endFrame();
            if (shown && !backend_->lastFrameShown()) shower.swap(kWidth, kHeight);
        }
        EXPECT_EQ(backend_->lastFramePath(),
                  shown ? platform::GlesBackend::FramePath::Shown : platform::GlesBackend::FramePath::Partial);
        EXPECT_EQ(backend_->lastFrameSent().draws, 2) << "the background and the square";
        EXPECT_EQ(backend_->lastFrameSent().triangles, 4) << "the quads at the ends and the far batch stay here";
        std::vector<std::uint8_t> rgba;
        if (shown) {
            rgba = shower.shows(kWidth, kHeight);
        } else {
            int w = 0, h = 0;
            ASSERT_TRUE(backend_->readPixels(rgba, w, h));
        }
        EXPECT_TRUE(rgba == whole) << "the same pixels as the frame drawn whole";
    }
    backend_->showThrough(nullptr);
    backend_->setPartialRedraw(false);
    backend_->releaseTexture(ends);
    backend_->releaseTexture(far);
}

} // namespace
