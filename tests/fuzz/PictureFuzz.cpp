// The picture loader: the bytes of a PNG or JPEG file from outside through the platform's decoder
// into a texture, with an atlas or bitmap-font XML beside it through the asset store, and every frame
// or character it names drawn. The input: a byte of flags (1: the XML is a bitmap font, 2: the
// picture is named .jpg), the XML's length in two bytes (little end first), the XML, the picture.

#include "FuzzInput.h"

#include "engine/app/Headless.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/Context.h"
#include "engine/display/Image.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextField.h"
#include "platform/Pictures.h"

#include <memory>
#include <string>

namespace {

struct Loader {
    eng::RecordingBackend backend; // outlives the context, whose font library holds font pages
    eng::Context context;
    eng::Headless headless{256, 256, &backend};
    std::unique_ptr<platform::Pictures> pictures = platform::openPictures();
};
std::unique_ptr<Loader> loader;

struct Viewer : eng::Object {};

/// Draws the picture or each frame of its atlas, and a text in its font.
void drawAll(eng::AssetManager& assets, const std::string& name) {
    auto& stage = loader->headless.stage();
    if (auto atlas = assets.getTextureAtlas(name)) {
        atlas->forEach("", [&](const std::string&, const eng::Ref<eng::Texture>& frame) {
            stage.addChild<eng::Image>(frame)->setPosition({-8, 8});
        });
    } else if (auto texture = assets.getTexture(name)) {
        stage.addChild<eng::Image>(texture);
    }
    if (auto font = assets.getBitmapFont(name)) {
        loader->context.instance<eng::FontLibrary>().addBitmapFont(name, font);
        eng::TextFormat format;
        format.font = name;
        stage.addChild<eng::TextField>(format, 120, 0)->setText("0123456789 ABC xyz.,-+ Đồng");
    }
    loader->headless.draw();
    stage.removeChildren();
    loader->context.endTurn();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    loader = std::make_unique<Loader>();
    fuzz::quietLog(loader->context);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const bool font = data[0] & 1, jpeg = data[0] & 2;
    const std::size_t xmlSize = std::min<std::size_t>(data[1] | data[2] << 8, size - 3);
    const std::string xml(reinterpret_cast<const char*>(data) + 3, xmlSize);
    const std::string picture(reinterpret_cast<const char*>(data) + 3 + xmlSize, size - 3 - xmlSize);

    int width = 0, height = 0;
    if (platform::pictureSize(reinterpret_cast<const std::uint8_t*>(picture.data()), picture.size(), width, height))
        fuzz::check(width > 0 && height > 0, "a picture declares a size of nothing");

    eng::AssetServices services;
    services.backend = &loader->headless.backend();
    services.pictures = loader->pictures.get();
    // Smaller caps than the client's keep each run short; the checks are the same.
    services.pictureLimits.maxPixels = 1 << 20;
    services.pictureLimits.maxSide = 2048;
    {
        eng::AssetManager assets(services, 2);
        assets.enqueueBytes("page", jpeg ? "jpg" : "png", picture);
        if (!xml.empty()) assets.enqueueBytes("page", font ? "fnt" : "xml", xml);
        auto viewer = eng::make<Viewer>();
        bool complete = false;
        assets.loadQueue(*viewer, {}, [&] { complete = true; });
        for (int frame = 0; frame < 20 && !complete; ++frame) loader->context.clock().advance(16);
        fuzz::check(complete, "the load never completed");
        drawAll(assets, "page");
    }
    return 0;
}
