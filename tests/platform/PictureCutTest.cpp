#include "engine/core/Context.h"
#include "engine/display/Image.h"
#include "engine/display/Mask.h"
#include "engine/display/NineSlice.h"
#include "engine/display/Painter.h"
#include "engine/display/Stage.h"
#include "engine/render/RecordingBackend.h"
#include "platform/Window.h"
#include "platform/gl/GlesBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace picture_cut {

constexpr int kWidth = 400, kHeight = 300;

/// Premultiplied RGBA pixels of `w` by `h`, `alpha(x, y)` deciding each pixel's alpha over a colour
/// ramp, so that a texture coordinate taken wrongly shows.
std::vector<std::uint8_t> pixels(int w, int h, const std::function<int(int, int)>& alpha) {
    std::vector<std::uint8_t> rgba(std::size_t(w) * std::size_t(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int a = alpha(x, y);
            std::uint8_t* p = &rgba[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
            p[0] = std::uint8_t((x * 2 % 256) * a / 255), p[1] = std::uint8_t((y * 2 % 256) * a / 255);
            p[2] = std::uint8_t(((x / 8 + y / 8) % 2 ? 255 : 60) * a / 255), p[3] = std::uint8_t(a);
        }
    return rgba;
}

/// A soft-edged disc of radius `r` centred in a square of `size`.
int disc(int x, int y, int size, float r) {
    const float d = std::hypot(float(x) + 0.5f - float(size) / 2, float(y) + 0.5f - float(size) / 2);
    return int(220 * std::clamp((r - d) / 3, 0.f, 1.f));
}

eng::Ref<eng::Texture> upload(eng::RenderBackend& backend, int w, int h, bool opaque,
                              const std::function<int(int, int)>& alpha) {
    const auto rgba = pixels(w, h, alpha);
    auto data = eng::make<eng::TextureData>(&backend, backend.createTexture(w, h, rgba.data(), true), w, h, opaque,
                                            eng::AlphaCells::of(rgba.data(), w, h));
    return eng::make<eng::Texture>(data, eng::Rect{0, 0, float(w), float(h)});
}

// What the painter sends for one picture drawn at 1:1: its cut geometry, or the whole quad.
TEST(PictureCut, RecordsTheCutOfWhatIsTransparentAndNothingElse) {
    struct Case {
        const char* name;
        int size;
        bool opaque;
        std::function<int(int, int)> alpha;
        int vertices; // 0: nothing drawn
    };
    const Case cases[] = {
        {"a disc loses its corners", 128, false, [](int x, int y) { return disc(x, y, 128, 60); }, 8},
        {"an opaque picture", 128, true, [](int, int) { return 255; }, 4},
        {"translucent everywhere", 128, false, [](int, int) { return 100; }, 4},
        {"a square inside a margin is drawn as its box", 128, false,
         [](int x, int y) { return x >= 30 && x < 90 && y >= 20 && y < 100 ? 255 : 0; }, 4},
        {"wholly transparent", 128, false, [](int, int) { return 0; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Context ctx;
        eng::RecordingBackend backend;
        auto texture = upload(backend, c.size, c.size, c.opaque, c.alpha);
        auto stage = eng::make<eng::Stage>(float(kWidth), float(kHeight));
        stage->addChild<eng::Image>(texture)->setPosition(10.25f, 20.5f);
        eng::Painter painter(backend);
        stage->renderFrame(painter, kWidth, kHeight, 1);
        int vertices = 0;
        for (const auto& d : backend.draws()) vertices += int(d.vertices.size());
        EXPECT_EQ(vertices, c.vertices);
        if (c.vertices != 8) continue;
        // Every pixel with alpha lies inside the cut, at least a texel from its edge.
        const auto& d = backend.draws().front();
        ASSERT_EQ(d.indices.size(), 18u);
        auto inside = [&](float px, float py) {
            for (std::size_t i = 0; i < d.indices.size(); i += 3) {
                const auto &a = d.vertices[d.indices[i]], &b = d.vertices[d.indices[i + 1]],
                           &e = d.vertices[d.indices[i + 2]];
                const float s1 = (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
                const float s2 = (e.x - b.x) * (py - b.y) - (e.y - b.y) * (px - b.x);
                const float s3 = (a.x - e.x) * (py - e.y) - (a.y - e.y) * (px - e.x);
                if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0)) return true;
            }
            return false;
        };
        for (int y = 0; y < c.size; ++y)
            for (int x = 0; x < c.size; ++x) {
                if (!c.alpha(x, y)) continue;
                // Bilinear filtering reads a texel from half a texel beyond its square.
                for (const float dx : {-0.7f, 1.7f})
                    for (const float dy : {-0.7f, 1.7f})
                        ASSERT_TRUE(inside(10.25f + float(x) + dx, 20.5f + float(y) + dy)) << x << "," << y;
            }
        // Each vertex keeps the texture coordinate of where it lies in the picture.
        for (const auto& v : d.vertices) {
            EXPECT_NEAR(v.u * 128, v.x - 10.25f, 1e-3f);
            EXPECT_NEAR(v.v * 128, v.y - 20.5f, 1e-3f);
        }
        // Off, the same picture is its whole quad.
        painter.setCutting(false);
        stage->renderFrame(painter, kWidth, kHeight, 1);
        EXPECT_EQ(backend.draws().front().vertices.size(), 4u);
    }
}

/// Passes every call on, counting the vertices drawn.
class Counting final : public eng::RenderBackend {
public:
    explicit Counting(eng::RenderBackend& inner) : inner_(inner) {}
    eng::TextureHandle createTexture(int w, int h, const std::uint8_t* rgba, bool smooth) override {
        return inner_.createTexture(w, h, rgba, smooth);
    }
    void updateTexture(eng::TextureHandle t, int x, int y, int w, int h, const std::uint8_t* rgba) override {
        inner_.updateTexture(t, x, y, w, h, rgba);
    }
    void releaseTexture(eng::TextureHandle t) override { inner_.releaseTexture(t); }
    void beginFrame(int w, int h, eng::Color clear) override {
        vertices = 0;
        inner_.beginFrame(w, h, clear);
    }
    void drawTriangles(const eng::Vertex* v, int count, const std::uint16_t* indices, int indexCount,
                       eng::TextureHandle t, eng::Blend blend) override {
        vertices += count;
        inner_.drawTriangles(v, count, indices, indexCount, t, blend);
    }
    void setScissor(const eng::Rect* rect) override { inner_.setScissor(rect); }
    void setStencil(eng::StencilMode mode, int level) override { inner_.setStencil(mode, level); }
    void endFrame() override { inner_.endFrame(); }
    bool readPixels(std::vector<std::uint8_t>& rgba, int& w, int& h) override { return inner_.readPixels(rgba, w, h); }

    int vertices = 0;

private:
    eng::RenderBackend& inner_;
};

/// Pictures of round and trimmed things drawn every way the screens draw them, once cut and once as
/// whole quads, over a ground of checks so that a blend that went wrong shows.
class PictureCutGl : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        window_ = platform::openWindow({"test", kWidth, kHeight, false, false}, error);
        ASSERT_NE(window_, nullptr) << error;
        backend_ = platform::GlesBackend::create(error);
        ASSERT_NE(backend_, nullptr) << error;
    }
    void TearDown() override {
        stage_ = nullptr;
        backend_.reset();
        window_.reset();
    }

    void build() {
        auto& b = *backend_;
        stage_ = eng::make<eng::Stage>(float(kWidth), float(kHeight));
        auto ground = upload(b, 64, 64, true, [](int, int) { return 255; });
        stage_->addChild<eng::Image>(ground)->resize(kWidth, kHeight);
        auto disc = upload(b, 128, 128, false, [](int x, int y) { return picture_cut::disc(x, y, 128, 60); });
        auto add = [&](const eng::Ref<eng::Texture>& t, float x, float y) {
            auto image = stage_->addChild<eng::Image>(t);
            image->setPosition(x, y);
            return image;
        };
        add(disc, 3.3f, 2.7f);
        add(disc, 130, 0)->setScale(1.7f);
        add(disc, 10, 140)->setScale(0.3f); // minified, through the mipmaps
        auto turned = add(disc, 120, 150);
        turned->setRotation(0.4f);
        turned->setAlpha(0.6f);
        add(disc, 250, 10)->setColor({255, 120, 40, 255});
        add(disc, 300, 150)->setAdditive(true);
        // Atlas regions: a trimmed frame, one stored turned, a sub-region of a disc.
        auto atlas = upload(b, 256, 128, false, [](int x, int y) {
            return x < 128 ? picture_cut::disc(x, y, 128, 50) : picture_cut::disc(x - 128, y, 128, 62);
        });
        const auto& page = atlas->data();
        add(eng::make<eng::Texture>(page, eng::Rect{8, 8, 112, 112}, 1.f, eng::Rect{-10, -4, 130, 124}), 40, 170);
        add(eng::make<eng::Texture>(page, eng::Rect{128, 0, 128, 128}, 1.f, eng::Rect{}, true), 200, 170)
            ->setScale(0.9f);
        add(eng::Texture::sub(disc, {0, 0, 80, 90}), 330, 230);
        // A round button stretched through its nine slices.
        auto button = upload(b, 96, 96, false, [](int x, int y) {
            const float cx = std::clamp(float(x) + 0.5f, 40.f, 56.f), cy = std::clamp(float(y) + 0.5f, 40.f, 56.f);
            return int(255 * std::clamp(40 - std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy), 0.f, 1.f));
        });
        auto nine = stage_->addChild<eng::NineSlice>(button, eng::Rect{44, 44, 8, 8}, 230, 100);
        nine->setPosition(150, 190);
        // Under a clip cut on the CPU and under a picture mask through the stencil.
        auto round = stage_->addChild<eng::Node>();
        round->setMask(eng::Mask::circle({330, 80}, 45));
        round->addChild<eng::Image>(disc)->setPosition(280, 20);
        auto masked = stage_->addChild<eng::Node>();
        masked->setMask(eng::Mask::picture(disc, 0.3f));
        masked->addChild<eng::Image>(ground)->resize(128, 128);
        masked->setPosition(260, 160);
    }

    std::vector<std::uint8_t> render(bool cutting, int& shapes, int& vertices) {
        Counting counting(*backend_);
        eng::Painter painter(counting);
        painter.setCutting(cutting);
        stage_->renderFrame(painter, kWidth, kHeight, 1);
        shapes = painter.shapes();
        vertices = counting.vertices;
        std::vector<std::uint8_t> out;
        int w = 0, h = 0;
        EXPECT_TRUE(backend_->readPixels(out, w, h));
        return out;
    }

    eng::Context ctx_;
    std::unique_ptr<platform::Window> window_;
    std::unique_ptr<platform::GlesBackend> backend_;
    eng::Ref<eng::Stage> stage_;
};

TEST_F(PictureCutGl, CutPicturesLookAsWholeOnes) {
    build();
    int cutShapes = 0, wholeShapes = 0, cutVertices = 0, wholeVertices = 0;
    const auto whole = render(false, wholeShapes, wholeVertices);
    const auto cut = render(true, cutShapes, cutVertices);
    ASSERT_EQ(whole.size(), cut.size());
    // Where the cut leaves pixels undrawn the whole quad blends alpha 0 and changes nothing; where
    // both draw, the cut's other triangles may interpolate a texture coordinate a rounding apart,
    // which turns a channel by one now and then.
    int differing = 0, off = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        const int d = std::abs(int(whole[i]) - int(cut[i]));
        differing += d > 1;
        off += d == 1;
    }
    EXPECT_EQ(differing, 0);
    EXPECT_LE(off, 12);
    // The scene's pictures were cut, so that agreeing says something: the same shapes, drawn with
    // more vertices.
    EXPECT_EQ(cutShapes, wholeShapes);
    EXPECT_GE(cutVertices, wholeVertices + 4 * 5);
}

} // namespace picture_cut
