#include "Tour.h"

#include "game/Config/ConfigGameCode.h"
#include "game/Config/ConfigNameScreen.h"
#include "game/PlatformServices.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/getDataServer/GetCurrentRoom.h"
#include "game/controller/server/sendDataServer/LobbyRequests.h"
#include "game/model/MainData.h"
#include "game/view/BaseControllScreen.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllMiniGame.h"
#include "game/view/ControllScreen.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/GameAssets.h"
#include "game/view/lobby/ButtonTable.h"
#include "game/view/lobby/LobbyCore.h"
#include "game/view/lobby/ScreenLobby.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace tour {

namespace {
constexpr eng::Millis kFrameMs = 16;
constexpr eng::Millis kMinute = 60000;
} // namespace

// The list is built on first use, so a RegisterStop in another file can add to it during static
// initialisation, whichever file is initialised first.
std::vector<Stop>& stops() {
    static std::vector<Stop> all;
    return all;
}

std::string Fault::describe() const {
    switch (kind) {
    case Kind::None:
        return "no fault";
    case Kind::CutLink:
        return "link cut after step " + std::to_string(afterStep);
    case Kind::CloseViews:
        return "views closed after step " + std::to_string(afterStep);
    case Kind::DamageMessage:
        return "message " + std::to_string(message) + " member " + std::to_string(member) + " " + damageName(damage);
    }
    return {};
}

Tour::Tour(const Machine& machine, std::string stop, Fault fault)
    : machine_(machine), stop_(std::move(stop)), fault_(fault) {
    if (!machine_.app) {
        context_ = std::make_unique<eng::Context>();
        headless_ = std::make_unique<eng::Headless>(machine_.width, machine_.height, machine_.backend);
    }
    auto& context = eng::Context::current();
    context.logger().setSink([this](std::string_view line) {
        if (line.find("error:") != std::string_view::npos) errors_.emplace_back(line);
        if (logWatcher_) logWatcher_(line);
        if (machine_.app) std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
    });
    standin::Options serverOptions;
    serverOptions.shopPictures = machine_.assetRoot + "/assets/shopitem";
    server_ = std::make_unique<standin::Standin>(context.clock(), serverOptions);
    socket_ = std::make_unique<standin::LocalWebSocket>(*server_);
    damaging_ = std::make_unique<DamagingSocket>(*socket_);
    // Only a DamageMessage fault aims the wrapper; for the other kinds it stays in the path
    // without a target.
    if (fault_.kind == Fault::Kind::DamageMessage) damaging_->aim(fault_.message, fault_.damage, fault_.member);
    http_ = std::make_unique<standin::LocalHttp>(*server_);
    auto& services = game::PlatformServices::getInstall();
    services.http = http_.get();
    services.webSocket = damaging_.get();
}

Tour::~Tour() {
    // The client's instances still cancel their requests as they go, so its context goes while
    // the stand-in's sockets are there; the link is closed first, so that they owe it nothing.
    nimbo_.reset();
    damaging_->close();
    // As the first member declared, context_ would by default be destroyed last, after the
    // sockets, so it is reset by hand here. It is empty when the tour plays in a window.
    if (context_) {
        context_->endTurn();
        context_.reset();
    }
}

void Tour::start(bool apiUp, const std::string& platform) {
    // The refusal must be queued before the client is built below, so that it is in place for the
    // client's first request.
    if (!apiUp) server_->refuseNext("/get_jackpot_data", "down");
    game::Nimbo::Options options;
    options.platform = platform;
    if (platform == "and") {
        billing_ = std::make_unique<game::LocalBilling>();
        game::PlatformServices::getInstall().billing = billing_.get();
    }
    options.assets.backend = machine_.backend;
    options.assets.pictures = machine_.pictures;
    options.assets.audio = machine_.audio;
    options.assets.http = http_.get();
    options.assets.root = machine_.assetRoot;
    options.density = machine_.density;
    nimbo_ = std::make_unique<game::Nimbo>(stage(), options);
    // A view that asks for a picture the art lacks fails the stop.
    auto& assets = game::GameAssets::getInstall();
    // The earlier lookup is kept by value inside the new one, which passes every name on to it and
    // only adds the check. A miss while assets are still loading is not counted.
    auto lookup = assets.lookup();
    assets.setLookup([this, lookup](std::string_view name) {
        auto texture = lookup(name);
        if (!texture && nimbo_ && !nimbo_->assets().isLoading())
            errors_.push_back("error: no picture " + std::string(name));
        return texture;
    });
}

eng::Stage& Tour::stage() { return machine_.app ? machine_.app->stage() : headless_->stage(); }

void Tour::pumpNetwork() {
    damaging_->poll();
    http_->poll();
}

// Each round delivers messages, runs one frame, notes the classes shown and ends the turn.
// Headless, wait(100) makes six frames of 16 ms and a last one of 4 ms, so it ends exactly on
// time. In a window the app sets the pace, and the wait ends early once turn() returns false.
void Tour::wait(eng::Millis ms) {
    auto& clock = eng::Context::current().clock();
    const eng::Millis until = clock.now() + ms;
    while (clock.now() < until) {
        pumpNetwork();
        if (machine_.app) {
            if (!machine_.app->turn()) return;
        } else {
            headless_->advance(std::min(kFrameMs, until - clock.now()));
        }
        if (!faulty() && machine_.noteShown) noteShown(stage());
        eng::Context::current().endTurn();
    }
    // Delivers what the last frame sent or caused, so that the caller's checks see it; wait(0)
    // does just this.
    pumpNetwork();
}

// Walks down from the node and stops at an invisible one, so nothing below a hidden parent counts,
// even if its own flag says visible.
void Tour::noteShown(const eng::Node& node) {
    // A controller is invisible by design and shows through its view.
    if (!node.visible()) {
        if (dynamic_cast<const game::BaseControllScreen*>(&node)) shown_.insert(typeid(node));
        return;
    }
    shown_.insert(typeid(node));
    for (const auto& child : node.children()) noteShown(*child);
}

std::vector<std::string> Tour::shownClasses() const {
    std::vector<std::string> names;
    for (const auto& type : shown_) {
        int status = 0;
        char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
        names.emplace_back(status == 0 && readable ? readable : type.name());
        // The demangled name is allocated with malloc and must be freed here; free accepts the
        // null of a failed call, where the raw name was taken instead.
        std::free(readable);
    }
    std::sort(names.begin(), names.end());
    return names;
}

void Tour::login(bool keepRorEre) {
    // As the login dialog does: the login controller opens the link and sends the request.
    game::EventGame::getInstall().PushEvent(game::EventGame::LOGIN_DANG_NHAP_WITH_USER,
                                            {{"username", "demo"}, {"passwork", "demo1234"}});
    // The event only starts the login; the request and its reply travel during this wait, so
    // ktLogin can't be checked before it.
    wait(500);
    expect(game::MainData::getInstall().ktLogin, "the ready account logs in");
    // The login opens the Ror Ere window over everything; a stop about something else closes it,
    // as a player would.
    if (!keepRorEre) game::ControllMiniGame::getInstall().removeWindow(game::ConfigGameCode::TAI_XIU);
}

// Debug logging stays on for the rest of the context's life, even if an empty watcher is set
// later.
void Tour::watchLog(std::function<void(std::string_view)> watcher) {
    logWatcher_ = std::move(watcher);
    eng::Context::current().logger().setDebug(true);
}

void Tour::push(const eng::Json& message) {
    for (auto link : server_->links()) server_->pushRaw(link, message);
    wait(100);
}

// Press and release fall in separate frames, so the client runs a frame with the pointer down.
void Tour::tap(eng::Point p) {
    stage().pointerDown(0, p);
    wait(kFrameMs);
    stage().pointerUp(0, p);
    wait(kFrameMs);
}

eng::Point Tour::onStage(eng::Point design) {
    const float scale = float(game::MainData::getInstall().scaleMin);
    // With a scale of 1.25 on a stage 1600 wide, the design area takes 1420 and leaves a margin of
    // 90 on each side, so design point (100, 40) lands at (215, 50).
    return {(stage().stageWidth() - 1136 * scale) / 2 + design.x * scale, design.y * scale};
}

void Tour::tap(eng::Node& node) {
    const auto bounds = node.localBounds();
    tap(node.localToGlobal({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2}));
}

void Tour::type(std::string_view text) {
    stage().textInput(text);
    wait(kFrameMs);
}

void Tour::key(int code) {
    stage().keyDown(code, 0, false);
    stage().keyUp(code, 0);
    wait(kFrameMs);
}

// Moves evenly and ends exactly on the target: from x 0 to 100 in 10 steps it goes 10, 20 and so
// on to 100. With the frames for press and release that makes 12 waits, or 192 ms headless.
void Tour::drag(eng::Point from, eng::Point to, int steps) {
    stage().pointerDown(0, from);
    wait(kFrameMs);
    for (int i = 1; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        stage().pointerMove(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        wait(kFrameMs);
    }
    stage().pointerUp(0, to);
    wait(kFrameMs);
}

eng::Node* Tour::find(std::string_view name) { return stage().childByName(name, true); }

void Tour::expect(bool holds, const std::string& what) {
    if (!holds && !faulty()) failures_.push_back(what);
}

void Tour::save(const std::string& name) {
    // This comes before the early return, so logged errors become failures even where no picture
    // is saved. In a faulty run expect() drops them.
    for (const auto& error : errors_) expect(false, error);
    errors_.clear();
    if (!headless_ || faulty() || machine_.pictureDir.empty()) return;
    std::filesystem::create_directories(machine_.pictureDir);
    const std::string path = machine_.pictureDir + "/" + stop_ + "-" + name + ".png";
    if (!headless_->savePng(path)) failures_.push_back("could not save " + path);
}

void Tour::draw() {
    if (headless_) headless_->draw();
}

void Tour::afterStep(int step) {
    // Steps count from 0, so the default of -1 never matches and a damaged message brings no extra
    // minute.
    if (fault_.afterStep != step) return;
    if (fault_.kind == Fault::Kind::CutLink) {
        for (auto link : server_->links()) server_->cut(link);
    } else if (fault_.kind == Fault::Kind::CloseViews) {
        game::ControllDialog::getInstall().removeAll();
        game::ControllScreenDialog::getInstall().removeAll();
        game::ControllMiniGame::getInstall().removeAll();
    } else {
        return;
    }
    // Gives the client's timers time to run into the cut link or the closed views; headless this
    // is 3750 frames.
    wait(kMinute);
}

std::size_t sentCount(Tour& t, std::string_view method) {
    std::size_t n = 0;
    for (const auto& m : t.server().received()) n += eng::JsonView(m)["method"].str() == method ? 1 : 0;
    return n;
}

eng::Json lastSent(Tour& t, std::string_view method) {
    const auto& all = t.server().received();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (eng::JsonView(*it)["method"].str() == method) return (*it)["data"];
    return nullptr;
}

bool tapLobbyStake(Tour& t, std::size_t index) {
    auto* lobby = dynamic_cast<game::ScreenLobby*>(game::ControllScreen::getInstall().currentScreen());
    // The tests run left to right, so a different screen, a lobby without its core or too large an
    // index ends in false before anything is dereferenced. The tap depends on this and not on
    // expect(), which records nothing in a faulty run.
    const bool shown = lobby && lobby->core() && lobby->core()->stakes().size() > index;
    t.expect(shown, "the lobby shows its stakes");
    if (shown) t.tap(*lobby->core()->stakes()[index]);
    return shown;
}

void askForSeat(Tour& t, const std::string& code, std::int64_t stake) {
    game::GameData game;
    game.game_code = code;
    game.currency_type = "money";
    game::MainData::getInstall().currentGameData = game;
    auto& link = game::ClientToServer::getInstall();
    link.addListener(eng::Context::current().instance<eng::Owner>(), game::ClientToServer::DATA,
                     [](const eng::Event& e) {
                         eng::JsonView m(e.data);
                         // Lets through only a successful reply to this call id; a message that
                         // names a method is not a reply.
                         if (m.has("method") || m["callId"].str() != "72" || !m["success"].boolean()) return;
                         // The room data is taken in before the screen changes, so the table opens
                         // with it already in place. The screen itself gets the whole message, not
                         // just its data.
                         game::GetCurrentRoom::begin(m["data"]);
                         game::ControllScreen::getInstall().changeScreen(game::ConfigNameScreen::PLAYING, e.data);
                     });
    link.senData(game::SendJoinRequirement::begin(stake));
    t.wait(300);
}

void loseLinkAndLogIn(Tour& t) {
    // Where the notice of a lost link shows its OK button on the design stage. The notice is centred
    // on the stage both ways, not against the top edge as the screens are.
    constexpr eng::Point kNoticeOk{568, 465}, kDesignMiddle{568, 320};
    for (auto link : t.server().links()) t.server().cut(link);
    t.wait(1'000);
    t.expect(game::ControllDialog::getInstall().shown("notice") != nullptr, "the lost link is told");
    const float scale = float(game::MainData::getInstall().scaleMin);
    // The OK button lies 145 design units below the middle, so the offset is scaled from the
    // stage's centre. At a scale of 1.25 on a stage 900 high, y is 450 + 181.25 = 631.25.
    // onStage() would miss it wherever the stage is higher than the scaled design.
    t.tap({t.stage().stageWidth() / 2 + (kNoticeOk.x - kDesignMiddle.x) * scale,
           t.stage().stageHeight() / 2 + (kNoticeOk.y - kDesignMiddle.y) * scale});
    t.wait(300);
    t.expect(game::ControllDialog::getInstall().shown("notice") == nullptr, "and the notice is dismissed");
    t.login();
    t.wait(1'500);
}

// The condition is tested before the first wait, so one that already holds costs no time, and once
// more at the end. With ms 1000 and step 250 that is up to five tests. The step must be above
// zero, since it alone moves the count on.
bool waitUntil(Tour& t, const std::function<bool()>& done, eng::Millis ms, eng::Millis step) {
    for (eng::Millis waited = 0; waited < ms; waited += step) {
        if (done()) return true;
        t.wait(step);
    }
    return done();
}

} // namespace tour
