/*
 * Drives the Nimbo root, the splash and the asset naming on a headless stage, with an asset root
 * that does not exist. The Nimbo tests build a ClientFixture first, then any Page or Device, and
 * the Nimbo last, so that what its options point to is destroyed after it. From there a test
 * resizes the stage, dispatches an activation event or pumps time, and reads the outcome from
 * MainData, the log or the fakes' records. The Splash and EmbeddedAssets tests need no Nimbo and
 * call those types directly.
 */
#include "game/ClientFixture.h"

#include "game/DeviceServices.h"
#include "game/EmbeddedAssets.h"
#include "game/Nimbo.h"
#include "game/Splash.h"
#include "game/controller/event/EventGame.h"
#include "game/model/MainData.h"
#include "game/model/UserData.h"
#include "game/view/GameAssets.h"
#include "game/view/ScreenSize.h"

#include "engine/app/App.h"
#include "engine/ui/Label.h"
#include "platform/Page.h"

#include <gtest/gtest.h>

#include <algorithm>

using game::MainData;
using game::Nimbo;

namespace {

/// A hosting page with a query and a record of the calls made to it.
class Page final : public platform::PageBridge {
public:
    explicit Page(std::string query) : query_(std::move(query)) {}
    [[nodiscard]] bool available() const override { return true; }
    bool call(const std::string& name, const std::vector<std::string>&) override {
        calls.push_back(name);
        return true;
    }
    // Keeps the function the client offers, so that a test can call it as the page would; a second
    // offer under the same name replaces the first.
    void expose(const std::string& name, std::function<void(const std::string&)> fn) override {
        exposed[name] = std::move(fn);
    }
    [[nodiscard]] std::string query() const override { return query_; }
    [[nodiscard]] std::optional<std::string> setting(const std::string&) const override { return {}; }
    void poll() override {}
    std::vector<std::string> calls;
    std::map<std::string, std::function<void(const std::string&)>> exposed;

private:
    std::string query_;
};

// Passing a page makes the client run as web even though platform says desktop. The options hold
// plain pointers into client and page, so both must outlive them.
Nimbo::Options options(test::ClientFixture& client, std::string platform = "desktop",
                       platform::PageBridge* page = nullptr) {
    Nimbo::Options o;
    o.platform = std::move(platform);
    o.assets.backend = &client.headless.backend();
    o.assets.http = &client.http;
    o.assets.root = "/nonexistent";
    o.page = page;
    return o;
}

} // namespace

// The ratios are taken against 1136x640. At 568x640 they are 0.5 and 1, so scaleMax is 1 and
// scaleMin 0.5. At 2272x1280 both are 2, and there the web holds scaleMin at 1 while the desktop
// lets it reach 2.
TEST(Nimbo, ScalesByTheLargerAndSmallerRatioAndCapsTheWebsSmallerOne) {
    struct Case {
        const char* platform;
        float width, height;
        double scaleMax, scaleMin;
    };
    for (const Case& c :
         {Case{"web", 2272, 1280, 2, 1}, Case{"desktop", 2272, 1280, 2, 2}, Case{"desktop", 1136, 1280, 2, 1},
          Case{"desktop", 568, 640, 1, 0.5}, Case{"web", 568, 640, 1, 0.5}}) {
        test::ClientFixture client;
        Page page("");
        const bool web = std::string(c.platform) == "web"; // a hosting page makes the web build
        Nimbo nimbo(client.headless.stage(), options(client, "desktop", web ? &page : nullptr));
        // The stage starts at 1136x640, so the scales expected here show that a resize after
        // construction is followed.
        client.headless.stage().setStageSize(c.width, c.height);
        const auto& data = MainData::getInstall();
        EXPECT_DOUBLE_EQ(data.scaleMax, c.scaleMax) << c.platform << " " << c.width << "x" << c.height;
        EXPECT_DOUBLE_EQ(data.scaleMin, c.scaleMin) << c.platform << " " << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(game::ScreenSize::getInstall().width, c.width);
    }
}

TEST(Nimbo, LoadsPicturesAtTheDensityThatTheWindowDrawsThemAt) {
    struct Case {
        float width, height, pixelRatio;
        int density;
    };
    // The larger side ratio times the pixel ratio decides. 1920x1080 gives about 1.69 and needs
    // density 2; 568x320 at pixel ratio 2 gives 0.5 * 2 = 1; 1136x1280 has ratios 1 and 2, and the
    // 2 wins.
    for (const Case& c : {Case{1136, 640, 1, 1}, Case{568, 320, 2, 1}, Case{1136, 640, 2, 2}, Case{1920, 1080, 1, 2},
                          Case{1136, 1280, 1, 2}})
        EXPECT_EQ(Nimbo::densityFor(c.width, c.height, c.pixelRatio), c.density)
            << c.width << "x" << c.height << " at " << c.pixelRatio;

    // A view's own atlas comes at the store's density too.
    test::ClientFixture client;
    auto o = options(client);
    o.density = 2;
    Nimbo nimbo(client.headless.stage(), o);
    eng::Owner view;
    bool done = false;
    // The file does not exist, yet the callback must still run, or a view would wait for ever. The
    // log shows the name that was tried, with the density suffix added to the plain path given
    // here.
    game::GameAssets::getInstall().load({"/nonexistent/assets/spritesheet/Test.png"}, view, [&] { done = true; });
    client.pump(100);
    EXPECT_TRUE(done);
    EXPECT_TRUE(client.logged("spritesheet/Test@2x.png"));
}

TEST(Nimbo, ReadsThePagesDeepLink) {
    struct Case {
        const char* query;
        const char* after; // nameScreenAfterLogin
        bool emptyGame;    // currentGameData became an empty entry
    };
    // With n present currentGameData becomes an empty entry, even for poker, which leaves the
    // screen name empty. Without n, as in ?i=7, the optional stays unset.
    for (const Case& c : {Case{"?i=7&t=abc&n=phom-solo", "phomSolo", true}, Case{"?n=poker", "", true},
                          Case{"?i=7", "", false}, Case{"", "", false}}) {
        test::ClientFixture client;
        Page page(c.query);
        Nimbo nimbo(client.headless.stage(), options(client, "desktop", &page));
        const auto& data = MainData::getInstall();
        EXPECT_EQ(data.flatform, "web");
        EXPECT_EQ(data.nameScreenAfterLogin, c.after) << c.query;
        EXPECT_EQ(data.currentGameData.has_value(), c.emptyGame) << c.query;
        EXPECT_TRUE(data.linkWebToGame.empty());
        // Construction makes this one call to the page; the domain itself arrives later, through
        // the exposed setCurrentDomain.
        EXPECT_EQ(page.calls, std::vector<std::string>{"getCurrentDomain"});
        page.exposed["setCurrentDomain"]("example.test");
        EXPECT_EQ(data.currentDomain, "example.test");
    }
}

TEST(Nimbo, StartsOnTheFirstGoodJackpotListAndOnlyOnce) {
    test::ClientFixture client;
    client.server.refuseNext("/get_jackpot_data", "down");
    game::UserData::save(game::UserData::SOUND, "1");
    Nimbo nimbo(client.headless.stage(), options(client));
    // The refused first request leaves the splash up and the root not started, while the stored
    // sound setting has already been read.
    client.pump(2000);
    EXPECT_TRUE(nimbo.splashShown());
    EXPECT_FALSE(nimbo.root().started());
    EXPECT_EQ(MainData::getInstall().ktPlaySound, "1");
    EXPECT_EQ(MainData::getInstall().flatform, "desktop");
    client.pump(8500); // the poll asks again 10 s after the first request
    EXPECT_TRUE(nimbo.root().started());
    client.pump(100);
    EXPECT_FALSE(nimbo.splashShown());
    // Taken after the start, so that a later poll answer that ran the start again would show as
    // extra children.
    const int layers = nimbo.root().numChildren();
    client.pump(20000); // later answers start nothing again
    EXPECT_EQ(nimbo.root().numChildren(), layers);
    EXPECT_EQ(layers, 6);

    // The game list's completion asks for the jackpots at once, and the poll goes on from there.
    auto jackpotAsks = [&] {
        return std::count_if(client.http.asked().begin(), client.http.asked().end(),
                             [](const std::string& a) { return a.find("get_jackpot_data") != std::string::npos; });
    };
    const auto before = jackpotAsks();
    game::EventGame::getInstall().PushEvent(game::EventGame::GET_LIST_GAME_COMPLETE);
    client.pump(50);
    EXPECT_EQ(jackpotAsks(), before + 1);
    // One more request in 10 s means that the event restarted the poll; an old timer still running
    // beside it would add another.
    client.pump(10000);
    EXPECT_EQ(jackpotAsks(), before + 2);
}

TEST(Nimbo, ActivationStopsAPhonesDrawingAndSoundButOnlyMarksTheWebAndLogsTheDesktop) {
    /// A phone's services, recording what the client asks of them.
    struct Device final : game::DeviceServices {
        void keepScreenAwake(bool on) override { awake = on; }
        void setRendering(bool on) override { rendering.push_back(on); }
        bool openUrl(const std::string&) override { return false; }
        bool awake = false;
        std::vector<bool> rendering;
    };
    struct Case {
        const char* platform;
        const char* sound; // stored, or nullptr
        double activeVolume, inactiveVolume;
        bool phone;
    };
    // A stored "1" mutes, so the first case has volume 0 throughout, while "0" or no setting gives
    // 0.7. Deactivation silences a phone but leaves the web and desktop volume alone. ktActive
    // turns false on the web alone, and the log line is expected on the web as well as on the
    // desktop.
    for (const Case& c : {Case{"and", "1", 0, 0, true}, Case{"ios", nullptr, 0.7, 0, true},
                          Case{"web", "0", 0.7, 0.7, false}, Case{"desktop", "0", 0.7, 0.7, false}}) {
        test::ClientFixture client;
        if (c.sound) game::UserData::save(game::UserData::SOUND, c.sound);
        Device device;
        Page page("");
        const bool web = std::string(c.platform) == "web";
        auto o = options(client, web ? "desktop" : c.platform, web ? &page : nullptr);
        // Set on each platform, so that an empty rendering list proves the web and desktop leave
        // the device alone.
        o.device = &device;
        Nimbo nimbo(client.headless.stage(), o);
        client.pump(100); // the sound setting is read once the start-up files are in
        auto& data = MainData::getInstall();
        data.ktActive = true;
        client.headless.stage().dispatch(eng::events::DEACTIVATE);
        EXPECT_DOUBLE_EQ(data.volumn(), c.inactiveVolume) << c.platform;
        EXPECT_EQ(data.ktActive, !web) << c.platform;
        client.headless.stage().dispatch(eng::events::ACTIVATE);
        EXPECT_DOUBLE_EQ(data.volumn(), c.activeVolume) << c.platform;
        EXPECT_TRUE(data.ktActive) << c.platform;
        EXPECT_EQ(device.awake, c.phone) << c.platform;
        // Start-up must not touch drawing: a phone records just the false of the deactivation,
        // then the true of the activation.
        const std::vector<bool> drawing = c.phone ? std::vector<bool>{false, true} : std::vector<bool>{};
        EXPECT_EQ(device.rendering, drawing) << c.platform;
        EXPECT_EQ(client.logged("DEACTIVATE"), !c.phone) << c.platform;
    }
}

TEST(Splash, ShowsTheShareLoadedCutToAWholeNumber) {
    eng::Context context;
    auto splash = eng::make<game::Splash>();
    // Returns the text of the last TextField met in the tree, so another field placed after the
    // percentage would break the check. The walker is a std::function because it has to call
    // itself.
    auto text = [&] {
        std::string shown;
        std::function<void(eng::Node&)> look = [&](eng::Node& n) {
            if (auto* field = dynamic_cast<eng::TextField*>(&n)) shown = field->text();
            for (const auto& c : n.children()) look(*c);
        };
        look(*splash);
        return shown;
    };
    // 0.999 is 99.9 percent and is cut to 99, not rounded, so 100% appears only when loading is
    // complete.
    for (auto [ratio, shown] : {std::pair{0.0, "Loading 0%"}, {0.999, "Loading 99%"}, {1.0, "Loading 100%"}}) {
        splash->setRatio(ratio);
        EXPECT_EQ(text(), shown);
    }
}

TEST(EmbeddedAssets, AViewsAtlasComesAtTheScreensDensity) {
    using game::EmbeddedAssets;
    struct Case {
        const char* path;
        int density;
        const char* expected;
    };
    // The suffix goes before the extension; density 1 and the sound file change nothing. In the
    // last path the only dot belongs to the folder nimbo.d and must not be taken for the start of
    // an extension.
    for (const Case& c :
         {Case{"http://h:1/assets/spritesheet/SlotVuVaDar.png", 2, "http://h:1/assets/spritesheet/SlotVuVaDar@2x.png"},
          Case{"/opt/nimbo/assets/spritesheet/PlayingTable.xml", 2,
               "/opt/nimbo/assets/spritesheet/PlayingTable@2x.xml"},
          Case{"/opt/nimbo/assets/spritesheet/PlayingTable.png", 1, "/opt/nimbo/assets/spritesheet/PlayingTable.png"},
          Case{"/opt/nimbo/assets/sound/win.mp3", 2, "/opt/nimbo/assets/sound/win.mp3"},
          Case{"/opt/nimbo.d/assets/spritesheet/Bare", 2, "/opt/nimbo.d/assets/spritesheet/Bare"}})
        EXPECT_EQ(EmbeddedAssets::atDensity(c.path, c.density), c.expected) << c.path;
    EXPECT_EQ(EmbeddedAssets::nameAtDensity("PlayingTable", 2), "PlayingTable@2x");
}

TEST(EmbeddedAssets, TheSplashsPicturesGoWithItAndTheRestStays) {
    eng::Context context;
    eng::AssetManager store({});
    for (const char* name : {"LoadingTest", "loadingBar", "spaceBar", "BGHome"}) store.enqueueBytes(name, "bin", "x");
    eng::Owner owner;
    bool loaded = false;
    store.loadQueue(owner, {}, [&] { loaded = true; });
    // Loading completes as the clock moves. The limit of 10 steps lets a queue that never finishes
    // fail the assertion instead of hanging the test.
    for (int i = 0; i < 10 && !loaded; ++i) context.clock().advance(16);
    ASSERT_TRUE(loaded);
    game::EmbeddedAssets::releaseSplash(store);
    for (const char* name : {"LoadingTest", "loadingBar", "spaceBar"}) EXPECT_FALSE(store.getByteArray(name)) << name;
    EXPECT_TRUE(store.getByteArray("BGHome"));
}
