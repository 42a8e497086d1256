#pragma once

#include "engine/assets/AssetManager.h"
#include "engine/core/Owner.h"
#include "engine/display/Stage.h"

#include <memory>
#include <string>

namespace platform {
class PageBridge;
}

namespace game {

class DeviceServices;
class Main;
class Splash;

/// The application object: it reads the build's configuration and the text table, decides the
/// platform and the two scale factors, shows the splash while the shared assets load, and starts
/// the client on the first jackpot list of the HTTP API, waiting for it as long as it takes. For
/// as long as the client runs it turns resizes into "resize_screen", activation into drawing and
/// volume changes, and presses into "mouse_down_stage" and "mouse_up_stage".
class Nimbo final : public eng::Owner {
public:
    struct Options {
        /// "desktop", or "and", "ios" or "web" to run that branch (a page bridge makes "web").
        std::string platform = "desktop";
        /// The services the asset store loads with; `root` is the install folder.
        eng::AssetServices assets;
        /// Pixels per design unit of the pictures to load (1 or 2).
        int density = 2;
        platform::PageBridge* page = nullptr;
        DeviceServices* device = nullptr;
    };

    Nimbo(eng::Stage& stage, Options options);
    ~Nimbo() override;

    /// The density of pictures for a window of `width` × `height` points and `pixelRatio` pixels a
    /// point: 2 where the larger scale to the design size draws pictures larger than they are drawn
    /// at 1, else 1, which a window of the design size shows pixel for pixel.
    [[nodiscard]] static int densityFor(float width, float height, float pixelRatio);

    /// Recomputes size and scales for the stage's size and pushes "resize_screen".
    void stageResized();
    /// Opens the store page of the newest build in the device's browser.
    bool openLinkToStore();
    /// The page's callback (web build): stores the page's domain, which nothing reads.
    void setCurrentDomain(const std::string& currentDomain);

    [[nodiscard]] Main& root() const { return *main_; }
    [[nodiscard]] eng::AssetManager& assets() const { return *assets_; }
    [[nodiscard]] bool splashShown() const { return splash_ != nullptr; }

private:
    void init();
    void readConfiguration();
    void decidePlatform();
    void applyDeepLink();
    void computeScale(bool capMin);
    void listenToWindow();
    void loadAssets();
    /// Builds the splash again, at `ratio`, once the store has its pictures.
    void showSplash(double ratio);
    void loaded();
    void startGame();
    void callDefaultApp();

    eng::Stage& stage_;
    Options options_;
    std::unique_ptr<eng::AssetManager> assets_;
    eng::Ref<Main> main_;
    eng::Ref<Splash> splash_;
};

} // namespace game
