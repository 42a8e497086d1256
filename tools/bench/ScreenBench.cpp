// The client's speed by screen: the real client in a window, against the stand-in in the same process,
// launched to its home screen and then taken to every screen, dialog and mini-game window in turn. For
// each it counts the frames until the view has opened, how many frames a settled view still draws and
// what share of a core it then takes in real time, and, with the Ror Ere window floating over it, the
// client's own work per frame (timers, tweens, layout and batching, without the time spent in the GL
// driver, the window's input and the swap) and its draw calls. Frames are stepped as fast as they can
// be drawn while measuring work, and at the real pace while measuring a still view.
//
// Prints one line per view, "view NAME OPEN_FRAMES STILL_DRAWN STILL_CPU_PERCENT P50_MS P99_MS
// MAX_DRAWS RESIDENT_MIB HELD_DRAWN HELD_CPU_PERCENT STILL_LIVE HELD_LIVE" (HELD_ with the floating
// button and the notice ticker, which move on every screen, hidden; _LIVE the frames drawn while the
// share of a core was taken), each followed by "asked NAME as-is WHO" and
// "asked NAME held WHO", what drew or kept the loop stepping over the still frames (see watchStill),
// and by "moves NAME WHY" for a view that moves by design (see View::moves), then "launch MS" (from PEER_LAUNCHED, or
// the program's start, to the first frame of the home screen) and "memory MIB" (the peak resident size). FRAMES and
// STILL_MS set the measured frames and the real time of a still view; ONLY=TEXT measures the views whose names hold it;
// SHOW_MOVING=1 names on stderr what changes on a still view, SHOW_LIVE=1 who asks for frames while its share of a core
// is taken, and SHOW_DRAWS=1 lists the calls of each view's busiest frame.
#include "Tour.h"

#include "engine/app/App.h"
#include "engine/app/FrameTimer.h"
#include "engine/core/Context.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "game/Config/ConfigGameCode.h"
#include "game/Config/ConfigNameScreen.h"
#include "game/Nimbo.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/AccountRequests.h"
#include "game/model/MainData.h"
#include "game/view/BaseScreen.h"
#include "game/view/ControlTopMenu.h"
#include "game/view/ControllLoading.h"
#include "game/view/ControllMiniGame.h"
#include "game/view/ControllScreen.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/home/ScreenSelectGame.h"
#include "game/view/lobby/ButtonTable.h"
#include "game/view/lobby/LobbyCore.h"
#include "game/view/lobby/ScreenLobby.h"
#include "game/view/minimenu/MiniMenuButton.h"
#include "game/view/topmenu/SystemNoticeBar.h"
#include "game/view/topmenu/TopMenu.h"
#include "platform/Window.h"
#include "platform/gl/GlesBackend.h"

#include <cxxabi.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

// The GL driver's libraries stay loaded, as in the client.
extern "C" int dlclose(void*) { return 0; }

namespace {

double cpuMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}
double threadMs() { return cpuMs(CLOCK_THREAD_CPUTIME_ID); }
double processMs() { return cpuMs(CLOCK_PROCESS_CPUTIME_ID); }
double wallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
}

/// The client's window, whose clock either runs at the real pace or jumps to the next frame whenever
/// the loop would wait for it, so that frames follow one another as fast as they are drawn. The time
/// spent taking input and swapping is counted, since it is the window's and not the client's.
class PacedWindow final : public platform::Window {
public:
    explicit PacedWindow(std::unique_ptr<platform::Window> inner) : inner_(std::move(inner)) {}

    /// Fast: the loop's waits take no time. The clock runs on from where it is either way.
    void setFast(bool fast) {
        const double now = nowMs();
        fast_ = fast;
        offset_ = now - inner_->nowMs();
        fake_ = now;
    }

    void pollEvents(std::vector<platform::InputEvent>& out, int waitMs) override {
        const double start = threadMs();
        if (fast_) {
            inner_->pollEvents(out, 0);
            fake_ += waitMs;
        } else {
            inner_->pollEvents(out, waitMs);
        }
        inputMs += threadMs() - start;
        ++turns;
    }
    void swapBuffers() override {
        const double start = threadMs();
        inner_->swapBuffers();
        swapMs += threadMs() - start;
        if (afterSwap) afterSwap();
    }
    bool showsRegions() const override { return inner_->showsRegions(); }
    // Called within the back end's end of frame, so its time counts as the driver's.
    bool showRegion(int x, int y, int width, int height) override { return inner_->showRegion(x, y, width, height); }
    double nowMs() const override { return fast_ ? fake_ : inner_->nowMs() + offset_; }

    int width() const override { return inner_->width(); }
    int height() const override { return inner_->height(); }
    float pixelRatio() const override { return inner_->pixelRatio(); }
    void setTitle(const std::string& title) override { inner_->setTitle(title); }
    void startTextInput(float x, float y, float w, float h) override { inner_->startTextInput(x, y, w, h); }
    void stopTextInput() override { inner_->stopTextInput(); }
    void setIcon(int width, int height, const std::uint8_t* rgba) override { inner_->setIcon(width, height, rgba); }

    double inputMs = 0, swapMs = 0;
    int turns = 0; // waits for input, one a turn of the loop
    /// Runs once each frame is on the screen.
    std::function<void()> afterSwap;

private:
    std::unique_ptr<platform::Window> inner_;
    bool fast_ = false;
    double fake_ = 0, offset_ = 0;
};

/// The GL back end, counting frames and draw calls and the time spent in the driver.
class MeteredBackend final : public eng::RenderBackend {
public:
    explicit MeteredBackend(std::unique_ptr<eng::RenderBackend> inner) : inner_(std::move(inner)) {}

    eng::TextureHandle createTexture(int width, int height, const std::uint8_t* rgba, bool smooth) override {
        Timed timed(*this);
        ++textureWrites;
        return inner_->createTexture(width, height, rgba, smooth);
    }
    void updateTexture(eng::TextureHandle texture, int x, int y, int width, int height,
                       const std::uint8_t* rgba) override {
        Timed timed(*this);
        ++textureWrites;
        inner_->updateTexture(texture, x, y, width, height, rgba);
    }
    void releaseTexture(eng::TextureHandle texture) override {
        Timed timed(*this);
        inner_->releaseTexture(texture);
    }
    void beginFrame(int width, int height, eng::Color clear) override {
        if (onBeginFrame) onBeginFrame();
        Timed timed(*this);
        ++frames;
        lastDraws = draws;
        draws = 0;
        sequence.clear();
        inner_->beginFrame(width, height, clear);
    }
    void drawTriangles(const eng::Vertex* vertices, int vertexCount, const std::uint16_t* indices, int indexCount,
                       eng::TextureHandle texture, eng::Blend blend) override {
        Timed timed(*this);
        ++draws;
        if (recording) sequence += std::to_string(texture) + "ZNA"[int(blend)] + std::to_string(indexCount / 6) + " ";
        inner_->drawTriangles(vertices, vertexCount, indices, indexCount, texture, blend);
    }
    void setScissor(const eng::Rect* rect) override {
        Timed timed(*this);
        if (recording) sequence += rect ? "[ " : "] ";
        inner_->setScissor(rect);
    }
    void setStencil(eng::StencilMode mode, int level) override {
        Timed timed(*this);
        if (recording) sequence += "s" + std::to_string(int(mode)) + " ";
        inner_->setStencil(mode, level);
    }
    void endFrame() override {
        Timed timed(*this);
        inner_->endFrame();
        if (!gles) return;
        ++paths[int(gles->lastFramePath())];
        damaged += double(gles->lastFrameDamage());
        sentDraws += gles->lastFrameSent().draws;
        sentTriangles += gles->lastFrameSent().triangles;
    }
    /// What the frames since the last call redrew, for SHOW_MOVING: how each reached the window, and
    /// the pixels drawn again in all.
    std::string damageSince() {
        static constexpr const char* kNames[] = {"direct", "partial", "unchanged", "shown"};
        std::string out;
        for (int i = 0; i < 4; ++i) out += std::string(kNames[i]) + " " + std::to_string(paths[i]) + ", ";
        const int drawn = paths[0] + paths[1] + paths[3];
        out += "mean damage " + std::to_string(drawn ? long(damaged / drawn) : 0L) + " px";
        out += ", sent " + std::to_string(drawn ? sentDraws / drawn : 0) + " draws of " +
               std::to_string(drawn ? sentTriangles / drawn : 0) + " triangles a frame, " +
               std::to_string(textureWrites) + " textures made or written";
        std::fill(std::begin(paths), std::end(paths), 0);
        damaged = 0;
        sentDraws = sentTriangles = 0;
        textureWrites = 0;
        return out;
    }
    [[nodiscard]] bool lastFrameShown() const override { return inner_->lastFrameShown(); }
    void windowLost() override { inner_->windowLost(); }
    bool readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) override {
        return inner_->readPixels(rgba, width, height);
    }

    int frames = 0, draws = 0, lastDraws = 0;
    double driverMs = 0;
    platform::GlesBackend* gles = nullptr; // the GL back end within, for its frame paths
    int paths[4] = {};
    double damaged = 0;
    long sentDraws = 0, sentTriangles = 0;
    int textureWrites = 0;
    /// Runs as each frame begins.
    std::function<void()> onBeginFrame;
    /// With `recording`, the frame's calls: texture, blend (Z none, N normal, A add) and quads;
    /// scissor on "[" and off "]"; stencil mode "s".
    bool recording = false;
    std::string sequence;

private:
    struct Timed {
        explicit Timed(MeteredBackend& b) : backend(b), start(threadMs()) {}
        ~Timed() { backend.driverMs += threadMs() - start; }
        MeteredBackend& backend;
        double start;
    };
    std::unique_ptr<eng::RenderBackend> inner_;
};

struct Settings {
    int frames = 300;        // measured frames of work per view
    int settleMs = 1500;     // client time a view is left to settle before it is taken as still
    int stillFrames = 120;   // frames stepped to count what a still view draws
    int stillMs = 1000;      // real time over which a still view's share of a core is taken
    int openLimit = 120;     // frames after which a view counts as not opened
    bool showMoving = false; // name on stderr the nodes that change on a view left alone
    bool showLive = false;   // name on stderr who asks for frames in real time too (which costs a share)
};

int envInt(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

/// A view of the client and how a player reaches it.
struct View {
    std::string name;
    std::function<void(tour::Tour&)> open;
    std::function<bool()> shown;
    bool alone = false; // measured as it is, with no window over it: a mini-game window, or logged out
    std::function<void(tour::Tour&)> before = {}; // the way to the place it opens from
    /// What on it moves by design even with the floating button and the ticker held: the game's own
    /// motion, which a still screen does not stop. Empty: nothing, so that it should be still.
    std::string moves = {};
};

/// `view`, which moves by design as `why` says.
View moving(View view, std::string why) {
    view.moves = std::move(why);
    return view;
}

constexpr const char* kRound = "the round in play: cards dealt and played, the turn's countdown ring";
constexpr const char* kJackpots = "its jackpot counters climb for 2 s after each new value";
constexpr const char* kBehind =
    "over the screen left behind, whose jackpot counters climb for 2 s after each new value";
constexpr const char* kStakes = "the round in play: the betting countdown, stakes of others that rise and burst";

bool loading() { return game::ControllLoading::getInstall().isLoading(); }

template <class T>
bool screenIs() {
    return dynamic_cast<T*>(game::ControllScreen::getInstall().currentScreen()) != nullptr;
}

View route(std::string name, std::string code, std::string screen) {
    return {name, [code](tour::Tour&) { game::ControllScreen::getInstall().changeScreenWithGameCode(code); },
            [screen] { return game::MainData::getInstall().nameScreen == screen; }};
}

View screen(std::string name, std::string_view screen) {
    std::string s(screen);
    return {name, [s](tour::Tour&) { game::ControllScreen::getInstall().changeScreen(s); },
            [s] { return game::MainData::getInstall().nameScreen == s; }};
}

View dialog(std::string name, std::function<void()> open) {
    return {name, [open](tour::Tour&) { open(); },
            [] { return game::ControllScreenDialog::getInstall().layer(1).numChildren() > 0; }};
}

View window(std::string name, void (game::ControllMiniGame::*open)(), std::string_view kind) {
    std::string k(kind);
    return {name, [open](tour::Tour&) { (game::ControllMiniGame::getInstall().*open)(); },
            [k] { return game::ControllMiniGame::getInstall().window(k) != nullptr; }, true};
}

game::LobbyCore* lobbyWithStakes() {
    auto* screen = dynamic_cast<game::ScreenLobby*>(game::ControllScreen::getInstall().currentScreen());
    return screen && screen->core() && !screen->core()->stakes().empty() ? screen->core() : nullptr;
}

/// Logs out and in again as a new player, as the account dialog's logout and the login dialog do, since
/// the stand-in keeps a player at a table until its hand is over.
void loginAfresh(tour::Tour& t, const std::string& name) {
    game::MainData::getInstall().ktLogin = false;
    game::ClientToServer::getInstall().senData(game::SendLogout::begin());
    t.wait(500);
    const std::string username = name.substr(0, 20), password = "bench1234";
    if (!t.server().accounts().find(username)) t.server().accounts().add(username, password);
    game::EventGame::getInstall().PushEvent(game::EventGame::LOGIN_DANG_NHAP_WITH_USER,
                                            {{"username", username}, {"passwork", password}});
    t.wait(500);
    game::ControllMiniGame::getInstall().removeAll();
}

/// A table of `code`, opened from its lobby by a tap on the lowest stake.
View table(std::string code) {
    return {code + " table",
            [](tour::Tour& t) {
                if (auto* lobby = lobbyWithStakes()) t.tap(*lobby->stakes().front());
            },
            [] { return game::MainData::getInstall().nameScreen == game::ConfigNameScreen::PLAYING; },
            false,
            [code](tour::Tour& t) {
                loginAfresh(t, "bench" + code);
                game::ControllScreen::getInstall().changeScreenWithGameCode(code);
                for (int i = 0; i < 120 && !lobbyWithStakes(); ++i) t.wait(1);
            },
            kRound};
}

/// The views of a player who has not logged in, where no mini-game window can open.
std::vector<View> loggedOutViews() {
    auto& dialogs = game::ControllScreenDialog::getInstall();
    auto home = moving(screen("home, logged out", game::ConfigNameScreen::SELECT_GAME), kJackpots);
    auto login = moving(dialog("login", [&dialogs] { dialogs.addLogin(); }), kBehind);
    home.alone = login.alone = true;
    return {home, login};
}

std::vector<View> views() {
    using game::ConfigGameCode;
    using game::ConfigNameScreen;
    auto& dialogs = game::ControllScreenDialog::getInstall();
    return {
        moving(screen("home", ConfigNameScreen::SELECT_GAME), kJackpots),
        route("lobby", std::string(ConfigGameCode::TLMN), std::string(ConfigNameScreen::LOBBY)),
        table(std::string(ConfigGameCode::TLMN)),
        table(std::string(ConfigGameCode::TLMNSOLO)),
        table(std::string(ConfigGameCode::PHOM)),
        table(std::string(ConfigGameCode::BACAY)),
        moving(table(std::string(ConfigGameCode::XOCDIA)),
               "the round in play: the betting countdown ring, the results strip"),
        table(std::string(ConfigGameCode::MAUBINH)),
        moving(route("dragon tiger", std::string(ConfigGameCode::DRAGON_TIGER),
                     std::string(ConfigNameScreen::DRAGON_TIGER)),
               "the round in play: the betting countdown pops in each second"),
        moving(screen("zed eza table", ConfigNameScreen::BAU_CUA_CA), kStakes),
        moving(route("slot acp", std::string(ConfigGameCode::SLOT_ZUZAVEZARIV),
                     std::string(ConfigNameScreen::SLOT_ZUZAVEZARIV)),
               kJackpots),
        moving(route("slot ax1to5", std::string(ConfigGameCode::SLOT_ZUVUZ), std::string(ConfigNameScreen::SLOT_ZUVUZ)),
               kJackpots),
        moving(route("slot dov", std::string(ConfigGameCode::SLOT_DOV), std::string(ConfigNameScreen::SLOT_VUVADAR)),
               kJackpots),
        moving(
            route("slot kimcuong", std::string(ConfigGameCode::SLOT_KIMCUONG), std::string(ConfigNameScreen::DEDARORO)),
            kJackpots),
        moving(route("slot ridizev", std::string(ConfigGameCode::SLOT_RIDIZEV),
                     std::string(ConfigNameScreen::SLOT_RIDIZEV)),
               kJackpots),
        moving(route("slot z23", std::string(ConfigGameCode::SLOT_Z23), std::string(ConfigNameScreen::SLOT_Z23)),
               kJackpots),
        moving(dialog("shop", [&dialogs] { dialogs.addScreenCuaHang(); }), kBehind),
        moving(dialog("prizes", [&dialogs] { dialogs.addDoiThuong(); }), kBehind),
        moving(dialog("agents", [&dialogs] { dialogs.addChangeViz(); }), kBehind),
        moving(dialog("mail", [&dialogs] { dialogs.addDialogMail(); }), kBehind),
        moving(dialog("events", [&dialogs] { dialogs.addEventInGame(); }), kBehind),
        moving(dialog("picture event", [&dialogs] { dialogs.addEventGhepTranh(); }), kBehind),
        moving(dialog("account", [&dialogs] { dialogs.addScreenThongTinCaNhan(); }), kBehind),
        moving(dialog("top-up", [&dialogs] { dialogs.addDialogAddMoney(); }), kBehind),
        moving(dialog("guide", [&dialogs] { dialogs.addScreenHuongDan(); }), kBehind),
        moving(window("ror ere", &game::ControllMiniGame::_showVevIdo, ConfigGameCode::TAI_XIU),
               "the round in play: the betting countdown pops in each second, the spinner turns"),
        moving(window("zed eza", &game::ControllMiniGame::_showZurAvo, ConfigGameCode::BAU_CUA_CA), kStakes),
        moving(window("der er ez", &game::ControllMiniGame::_showZadAzIr, ConfigGameCode::OAN_TU_TI),
               "the notice line blinks, and the opponent's avatar flickers while one is sought"),
        moving(window("mini ba cay", &game::ControllMiniGame::_showBacay, ConfigGameCode::SLOT_BACAY), kJackpots),
        moving(window("mini poker", &game::ControllMiniGame::_showPoker, ConfigGameCode::SLOT_POKER), kJackpots),
        moving(window("x2", &game::ControllMiniGame::_showSlotX2, ConfigGameCode::SLOT_X2), kJackpots),
        window("wheel", &game::ControllMiniGame::_showVongQuay, ConfigGameCode::VONG_QUAY_VIZ),
    };
}

/// The resident size now, in MiB.
double residentMiB() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// The times the process's other threads (the rasteriser's, the sound's) have gone to sleep, in all.
long otherThreadsSlept() {
    long total = 0;
    const auto self = std::to_string(gettid());
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        if (task.path().filename() == self) continue;
        std::FILE* f = std::fopen((task.path() / "status").c_str(), "r");
        if (!f) continue;
        char line[256];
        long n = 0;
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "voluntary_ctxt_switches: %ld", &n) == 1) total += n;
        std::fclose(f);
    }
    return total;
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto at = std::size_t(std::ceil(p * double(v.size()))) - 1;
    return v[std::min(at, v.size() - 1)];
}

/// What shows of each node of the tree, to name what changes on a view that should be still, and how:
/// its place or size, its picture, its text, its mask or its tint.
class TreeWatch {
public:
    using Geometry = std::tuple<float, float, float, float, float, float, bool, int, float, float>;
    struct State {
        Geometry geometry;
        const void *picture, *mask;
        std::size_t text;
        std::uint32_t tint;
        [[nodiscard]] std::string differences(const State& o) const {
            std::string out;
            const auto note = [&out](bool differs, const char* what) {
                if (differs) out += out.empty() ? what : std::string(",") + what;
            };
            note(geometry != o.geometry, "place");
            note(picture != o.picture, "picture");
            note(text != o.text, "text");
            note(mask != o.mask, "mask");
            note(tint != o.tint, "tint");
            return out;
        }
    };

    struct Change {
        const eng::Node* node;
        std::string path; // where it is and how it changed
    };
    /// The nodes whose state differs from the last call.
    std::vector<Change> changes(eng::Node& root) {
        std::map<const eng::Node*, State> now;
        std::vector<Change> changed;
        walk(root, "", now, changed);
        last_ = std::move(now);
        return changed;
    }

    /// Where `node` is in its tree, as `changes` names it.
    static std::string path(const eng::Node& node) {
        return node.parent() ? path(*node.parent()) + "/" + label(node) : "/" + label(node);
    }

    /// The class of an object, or the name of a node that has one.
    static std::string label(const std::type_info& type, const std::string& name = {}) {
        if (!name.empty()) return name;
        int status = 0;
        char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
        std::string s = status == 0 ? readable : type.name();
        std::free(readable);
        return s;
    }
    static std::string label(const eng::Node& node) { return label(typeid(node), node.name()); }
    /// The owner of a tween or a timer, as `culprit` names a node.
    static std::string culprit(const eng::Owner* owner) {
        if (const auto* node = dynamic_cast<const eng::Node*>(owner)) return culprit(node);
        return shorten(label(typeid(*owner)));
    }

    /// What a player would name for a change of `node`: the nearest of it and its ancestors that is a
    /// view of the client rather than a plain engine node (a card, a counter, a button), or has a name.
    static std::string culprit(const eng::Node* node) {
        for (const eng::Node* n = node; n; n = n->parent()) {
            const std::string l = label(*n);
            if (l.rfind("eng::", 0) != 0) return shorten(l);
        }
        return node ? shorten(label(*node)) : "?";
    }
    /// A class name without its namespace.
    static std::string shorten(const std::string& name) {
        const auto at = name.rfind("::");
        return at == std::string::npos ? name : name.substr(at + 2);
    }

private:
    void walk(eng::Node& node, const std::string& path, std::map<const eng::Node*, State>& now,
              std::vector<Change>& changed) {
        // A container's size follows its children, which are watched themselves.
        const auto content = node.numChildren() ? eng::Rect{} : node.localBounds();
        State state{{node.x(), node.y(), node.scaleX(), node.scaleY(), node.rotation(), node.alpha(), node.visible(),
                     node.numChildren(), content.width, content.height},
                    nullptr,
                    node.mask(),
                    0,
                    0};
        if (const auto* image = dynamic_cast<const eng::Image*>(&node)) state.picture = image->texture().get();
        if (const auto* field = dynamic_cast<const eng::TextField*>(&node))
            state.text = std::hash<std::string>{}(field->text());
        const eng::Color tint = node.tint();
        state.tint = std::uint32_t(tint.r) << 24 | std::uint32_t(tint.g) << 16 | std::uint32_t(tint.b) << 8 | tint.a;
        const std::string here = path + "/" + label(node);
        if (auto it = last_.find(&node); it != last_.end()) {
            if (const std::string how = state.differences(it->second); !how.empty())
                changed.push_back({&node, here + " [" + how + "]"});
        }
        now[&node] = state;
        if (!node.visible()) return;
        for (const auto& child : node.children()) walk(*child, here, now, changed);
    }
    std::map<const eng::Node*, State> last_;
};

/// Who asks for the frames of a view left alone, turn by turn of the loop: for the nearest view of
/// the client about each node (see `TreeWatch::culprit`), the turns in which it changed what shows
/// (d), heard the frame (f), had a tween running (t) or had a timer fall due (w).
class Asking {
public:
    /// With `paths`, `moving` counts the turns in which each node changed, by its path.
    Asking(eng::Stage& stage, bool paths) : stage_(stage), paths_(paths) { watch_.changes(stage); }

    /// Before a turn: who would keep it awake. Owners are named now, since one may go in the turn.
    void before() {
        auto& clock = eng::Context::current().clock();
        heard_.clear(), tweening_.clear(), due_.clear();
        for (const eng::Node* node : stage_.frameWanters()) heard_.push_back(TreeWatch::culprit(node));
        for (const eng::Owner* owner : clock.tweenOwners()) tweening_.push_back(TreeWatch::culprit(owner));
        for (const auto& [at, owner] : clock.timersDue(clock.now() + kLongestTurnMs))
            due_.emplace_back(at, TreeWatch::culprit(owner));
    }
    /// After it: what changed, and which of the timers fell due in it.
    void after() {
        const eng::Millis now = eng::Context::current().clock().now();
        std::vector<std::string> changed, timed;
        for (const auto& change : watch_.changes(stage_)) {
            changed.push_back(TreeWatch::culprit(change.node));
            if (paths_) ++moving[change.path];
        }
        for (const auto& [at, who] : due_)
            if (at <= now) timed.push_back(who);
        count(changed, 0), count(heard_, 1), count(tweening_, 2), count(timed, 3);
        if (!paths_) return;
        for (const eng::Node* node : stage_.frameWanters()) ++moving[TreeWatch::path(*node) + " [frames]"];
    }

    /// The busiest few, as "NAME:dN,fN,tN,wN ..."; "-" for none.
    [[nodiscard]] std::string summary() const {
        std::vector<std::pair<int, std::string>> order;
        for (const auto& [who, times] : asked_) order.emplace_back(-*std::max_element(times.begin(), times.end()), who);
        std::sort(order.begin(), order.end());
        std::string out;
        for (std::size_t i = 0; i < order.size() && i < kNamed; ++i) {
            const auto& times = asked_.at(order[i].second);
            std::string counts;
            for (std::size_t k = 0; k < times.size(); ++k)
                if (times[k])
                    counts += (counts.empty() ? "" : ",") + std::string(1, "dftw"[k]) + std::to_string(times[k]);
            out += (out.empty() ? "" : " ") + order[i].second + ":" + counts;
        }
        return out.empty() ? "-" : out;
    }

    std::map<std::string, int> moving;

private:
    /// The longest a turn of the loop may step at once: a sleep over its quiet frames.
    static constexpr eng::Millis kLongestTurnMs = 200;
    static constexpr std::size_t kNamed = 4;

    void count(const std::vector<std::string>& who, int kind) {
        for (const auto& w : std::set<std::string>(who.begin(), who.end())) ++asked_[w][std::size_t(kind)];
    }

    eng::Stage& stage_;
    bool paths_;
    TreeWatch watch_;
    std::vector<std::string> heard_, tweening_;
    std::vector<std::pair<eng::Millis, std::string>> due_;
    std::map<std::string, std::array<int, 4>> asked_;
};

class Bench {
public:
    Bench(tour::Tour& tour, PacedWindow& window, MeteredBackend& backend, Settings settings)
        : tour_(tour), window_(window), backend_(backend), settings_(settings) {}

    /// Frames until `ready` holds, stepping at full speed; the limit when it never does.
    int framesUntil(const std::function<bool()>& ready) {
        int frames = 0;
        while (!ready() && frames < settings_.openLimit) {
            tour_.wait(1);
            ++frames;
        }
        return frames;
    }

    void measure(const View& view) {
        auto& minis = game::ControllMiniGame::getInstall();
        game::ControllScreenDialog::getInstall().removeAll();
        minis.removeAll();
        tour_.wait(100);
        if (view.before) view.before(tour_);
        auto& clock = eng::Context::current().clock();
        const eng::Millis opening = clock.now();
        view.open(tour_);
        framesUntil([&] { return view.shown() && !loading(); });
        const int open = int(std::lround(double(clock.now() - opening) * eng::FrameTimer::kRate / 1000));
        tour_.wait(settings_.settleMs);

        // Over the time of that many frames: a turn of a loop that sleeps may cover several.
        const eng::Millis stillSpan = eng::Millis(settings_.stillFrames) * 1000 / eng::FrameTimer::kRate;
        const auto [stillDrawn, stillAsked] = watchStill(view.name, stillSpan);
        const auto [stillCpu, stillLive] = stillShare(view.name);
        // The same with the two pieces that move over every screen by design held out of sight.
        const bool button = minis.button().visible();
        auto* bar = dynamic_cast<game::TopMenu*>(game::ControlTopMenu::getInstall().topMenu());
        const bool ticker = bar && bar->ticker().visible();
        minis.button().setVisible(false);
        if (bar) bar->ticker().setVisible(false);
        tour_.wait(1);
        const auto [heldDrawn, heldAsked] = watchStill(view.name + ", held", stillSpan);
        const auto [heldCpu, heldLive] = stillShare(view.name + ", held");
        minis.button().setVisible(button);
        if (bar) bar->ticker().setVisible(ticker);

        // The busiest case: the Ror Ere window floating over the view, as the login leaves it.
        if (!view.alone) {
            minis._showVevIdo();
            framesUntil([&] { return minis.window(game::ConfigGameCode::TAI_XIU) && !loading(); });
        }
        std::vector<double> work;
        int maxDraws = 0;
        std::string busiest;
        for (int i = 0; i < settings_.frames; ++i) {
            const double driver = backend_.driverMs, input = window_.inputMs, swap = window_.swapMs;
            const int frames = backend_.frames;
            const double start = threadMs();
            tour_.wait(1);
            const double spent = threadMs() - start;
            work.push_back(spent - (backend_.driverMs - driver) - (window_.inputMs - input) - (window_.swapMs - swap));
            if (backend_.frames != frames && backend_.draws > maxDraws) {
                maxDraws = backend_.draws;
                busiest = backend_.sequence;
            }
        }
        if (backend_.recording) std::fprintf(stderr, "draws on %s: %s\n", view.name.c_str(), busiest.c_str());
        std::string name = view.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        std::printf("view %s %d %d %.2f %.3f %.3f %d %.0f %d %.2f %d %d\n", name.c_str(), open, stillDrawn, stillCpu,
                    percentile(work, 0.5), percentile(work, 0.99), maxDraws, residentMiB(), heldDrawn, heldCpu,
                    stillLive, heldLive);
        std::printf("asked %s as-is %s\n", name.c_str(), stillAsked.c_str());
        std::printf("asked %s held %s\n", name.c_str(), heldAsked.c_str());
        if (!view.moves.empty()) std::printf("moves %s %s\n", name.c_str(), view.moves.c_str());
        std::fflush(stdout);
    }

private:
    /// The frames drawn over `span` of the client's time, stepped at full speed, and who asked for
    /// them (see `Asking`). With SHOW_MOVING, names on stderr the nodes that changed meanwhile and how
    /// the frames reached the window.
    std::pair<int, std::string> watchStill(const std::string& name, eng::Millis span) {
        auto& clock = eng::Context::current().clock();
        const int before = backend_.frames;
        backend_.damageSince();
        Asking asking(tour_.stage(), settings_.showMoving);
        for (const eng::Millis end = clock.now() + span; clock.now() < end;) {
            asking.before();
            tour_.wait(1);
            asking.after();
        }
        const int drawn = backend_.frames - before;
        if (settings_.showMoving) {
            for (const auto& [path, times] : asking.moving)
                std::fprintf(stderr, "moving on %s: %s (%d frames)\n", name.c_str(), path.c_str(), times);
            std::fprintf(stderr, "damage on %s: %s\n", name.c_str(), backend_.damageSince().c_str());
        }
        return {drawn, asking.summary()};
    }

    /// The share of a core, in percent, that the process takes over real time with nothing touched,
    /// and the frames drawn meanwhile. With SHOW_MOVING, says on stderr how it went: the turns of the loop and the
    /// frames drawn each second, and the milliseconds each second that the loop's thread spent in the client, in the GL
    /// driver and taking input, beside those of the whole process (the rasteriser's threads too).
    std::pair<double, int> stillShare(const std::string& name) {
        window_.setFast(false);
        const double wall = wallMs(), cpu = processMs(), thread = threadMs(), driver = backend_.driverMs,
                     input = window_.inputMs, swap = window_.swapMs;
        const int turns = window_.turns, frames = backend_.frames;
        const long slept = settings_.showMoving ? otherThreadsSlept() : 0;
        if (settings_.showLive) {
            auto& clock = eng::Context::current().clock();
            Asking asking(tour_.stage(), false);
            for (const eng::Millis end = clock.now() + settings_.stillMs; clock.now() < end;) {
                asking.before();
                tour_.wait(1);
                asking.after();
            }
            std::fprintf(stderr, "asked in real time on %s: %s\n", name.c_str(), asking.summary().c_str());
        } else {
            tour_.wait(settings_.stillMs);
        }
        const double seconds = (wallMs() - wall) / 1000;
        const double share = 100 * (processMs() - cpu) / (wallMs() - wall);
        if (settings_.showMoving) {
            const double driverMs = backend_.driverMs - driver,
                         inputMs = window_.inputMs - input + window_.swapMs - swap,
                         clientMs = threadMs() - thread - driverMs - inputMs;
            std::fprintf(stderr,
                         "pace on %s: %.1f turns and %.1f frames a second; ms a second: client %.2f, driver %.2f, "
                         "input and swap %.2f, process %.2f; the other threads slept %.0f times a second\n",
                         name.c_str(), (window_.turns - turns) / seconds, (backend_.frames - frames) / seconds,
                         clientMs / seconds, driverMs / seconds, inputMs / seconds, (processMs() - cpu) / seconds,
                         double(otherThreadsSlept() - slept) / seconds);
        }
        window_.setFast(true);
        return {share, backend_.frames - frames};
    }

    tour::Tour& tour_;
    PacedWindow& window_;
    MeteredBackend& backend_;
    Settings settings_;
};

} // namespace

int main() {
    const double started = wallMs();
    const char* launched = std::getenv("PEER_LAUNCHED");
    const double launchedMs = launched && *launched ? std::atof(launched) * 1e3 : started;
    Settings settings;
    settings.frames = envInt("FRAMES", settings.frames);
    settings.stillMs = envInt("STILL_MS", settings.stillMs);
    settings.showMoving = envInt("SHOW_MOVING", 0) != 0;
    settings.showLive = envInt("SHOW_LIVE", 0) != 0;
    const bool showDraws = envInt("SHOW_DRAWS", 0) != 0;

    eng::Context context;
    std::string error;
    auto opened = platform::openWindow(platform::WindowOptions{}, error);
    if (!opened) return std::fprintf(stderr, "screen-bench: %s\n", error.c_str()), 1;
    PacedWindow window(std::move(opened));
    auto gles = platform::GlesBackend::create(error);
    if (!gles) return std::fprintf(stderr, "screen-bench: %s\n", error.c_str()), 1;
    gles->setPartialRedraw(true); // as the client draws
    gles->showThrough(&window);
    platform::GlesBackend* inner = gles.get();
    MeteredBackend backend(std::move(gles));
    backend.gles = inner;
    backend.recording = showDraws;
    auto pictures = platform::openPictures();
    std::string note;
    auto audio = platform::openAudio(note);
    eng::App app(window, backend);

    tour::Tour::Machine machine;
    machine.backend = &backend;
    machine.pictures = pictures.get();
    machine.audio = audio.get();
    machine.app = &app;
    machine.assetRoot = std::filesystem::canonical("/proc/self/exe").parent_path().string();
    machine.density = game::Nimbo::densityFor(app.stage().stageWidth(), app.stage().stageHeight(), window.pixelRatio());
    machine.noteShown = false;
    {
        tour::Tour tour(machine, "bench", {});
        tour.start();
        // Launch: real time until the first frame that shows the home screen is on the screen. The
        // screen is looked at as the frame begins, since a turn may draw a frame of the splash first
        // and only then build the home screen.
        double launch = -1;
        bool homeDrawn = false;
        backend.onBeginFrame = [&] { homeDrawn = screenIs<game::ScreenSelectGame>() && !loading(); };
        window.afterSwap = [&] {
            if (homeDrawn && launch < 0) launch = wallMs() - launchedMs;
        };
        while (launch < 0 && wallMs() - started < 60'000) tour.wait(1);
        backend.onBeginFrame = {};
        window.afterSwap = {};
        window.setFast(true);
        Bench bench(tour, window, backend, settings);
        const char* only = std::getenv("ONLY");
        const auto chosen = [only](const View& v) { return !only || v.name.find(only) != std::string::npos; };
        for (const auto& view : loggedOutViews())
            if (chosen(view)) bench.measure(view);
        tour.login(true);
        for (const auto& view : views())
            if (chosen(view)) bench.measure(view);
        std::printf("launch %.0f\n", launch);
        rusage self{};
        getrusage(RUSAGE_SELF, &self);
        std::printf("memory %.1f\n", double(self.ru_maxrss) / 1024);
        std::fflush(stdout);
        for (const auto& failure : tour.failures()) std::fprintf(stderr, "screen-bench: %s\n", failure.c_str());
    }
    // As the tour's window mode does: the client's context and the stand-in are not taken apart.
    std::_Exit(0);
}
