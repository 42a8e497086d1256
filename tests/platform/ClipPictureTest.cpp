#include "engine/core/Context.h"
#include "engine/display/Image.h"
#include "engine/display/Mask.h"
#include "engine/display/Painter.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "platform/Window.h"
#include "platform/gl/GlesBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <numbers>

namespace clip_picture {

constexpr int kWidth = 320, kHeight = 200;

/// One triangle of three colours, drawn through the painter's meshes.
struct Triangle : eng::Node {
    void draw(eng::Painter& painter, const eng::Matrix& m, float alpha) override {
        static constexpr eng::Point kPoints[3] = {{230, 120}, {310, 150}, {240, 195}};
        static constexpr std::uint16_t kIndices[3] = {0, 1, 2};
        const eng::Color colors[3] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
        painter.drawTriangles(kPoints, colors, kIndices, m, alpha);
    }
    [[nodiscard]] bool hasContent() const override { return true; }
};

/// What the masks of the screens are, drawn once through the stencil and once cut on the CPU into
/// the ordinary batches: a round avatar, a turned rectangle, a circle within a rectangle, a clipped
/// text and a mesh across a clip's edge, all over a picture of sharp checks and smooth ramps, so
/// that a texture coordinate or a colour taken wrongly at a cut shows.
class ClipPicture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        window_ = platform::openWindow({"test", kWidth, kHeight, false, false}, error);
        ASSERT_NE(window_, nullptr) << error;
        backend_ = platform::GlesBackend::create(error);
        ASSERT_NE(backend_, nullptr) << error;
        std::vector<std::uint8_t> rgba(128 * 128 * 4);
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
                std::uint8_t* p = &rgba[(std::size_t(y) * 128 + x) * 4];
                p[0] = std::uint8_t(x * 2), p[1] = std::uint8_t(y * 2), p[2] = (x / 8 + y / 8) % 2 ? 255 : 0;
                p[3] = 255;
            }
        auto page = eng::make<eng::TextureData>(backend_.get(), backend_->createTexture(128, 128, rgba.data(), true),
                                                128, 128, true);
        picture_ = eng::make<eng::Texture>(page, eng::Rect{0, 0, 128, 128});
    }
    void TearDown() override {
        stage_ = nullptr;
        picture_ = nullptr;
        backend_.reset();
        window_.reset();
    }

    void build() {
        stage_ = eng::make<eng::Stage>(float(kWidth), float(kHeight));
        auto avatar = stage_->addChild<eng::Node>();
        avatar->setPosition(4, 4);
        avatar->setMask(eng::Mask::circle({43, 43}, 41));
        avatar->addChild<eng::Image>(picture_)->setPosition(2, 2);
        avatar->childAt(0)->setScale(82.f / 128);

        auto turned = stage_->addChild<eng::Node>();
        turned->setPosition(150, 50);
        turned->setRotation(0.3f);
        turned->setMask(eng::Mask::rectangle({-40, -25, 80, 50}));
        turned->addChild<eng::Image>(picture_)->setPosition(-64, -64);

        auto box = stage_->addChild<eng::Node>();
        box->setMask(eng::Mask::rectangle({0, 110, 110, 90}));
        auto round = box->addChild<eng::Node>();
        round->setMask(eng::Mask::circle({100, 150}, 38));
        round->addChild<eng::Image>(picture_)->setPosition(40, 90);

        auto text = stage_->addChild<eng::TextField>(eng::TextFormat{.size = 22}, 90, 24);
        text->setPosition(220, 10);
        text->setText("Người chơi 7: 1.000.137");
        text->setClip(true);

        auto strip = stage_->addChild<eng::Node>();
        strip->setMask(eng::Mask::rectangle({225, 110, 70, 70}));
        strip->addChild<Triangle>();
    }

    /// Draws the scene and returns its pixels and the draw calls it took.
    std::vector<std::uint8_t> render(bool clipping, int& calls) {
        eng::Painter painter(*backend_);
        painter.setClipping(clipping);
        stage_->renderFrame(painter, kWidth, kHeight, 1);
        calls = painter.drawCalls();
        std::vector<std::uint8_t> pixels;
        int w = 0, h = 0;
        EXPECT_TRUE(backend_->readPixels(pixels, w, h));
        EXPECT_EQ(w, kWidth);
        EXPECT_EQ(h, kHeight);
        return pixels;
    }

    /// Pixels where some channel differs by more than `tolerance`.
    static int differing(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, int tolerance) {
        int n = 0;
        for (std::size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4) {
            bool differs = false;
            for (int c = 0; c < 3; ++c) differs = differs || std::abs(int(a[i + c]) - int(b[i + c])) > tolerance;
            n += differs;
        }
        return n;
    }

    eng::Context ctx_;
    std::unique_ptr<platform::Window> window_;
    std::unique_ptr<platform::GlesBackend> backend_;
    eng::Ref<eng::Texture> picture_;
    eng::Ref<eng::Stage> stage_;
};

TEST_F(ClipPicture, CutShapesLookAsTheStencilDrawsThem) {
    build();
    int stencilCalls = 0, clipCalls = 0, plainCalls = 0;
    const auto stencil = render(false, stencilCalls);
    const auto clipped = render(true, clipCalls);
    // Only pixels on a circle's rim may turn, where its polygon has fewer sides; the rest agree
    // but for the last bit of an interpolated colour.
    EXPECT_LE(differing(stencil, clipped, 3), 40);
    EXPECT_LT(clipCalls * 3, stencilCalls);
    // The masks do hide something, so that agreeing says something.
    for (auto* node : {stage_->childAt(0), stage_->childAt(1), stage_->childAt(2), stage_->childAt(4)})
        node->setMask(nullptr);
    stage_->childAt(2)->childAt(0)->setMask(nullptr);
    static_cast<eng::TextField*>(stage_->childAt(3))->setClip(false);
    const auto plain = render(true, plainCalls);
    EXPECT_GT(differing(plain, clipped, 3), 5000);
}

} // namespace clip_picture
