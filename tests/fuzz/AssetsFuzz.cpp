// The readers of the asset files that come from outside, without the picture decoder before them:
// the input's first byte picks the reader (0: an atlas XML, 1: a bitmap font, 2: a particle
// description, 3: any XML through the tolerant reader, 4: an atlas or font XML through the asset
// store, beside the pictures it may name), and the rest is the file. What each reads is then used
// as the client uses it: every atlas frame drawn over a page with transparent parts, a text set in
// the font over its pages, the particles played and drawn.

#include "FuzzInput.h"

#include "engine/app/Headless.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/TextureAtlas.h"
#include "engine/assets/XmlDocument.h"
#include "engine/core/Context.h"
#include "engine/display/Image.h"
#include "engine/display/ParticleSystem.h"
#include "engine/render/RecordingBackend.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextField.h"

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kPage = 64;

/// Every picture is the same small one, half clear, whatever its bytes.
struct SamePicture : platform::Pictures {
    void decode(std::string, const platform::PictureLimits&, Done done) override {
        platform::Picture p;
        p.width = p.height = 16;
        p.rgba.assign(16 * 16 * 4, 255);
        for (std::size_t i = 3; i < p.rgba.size() / 2; i += 4) p.rgba[i] = 0;
        done(p, "");
    }
};

struct Viewer : eng::Object {};

struct Reader {
    eng::RecordingBackend backend; // outlives the context, whose font library holds font pages
    eng::Context context;
    eng::Headless headless{256, 256, &backend};
    eng::Ref<eng::TextureData> page;
    SamePicture pictures;

    Reader() {
        // A page whose left half is clear, so that frames over it find their shapes in its cells.
        std::vector<std::uint8_t> rgba(std::size_t(kPage) * kPage * 4, 255);
        for (int y = 0; y < kPage; ++y)
            for (int x = 0; x < kPage / 2; ++x) rgba[(std::size_t(y) * kPage + std::size_t(x)) * 4 + 3] = 0;
        page = eng::make<eng::TextureData>(&backend, backend.createTexture(kPage, kPage, rgba.data(), true), kPage,
                                           kPage, false, eng::AlphaCells::of(rgba.data(), kPage, kPage));
    }
};
std::unique_ptr<Reader> reader;

void atlas(std::string_view xml) {
    eng::AtlasDescription description;
    std::string error;
    if (!eng::parseTextureAtlas(xml, description, error)) return;
    auto atlas = eng::make<eng::TextureAtlas>(reader->page, description, description.scale);
    auto& stage = reader->headless.stage();
    const eng::Rect bounds{0, 0, kPage, kPage};
    atlas->forEach("", [&](const std::string&, const eng::Ref<eng::Texture>& frame) {
        fuzz::check(frame->region().isEmpty() || bounds.intersected(frame->region()) == frame->region(),
                    "an atlas frame reaches outside its page");
        (void)frame->hull();
        stage.addChild<eng::Image>(frame)->setPosition({-8, 8});
        stage.addChild<eng::Image>(eng::Texture::sub(frame, {1, 1, 2, 2}));
    });
}

void font(std::string_view xml) {
    auto font = eng::BitmapFont::fromXml(xml);
    if (!font) return;
    const auto page = eng::make<eng::Texture>(reader->page, eng::Rect{0, 0, kPage, kPage});
    for (std::size_t i = 0; i < font->pageFiles().size() && i < 4; ++i) font->setPage(int(i), page);
    reader->context.instance<eng::FontLibrary>().addBitmapFont("fuzz", font);
    eng::TextFormat format;
    format.font = "fuzz";
    auto& stage = reader->headless.stage();
    stage.addChild<eng::TextField>(format, 120, 0)->setText("0123456789 ABC xyz.,-+ Đồng\nsố");
    format.size = 13;
    stage.addChild<eng::TextField>(format, 0, 0)->setText("1.000.000 VIZ");
}

void particles(std::string_view xml) {
    eng::ParticleConfig config;
    std::string error;
    if (!eng::ParticleConfig::fromPex(xml, config, error)) return;
    auto texture = eng::make<eng::Texture>(reader->page, eng::Rect{0, 0, 8, 8});
    auto system = reader->headless.stage().addChild<eng::ParticleSystem>(config, texture);
    system->start();
    for (int step = 0; step < 4; ++step) {
        reader->headless.advance(250);
        fuzz::check(system->numParticles() <= config.maxParticles, "more particles than the description allows");
        reader->headless.draw();
    }
}

void store(std::string_view xml) {
    eng::AssetServices services;
    services.backend = &reader->headless.backend();
    services.pictures = &reader->pictures;
    eng::AssetManager assets(services, 2);
    // The pictures that the seeds' atlases and fonts name, and one named as the file is.
    for (const char* name : {"file", "a", "AddMoney", "DragonTiger@2x", "FontCongTien"})
        assets.enqueueBytes(name, "png", "picture");
    const bool font = xml.find("<font") < xml.find("<TextureAtlas");
    assets.enqueueBytes("file", font ? "fnt" : "xml", std::string(xml));
    auto viewer = eng::make<Viewer>();
    bool complete = false;
    assets.loadQueue(*viewer, {}, [&] { complete = true; });
    for (int frame = 0; frame < 20 && !complete; ++frame) reader->context.clock().advance(16);
    fuzz::check(complete, "the load never completed");
    auto& stage = reader->headless.stage();
    for (const auto& texture : assets.getTextures("")) stage.addChild<eng::Image>(texture);
    if (auto bitmap = assets.getBitmapFont("file")) {
        reader->context.instance<eng::FontLibrary>().addBitmapFont("stored", bitmap);
        eng::TextFormat format;
        format.font = "stored";
        stage.addChild<eng::TextField>(format, 120, 0)->setText("0123456789 ABC xyz.,-+ Đồng");
    }
    reader->headless.draw();
    stage.removeChildren();
}

void anyXml(std::string_view xml) {
    eng::XmlDocument doc;
    std::string error;
    if (!doc.parse(xml, error)) return;
    for (const auto* node = doc.root(); node; node = node->next_sibling())
        for (const auto* a = node->first_attribute(); a; a = a->next_attribute()) {
            (void)eng::XmlDocument::number(node, a->name());
            (void)eng::XmlDocument::flag(node, a->name());
            (void)eng::XmlDocument::text(node, a->name());
        }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    reader = std::make_unique<Reader>();
    fuzz::quietLog(reader->context);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::string_view file(reinterpret_cast<const char*>(data) + 1, size - 1);
    constexpr void (*kReaders[])(std::string_view) = {atlas, font, particles, anyXml, store};
    kReaders[data[0] % std::size(kReaders)](file);
    reader->headless.draw();
    reader->headless.stage().removeChildren();
    reader->context.endTurn();
    return 0;
}
