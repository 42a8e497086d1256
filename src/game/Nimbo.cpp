/*
 * Carries the client from its options to the running game, as a chain of steps that ends in
 * callbacks. The constructor fills the shared `MainData`, puts `Main` and the splash on the stage,
 * attaches the listeners and begins loading. Loading runs in two queues, the splash's pictures and
 * then the rest, after which `loaded` sets the sound and `startGame` turns to the server. The
 * jackpot event finally leads to `callDefaultApp`, which starts `Main` and takes the splash away.
 * Later steps read the platform and scales from `MainData`, so those must be settled first.
 */
#include "game/Nimbo.h"

#include "engine/app/App.h"
#include "engine/assets/XmlDocument.h"
#include "engine/text/FontLibrary.h"
#include "game/AddLoadDestopMobileGetLink.h"
#include "game/Config/ConfigFlatform.h"
#include "game/DeviceServices.h"
#include "game/EmbeddedAssets.h"
#include "game/EmbeddedResources.h"
#include "game/Main.h"
#include "game/PlatformServices.h"
#include "game/Splash.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/device/GoogleInapp.h"
#include "game/controller/device/LoginFbMobile.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/http/ControllHttpServer.h"
#include "game/controller/http/SendLoadConfigServer.h"
#include "game/log/Console.h"
#include "game/model/GameData.h"
#include "game/model/MainData.h"
#include "game/model/Settings.h"
#include "game/model/UserData.h"
#include "game/view/GameAssets.h"
#include "game/view/ScreenSize.h"

#include "platform/Page.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace game {

namespace {

constexpr double kDesignWidth = 1136, kDesignHeight = 640;
// The volume while sound is on. The saved flag `ktPlaySound` reads "0" for on; any other value
// means silence.
constexpr double kSoundOnVolume = 0.7;
// The splash lies above `Main` and stays this long after the start is triggered, covering the
// layers while they are first built.
constexpr eng::Millis kSplashGoneMs = 50;

/// The page's "n" names a game to open after the next login.
const std::map<std::string, std::string, std::less<>> kDeepLinks = {
    {"ba-cay", "bacay2"},   {"tien-len", "tienlen"},          {"phom", "phom"},          {"mau-binh", "maubinh"},
    {"xoc-dia", "xocdia2"}, {"tien-len-solo", "tienlenSolo"}, {"phom-solo", "phomSolo"}, {"slot-hoang-kim", "kimcuong"},
};

// A null root or a missing element both give an empty string, so callers need no checks of their
// own.
std::string elementText(const eng::XmlDocument::Node* root, const char* name) {
    const auto* node = root ? root->first_node(name) : nullptr;
    return node ? std::string(node->value(), node->value_size()) : std::string();
}

// Reads the number at the head of the text: "1.2.3" gives 1.2. If `strtod` consumes nothing, `end`
// stays at the start and the result is 0, as for a missing element.
double elementNumber(const eng::XmlDocument::Node* root, const char* name) {
    const std::string text = elementText(root, name);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return end && end != text.c_str() ? value : 0;
}

bool isPhone(const std::string& flatform) { return flatform == ConfigFlatform::IOS || flatform == ConfigFlatform::AND; }

} // namespace

// `init` runs in the body, when `options_` has taken over the moved options; the parameter must
// not be read after that.
Nimbo::Nimbo(eng::Stage& stage, Options options) : stage_(stage), options_(std::move(options)) { init(); }

int Nimbo::densityFor(float width, float height, float pixelRatio) {
    // A 568 × 320 window at 2 pixels a point gives 0.5 × 2 = 1, which is not above 1, so density 1
    // is enough; 1136 × 640 at the same ratio gives 2 and takes density 2.
    const double pixelsPerUnit = std::max(width / kDesignWidth, height / kDesignHeight) * pixelRatio;
    return pixelsPerUnit > 1 ? 2 : 1;
}

Nimbo::~Nimbo() {
    // The model's sounds and the views' pictures go with the store.
    MainData::getInstall().assets = nullptr;
    // Both callbacks hold a bare pointer to the store. This body runs before `assets_` is
    // destroyed, so clearing them here keeps the views from calling into a store that has gone.
    GameAssets::getInstall().setLookup({});
    GameAssets::getInstall().setLoader({}, {});
}

// The order counts: `decidePlatform` fills in the link that `applyDeepLink` uses up, and
// `listenToWindow` takes the platform as it stands. The splash is added after `Main` so that it
// covers it.
void Nimbo::init() {
    auto& services = PlatformServices::getInstall();
    services.device = options_.device;
    readConfiguration();
    decidePlatform();
    applyDeepLink();
    computeScale(false);
    main_ = stage_.addChild<Main>();
    splash_ = stage_.addChild<Splash>();
    splash_->fit(stage_.stageWidth(), stage_.stageHeight());
    listenToWindow();
    // The first scaling was uncapped; on the web this second pass caps `scaleMin` and tells
    // listeners of the size.
    if (MainData::getInstall().flatform == ConfigFlatform::WEB) stageResized();
    // The event may come more than once; `callDefaultApp` lets only the first one through.
    EventGame::getInstall().addListener(*this, EventGame::GET_JACKPOT_COMPLETE,
                                        [this](const eng::Event&) { callDefaultApp(); });
    // Nothing pushes it yet; a poll already running starts its period again.
    EventGame::getInstall().addListener(*this, EventGame::GET_LIST_GAME_COMPLETE,
                                        [](const eng::Event&) { ControllHttpServer::getInstall().getJackpotData(); });
    loadAssets();
}

void Nimbo::readConfiguration() {
    auto& data = MainData::getInstall();
    eng::XmlDocument config;
    std::string error;
    // A document that does not parse is logged and start-up goes on, with whatever the element
    // readers can still find.
    if (!config.parse(embeddedConfigXml(), error)) Console::log("error: configuration " + error);
    const auto* root = config.root();
    data.gameName = elementText(root, "gameDescription");
    data.partnerId = elementText(root, "partnerId");
    data.currentVersion = elementNumber(root, "currentVersion");
    data.clientVersion = elementNumber(root, "clientVersion");
    data.linkConfig = elementText(root, "linkConfig");
    // Ids and keys that a deployment changes come from the settings, which default to the build's.
    const auto& settings = Settings::getInstall();
    data.FB_APP_ID = settings.fbAppId;
    data.appIdPush = settings.appIdPush;
    data.senderPush = settings.senderPush;
    data.pubkey = settings.pubkey;
    // A non-empty setting overrides the address from the document. If both are empty, `startGame`
    // skips the remote configuration.
    if (!settings.linkConfig.empty()) data.linkConfig = settings.linkConfig;
    data.domain = settings.assetHost;
    ControllLanguage::getInstall().setDataLanguage();
}

void Nimbo::decidePlatform() {
    auto& data = MainData::getInstall();
    const std::string& asked = options_.platform;
    platform::PageBridge* page = options_.page;
    // A phone platform asked for by name wins over a page bridge. Otherwise an available page
    // makes even "desktop" run as web, while "web" without a page takes the same branch but leaves
    // the identifier, token and game name untouched.
    if (isPhone(asked)) {
        data.flatform = asked;
        data.isMobile = true;
        LoginFbMobile::getInstall();
        if (asked == ConfigFlatform::AND) GoogleInapp::getInstall();
    } else if (asked == ConfigFlatform::WEB || (page && page->available())) {
        data.flatform = std::string(ConfigFlatform::WEB);
        data.isMobile = false;
        if (page && page->available()) {
            PlatformServices::getInstall().page = page;
            // The callback is exposed before the page is asked for its domain, so that the answer
            // finds it in place.
            page->expose("setCurrentDomain", [this](const std::string& domain) { setCurrentDomain(domain); });
            page->call("getCurrentDomain");
            const std::string query = page->query();
            data.identifier = platform::queryValue(query, "i");
            data.token = platform::queryValue(query, "t");
            data.linkWebToGame = platform::queryValue(query, "n");
        }
    } else {
        data.flatform = std::string(ConfigFlatform::DESTOP);
        data.isMobile = false;
    }
}

void Nimbo::applyDeepLink() {
    auto& data = MainData::getInstall();
    if (data.linkWebToGame.empty()) return;
    data.currentGameData = GameData{};
    // "ba-cay" makes "bacay2" the screen after login. An unknown name leaves that screen as it
    // was, though the current game has already been reset.
    if (auto it = kDeepLinks.find(data.linkWebToGame); it != kDeepLinks.end()) data.nameScreenAfterLogin = it->second;
    // Emptying the link makes it count once: another call returns at the top.
    data.linkWebToGame.clear();
}

void Nimbo::computeScale(bool capMin) {
    auto& data = MainData::getInstall();
    auto& size = ScreenSize::getInstall();
    size.width = stage_.stageWidth();
    size.height = stage_.stageHeight();
    // A stage of 1704 × 720 gives 1.5 across and 1.125 down, so `scaleMax` is 1.5 and `scaleMin`
    // 1.125, or 1 when capped. The cap never touches `scaleMax`.
    const double scaleX = size.width / kDesignWidth, scaleY = size.height / kDesignHeight;
    data.scaleMax = std::max(scaleX, scaleY);
    data.scaleMin = std::min(scaleX, scaleY);
    if (capMin) data.scaleMin = std::min(data.scaleMin, 1.0);
}

void Nimbo::stageResized() {
    // Scales and splash are brought up to date before the event goes out, so its listeners read
    // the new numbers.
    computeScale(MainData::getInstall().flatform == ConfigFlatform::WEB);
    if (splash_) splash_->fit(stage_.stageWidth(), stage_.stageHeight());
    EventGame::getInstall().PushEvent(EventGame::RESIZE);
}

bool Nimbo::openLinkToStore() {
    const auto& data = MainData::getInstall();
    // The address comes from the remote configuration: only a web page or a store's page opens.
    const std::string& link = data.linkToStore;
    const bool allowed = link.starts_with("https://") || link.starts_with("http://") || link.starts_with("market://") ||
                         link.starts_with("itms-apps://");
    return options_.device && allowed && options_.device->openUrl(link);
}

void Nimbo::setCurrentDomain(const std::string& currentDomain) { MainData::getInstall().currentDomain = currentDomain; }

void Nimbo::listenToWindow() {
    auto& data = MainData::getInstall();
    // Taken once and copied into the listeners below, so the platform must be decided before this
    // runs.
    const bool phone = isPhone(data.flatform);
    if (phone && options_.device) options_.device->keepScreenAwake(true);
    stage_.addListener(*this, eng::events::ACTIVATE, [this, phone](const eng::Event&) {
        auto& model = MainData::getInstall();
        if (phone) {
            if (options_.device) options_.device->setRendering(true);
            // Coming back restores the volume only if the player has sound on; otherwise it stays
            // as it was.
            if (model.ktPlaySound == "0") model.setVolumn(kSoundOnVolume);
            return;
        }
        Console::log("ACTIVATE");
        // Only the web build keeps `ktActive` in step with the window; on the desktop both events
        // are merely logged.
        if (model.flatform == ConfigFlatform::WEB) model.ktActive = true;
    });
    stage_.addListener(*this, eng::events::DEACTIVATE, [this, phone](const eng::Event&) {
        auto& model = MainData::getInstall();
        if (phone) {
            if (options_.device) options_.device->setRendering(false);
            model.setVolumn(0);
            return;
        }
        Console::log("DEACTIVATE");
        if (model.flatform == ConfigFlatform::WEB) model.ktActive = false;
    });
    stage_.addListener(*this, eng::events::RESIZE, [this](const eng::Event&) { stageResized(); });
    // The release is announced before the touch ends, so the layers still know where it began.
    stage_.addListener(*this, eng::events::POINTER_RELEASE,
                       [](const eng::Event&) { MainData::getInstall().setMouseUp(true); });
    stage_.addListener(*this, eng::events::TOUCH, [](const eng::Event& e) {
        // Only the start of a touch counts as a press; its later phases pass through here without
        // effect.
        if (e.touch && e.touch->phase == eng::TouchPhase::Began) MainData::getInstall().setMouseUp(false);
    });
}

void Nimbo::loadAssets() {
    AddLoadDestopMobileGetLink::setInstallFolder(options_.assets.root);
    assets_ = std::make_unique<eng::AssetManager>(options_.assets, float(options_.density));
    auto* store = assets_.get();
    // The lookup is handed a bare store pointer, valid until the destructor withdraws it.
    GameAssets::getInstall().setLookup([store](std::string_view name) { return store->getTexture(name); });
    // A view's atlas comes drawn for the screen's density, as the shared ones do.
    const int density = options_.density;
    GameAssets::getInstall().setLoader(
        [store, density](const std::vector<std::string>& paths, const eng::Owner& owner, std::function<void()> done) {
            // All paths of one request go into a single queue, so `done` stands for the whole set
            // and not for each file.
            for (const auto& path : paths) store->enqueue(EmbeddedAssets::atDensity(path, density));
            store->loadQueue(
                owner, [](float ratio) { Console::debug("load " + std::to_string(int(ratio * 100)) + "%"); },
                std::move(done));
        },
        [store, density](std::string_view name) {
            // The picture may be kept under its plain name, if its path was not changed for the
            // density, or under the one with the suffix, so both are removed. At density 1 the two
            // names are the same.
            store->remove(name);
            store->remove(EmbeddedAssets::nameAtDensity(std::string(name), density));
        });
    // The splash's own pictures first: in the browser the rest takes seconds to come, and the
    // splash would stand bare on black meanwhile.
    EmbeddedAssets::enqueueSplash(*store, options_.assets.root, options_.density);
    // The second queue is filled inside the first one's completion, which keeps the two loads
    // apart and lets the bar's ratio count the second alone.
    store->loadQueue(*this, {}, [this, store] {
        showSplash(0);
        EmbeddedAssets::enqueue(*store, options_.assets.root, options_.density,
                                MainData::getInstall().flatform == ConfigFlatform::WEB);
        store->loadQueue(
            *this,
            [this](float ratio) {
                if (splash_) splash_->setRatio(ratio);
            },
            [this] { loaded(); });
    });
}

void Nimbo::showSplash(double ratio) {
    if (!splash_) return;
    // A splash looks its pictures up by name while it is constructed, and the one from `init` was
    // built before the store had them. Hence it is replaced, not updated; the new one again goes
    // on top of `Main`.
    stage_.removeChild(splash_.get());
    splash_ = stage_.addChild<Splash>();
    splash_->fit(stage_.stageWidth(), stage_.stageHeight());
    splash_->setRatio(ratio);
}

void Nimbo::loaded() {
    auto* store = assets_.get();
    if (auto font = store->getBitmapFont("FontCongTien"))
        eng::Context::current().instance<eng::FontLibrary>().addBitmapFont("FontCongTien", font);
    auto& data = MainData::getInstall();
    data.assets = store;
    // Without a saved choice the model's own default stands. The volume is set after this, so that
    // it follows the saved value: 0.7 for "0", else 0.
    if (auto stored = UserData::load(UserData::SOUND)) data.ktPlaySound = *stored;
    data.setVolumn(data.ktPlaySound == "0" ? kSoundOnVolume : 0);
    if (splash_) splash_->setRatio(1);
    startGame();
}

void Nimbo::startGame() {
    auto& data = MainData::getInstall();
    // With a configuration address, this asks for the configuration alone and returns; the
    // defaults and the direct jackpot request serve only a build without one.
    if (!data.linkConfig.empty()) return ControllHttpServer::getInstall().getConfigServer();
    SendLoadConfigServer::setDefaulApp();
    ControllHttpServer::getInstall().getJackpotData();
}

void Nimbo::callDefaultApp() {
    if (main_->started()) return;
    eng::Context::current().clock().after(*this, kSplashGoneMs, [this] {
        if (!splash_) return;
        // The splash leaves the stage and this reference to it is dropped before the store
        // releases its pictures.
        stage_.removeChild(splash_.get());
        splash_.reset();
        EmbeddedAssets::releaseSplash(*assets_);
    });
    main_->start();
}

} // namespace game
