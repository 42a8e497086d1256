// The benchmark scene drawn through the engine's ordinary tree: an opaque background picture, 500
// sprites from one atlas, and thirty text fields of which ten change every frame. It presents as
// fast as it can, as the other programs of the comparison do, and draws as the client draws: what
// has not changed since the frame on screen is not drawn again, and a frame of little change is
// shown in place. PEER_WHOLE=1 draws every frame whole and swaps it, as the other programs do.
#include "engine/core/Context.h"
#include "engine/display/Image.h"
#include "engine/display/Painter.h"
#include "engine/display/Stage.h"
#include "engine/text/FontFace.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextField.h"
#include "platform/Window.h"
#include "platform/gl/GlesBackend.h"

#include "scene.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

eng::Ref<eng::Texture> upload(eng::RenderBackend& backend, int w, int h, std::vector<scene::Rgba> pixels, bool opaque) {
    for (auto& p : pixels) {
        p.r = std::uint8_t(p.r * p.a / 255), p.g = std::uint8_t(p.g * p.a / 255), p.b = std::uint8_t(p.b * p.a / 255);
    }
    auto handle = backend.createTexture(w, h, &pixels.front().r, true);
    auto data =
        eng::make<eng::TextureData>(&backend, handle, w, h, opaque, eng::AlphaCells::of(&pixels.front().r, w, h));
    return eng::make<eng::Texture>(data, eng::Rect{0, 0, float(w), float(h)});
}

// The scene's face, which every program of the comparison draws its labels in.
bool useSceneFont(eng::Context& context) {
    std::ifstream in(scene::fontFile, std::ios::binary);
    auto face =
        eng::FontFace::load({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}, scene::fontFile);
    if (!face) return false;
    context.instance<eng::FontLibrary>().setFace(false, std::move(face));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    using namespace scene;
    const Stage stage = parseStage(argc, argv);
    eng::Context context;
    if (stage >= Stage::labels && !useSceneFont(context)) {
        std::fprintf(stderr, "peer-scene: cannot read %s\n", fontFile);
        return 1;
    }
    std::string error;
    platform::WindowOptions options;
    options.title = "ours";
    options.width = width, options.height = height, options.resizable = false;
    auto window = platform::openWindow(options, error);
    auto backend = window ? platform::GlesBackend::create(error) : nullptr;
    if (!backend) {
        std::fprintf(stderr, "peer-scene: %s\n", error.c_str());
        return 1;
    }
    if (!std::getenv("PEER_WHOLE")) {
        backend->setPartialRedraw(true);
        backend->showThrough(window.get());
    }
    auto root = eng::make<eng::Stage>(float(width), float(height));
    eng::Painter painter(*backend);
    if (stage >= Stage::background)
        root->addChild<eng::Image>(upload(*backend, width, height, backgroundPixels(), true));
    std::vector<eng::Ref<eng::Image>> sprites;
    if (stage >= Stage::sprites) {
        auto atlas = upload(*backend, atlasSize, atlasSize, atlasPixels(), false);
        for (int i = 0; i < spriteCount; ++i) {
            eng::Rect tile{float(tileLeft(i)), float(tileTop(i)), spriteSize, spriteSize};
            sprites.push_back(root->addChild<eng::Image>(eng::Texture::sub(atlas, tile)));
        }
    }
    std::vector<eng::Ref<eng::TextField>> labels;
    if (stage >= Stage::labels) {
        eng::TextFormat format;
        format.size = fontPixels;
        for (int i = 0; i < labelCount; ++i) {
            auto label = root->addChild<eng::TextField>(format);
            label->setText(labelText(i, 0));
            label->setPosition(labelPosition(i).x, labelPosition(i).y);
            labels.push_back(label);
        }
    }
    Meter meter;
    std::vector<platform::InputEvent> input;
    do {
        input.clear();
        window->pollEvents(input, 0);
        for (int i = 0; i < int(sprites.size()); ++i)
            sprites[std::size_t(i)]->setPosition(spritePosition(i, meter.frame()).x,
                                                 spritePosition(i, meter.frame()).y);
        for (int i = 0; i < changingLabels && i < int(labels.size()); ++i)
            labels[std::size_t(i)]->setText(labelText(i, meter.frame()));
        root->renderFrame(painter, window->width(), window->height(), 1);
        if (!backend->lastFrameShown()) window->swapBuffers();
    } while (meter.presented());
    return 0;
}
