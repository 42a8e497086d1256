/*
 * Checks that textures outlive a lost graphics context when drawing goes through RestoringBackend.
 * Contexts hands it a factory that makes recording back ends and remembers each one, so a test can
 * look behind the wrapper at what reached the current context. Callers hold the wrapper's handles,
 * while the recorder sees those of its own context.
 */
#include "platform/web/RestoringBackend.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

/// A back end that keeps each texture's pixels and the textures that draws used, standing for a
/// GL context; every one made gets handles of its own, as a new context would.
struct PixelBackend final : eng::RenderBackend {
    explicit PixelBackend(eng::TextureHandle first) : next(first) {}
    // Takes the texture as square: the height is ignored and w * w * 4 bytes are read from rgba.
    eng::TextureHandle createTexture(int w, int, const std::uint8_t* rgba, bool) override {
        pixels[next].assign(rgba, rgba + std::size_t(w) * 4 * std::size_t(w));
        widths[next] = w;
        return next++;
    }
    // Copies byte by byte into rows as wide as the whole texture, while the source rows are only w
    // pixels wide.
    void updateTexture(eng::TextureHandle t, int x, int y, int w, int h, const std::uint8_t* rgba) override {
        for (int row = 0; row < h; ++row)
            for (int i = 0; i < w * 4; ++i)
                pixels[t][std::size_t(((y + row) * widths[t] + x) * 4 + i)] = rgba[row * w * 4 + i];
    }
    void releaseTexture(eng::TextureHandle t) override { pixels.erase(t); }
    void beginFrame(int, int, eng::Color) override {}
    void drawTriangles(const eng::Vertex*, int, const std::uint16_t*, int, eng::TextureHandle t, eng::Blend) override {
        drawn.push_back(t);
    }
    void setScissor(const eng::Rect*) override {}
    void setStencil(eng::StencilMode, int) override {}
    void endFrame() override {}
    bool readPixels(std::vector<std::uint8_t>&, int&, int&) override { return false; }

    eng::TextureHandle next;
    std::map<eng::TextureHandle, std::vector<std::uint8_t>> pixels;
    std::map<eng::TextureHandle, int> widths;
    std::vector<eng::TextureHandle> drawn;
};

// The list is declared before the back end because the factory uses it, and members are built in
// that order. The factory captures this, so the object must stay where it was built. The list only
// borrows its pointers; ownership goes out with the returned pointer.
struct Contexts {
    std::vector<PixelBackend*> made;
    std::unique_ptr<platform::RestoringBackend> backend = platform::RestoringBackend::create([this] {
        // The first context counts its handles from 100 and the second from 200, so a handle
        // carried over from the old context would not match a texture in the new one.
        auto b = std::make_unique<PixelBackend>(eng::TextureHandle(100 * (made.size() + 1)));
        made.push_back(b.get());
        return b;
    });
    void draw(eng::TextureHandle texture) {
        backend->beginFrame(4, 4, {});
        backend->drawTriangles(nullptr, 0, nullptr, 0, texture, eng::Blend::Normal);
        backend->endFrame();
    }
};

std::vector<std::uint8_t> square(std::uint8_t value) { return std::vector<std::uint8_t>(2 * 2 * 4, value); }

TEST(RestoringBackend, ARestoredContextGetsEveryLiveTextureAsItWasLast) {
    Contexts c;
    auto kept = c.backend->createTexture(2, 2, square(1).data(), true);
    auto dropped = c.backend->createTexture(2, 2, square(2).data(), true);
    const std::vector<std::uint8_t> corner(4, 9);
    c.backend->updateTexture(kept, 1, 1, 1, 1, corner.data());
    c.backend->releaseTexture(dropped);

    c.backend->lose();
    c.draw(kept); // nothing to draw on while the context is gone, and nothing kept for later
    auto madeWhileLost = c.backend->createTexture(2, 2, square(3).data(), false);

    ASSERT_TRUE(c.backend->restore());
    ASSERT_EQ(c.made.size(), 2U);
    PixelBackend& fresh = *c.made[1];
    // Checked before any draw: restoring itself uploads the kept texture and the one made during
    // the loss.
    ASSERT_EQ(fresh.pixels.size(), 2U); // the released one stays gone
    std::vector<std::uint8_t> expected = square(1);
    // The update hit pixel (1, 1) of a texture two pixels wide, which starts at byte (1 * 2 + 1) *
    // 4 = 12 and is the last of the four.
    std::fill(expected.begin() + 12, expected.end(), 9);

    c.draw(kept);
    c.draw(madeWhileLost);
    c.draw(0);
    // Three draws since the restore, so the one issued during the loss was not replayed.
    ASSERT_EQ(fresh.drawn.size(), 3U);
    // Pixels are looked up by the handle the new context was drawn with, which proves the wrapper
    // mapped the caller's old handle to the right new texture.
    EXPECT_EQ(fresh.pixels[fresh.drawn[0]], expected);
    EXPECT_EQ(fresh.pixels[fresh.drawn[1]], square(3));
    EXPECT_EQ(fresh.drawn[2], 0U); // plain colour stays plain colour
}

TEST(RestoringBackend, APictureThatNeverReachedTheGpuIsLeftOutNotFilled) {
    Contexts c;
    // No texture was created under this handle. Handle 0 means plain colour and is drawn, but an
    // unknown one must drop the whole draw.
    c.draw(12345);
    EXPECT_TRUE(c.made[0]->drawn.empty());
}

} // namespace
