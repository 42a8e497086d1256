// The client's speed by screen: the real client in a window, against the stand-in in the same process,
// launched to its home screen and then taken to every screen, dialog and mini-game window in turn. For
// each it counts the frames until the view has opened, how many frames a settled view still draws and
// what share of a core it then takes in real time, and, with the Ror Ere window floating over it, the
// client's own work per frame (timers, tweens, layout and batching, without the time spent in the GL
// driver, the window's input and the swap) and its draw calls. Frames are stepped as fast as they can
// be drawn while measuring work, and at the real pace while measuring a still view.
//
// Prints one line per view, "view NAME OPEN_FRAMES STILL_DRAWN STILL_CPU_PERCENT P50_MS P99_MS
// MAX_DRAWS RESIDENT_MIB HELD_DRAWN HELD_CPU_PERCENT" (the last two with the floating button and the
// notice ticker, which move on every screen, hidden), then "launch MS" (from PEER_LAUNCHED, or the
// program's start, to the first frame of the home screen) and "memory MIB" (the peak resident size).
// FRAMES and STILL_MS set the measured frames and the real time of a still view; ONLY=TEXT measures
// the views whose names hold it; SHOW_MOVING=1 names on stderr what changes on a still view, and
// SHOW_DRAWS=1 lists the calls of each view's busiest frame.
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
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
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
        return inner_->createTexture(width, height, rgba, smooth);
    }
    void updateTexture(eng::TextureHandle texture, int x, int y, int width, int height,
                       const std::uint8_t* rgba) override {
        Timed timed(*this);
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
               std::to_string(drawn ? sentTriangles / drawn : 0) + " triangles a frame";
        std::fill(std::begin(paths), std::end(paths), 0);
        damaged = 0;
        sentDraws = sentTriangles = 0;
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
};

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
            [] { return game::MainData::getInstall().nameScreen == game::ConfigNameScreen::PLAYING; }, false,
            [code](tour::Tour& t) {
                loginAfresh(t, "bench" + code);
                game::ControllScreen::getInstall().changeScreenWithGameCode(code);
                for (int i = 0; i < 120 && !lobbyWithStakes(); ++i) t.wait(1);
            }};
}

/// The views of a player who has not logged in, where no mini-game window can open.
std::vector<View> loggedOutViews() {
    auto& dialogs = game::ControllScreenDialog::getInstall();
    auto home = screen("home, logged out", game::ConfigNameScreen::SELECT_GAME);
    auto login = dialog("login", [&dialogs] { dialogs.addLogin(); });
    home.alone = login.alone = true;
    return {home, login};
}

std::vector<View> views() {
    using game::ConfigGameCode;
    using game::ConfigNameScreen;
    auto& dialogs = game::ControllScreenDialog::getInstall();
    return {
        screen("home", ConfigNameScreen::SELECT_GAME),
        route("lobby", std::string(ConfigGameCode::TLMN), std::string(ConfigNameScreen::LOBBY)),
        table(std::string(ConfigGameCode::TLMN)),
        table(std::string(ConfigGameCode::TLMNSOLO)),
        table(std::string(ConfigGameCode::PHOM)),
        table(std::string(ConfigGameCode::BACAY)),
        table(std::string(ConfigGameCode::XOCDIA)),
        table(std::string(ConfigGameCode::MAUBINH)),
        route("dragon tiger", std::string(ConfigGameCode::DRAGON_TIGER), std::string(ConfigNameScreen::DRAGON_TIGER)),
        screen("zed eza table", ConfigNameScreen::BAU_CUA_CA),
        route("slot acp", std::string(ConfigGameCode::SLOT_ZUZAVEZARIV),
              std::string(ConfigNameScreen::SLOT_ZUZAVEZARIV)),
        route("slot ax1to5", std::string(ConfigGameCode::SLOT_ZUVUZ), std::string(ConfigNameScreen::SLOT_ZUVUZ)),
        route("slot dov", std::string(ConfigGameCode::SLOT_DOV), std::string(ConfigNameScreen::SLOT_VUVADAR)),
        route("slot kimcuong", std::string(ConfigGameCode::SLOT_KIMCUONG), std::string(ConfigNameScreen::DEDARORO)),
        route("slot ridizev", std::string(ConfigGameCode::SLOT_RIDIZEV), std::string(ConfigNameScreen::SLOT_RIDIZEV)),
        route("slot z23", std::string(ConfigGameCode::SLOT_Z23), std::string(ConfigNameScreen::SLOT_Z23)),
        dialog("shop", [&dialogs] { dialogs.addScreenCuaHang(); }),
        dialog("prizes", [&dialogs] { dialogs.addDoiThuong(); }),
        dialog("agents", [&dialogs] { dialogs.addChangeViz(); }),
        dialog("mail", [&dialogs] { dialogs.addDialogMail(); }),
        dialog("events", [&dialogs] { dialogs.addEventInGame(); }),
        dialog("picture event", [&dialogs] { dialogs.addEventGhepTranh(); }),
        dialog("account", [&dialogs] { dialogs.addScreenThongTinCaNhan(); }),
        dialog("top-up", [&dialogs] { dialogs.addDialogAddMoney(); }),
        dialog("guide", [&dialogs] { dialogs.addScreenHuongDan(); }),
        window("ror ere", &game::ControllMiniGame::_showVevIdo, ConfigGameCode::TAI_XIU),
        window("zed eza", &game::ControllMiniGame::_showZurAvo, ConfigGameCode::BAU_CUA_CA),
        window("der er ez", &game::ControllMiniGame::_showZadAzIr, ConfigGameCode::OAN_TU_TI),
        window("mini ba cay", &game::ControllMiniGame::_showBacay, ConfigGameCode::SLOT_BACAY),
        window("mini poker", &game::ControllMiniGame::_showPoker, ConfigGameCode::SLOT_POKER),
        window("x2", &game::ControllMiniGame::_showSlotX2, ConfigGameCode::SLOT_X2),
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

    /// The nodes whose state differs from the last call, by path.
    std::vector<std::string> changes(eng::Node& root) {
        std::map<const eng::Node*, State> now;
        std::vector<std::string> changed;
        walk(root, "", now, changed);
        last_ = std::move(now);
        return changed;
    }

    /// Where `node` is in its tree, as `changes` names it.
    static std::string path(const eng::Node& node) {
        return node.parent() ? path(*node.parent()) + "/" + label(node) : "/" + label(node);
    }

private:
    static std::string label(const eng::Node& node) {
        if (!node.name().empty()) return node.name();
        int status = 0;
        char* name = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status);
        std::string s = status == 0 ? name : typeid(node).name();
        std::free(name);
        return s;
    }
    void walk(eng::Node& node, const std::string& path, std::map<const eng::Node*, State>& now,
              std::vector<std::string>& changed) {
        const auto content = node.localBounds();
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
                changed.push_back(here + " [" + how + "]");
        }
        now[&node] = state;
        if (!node.visible()) return;
        for (const auto& child : node.children()) walk(*child, here, now, changed);
    }
    std::map<const eng::Node*, State> last_;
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
        const int stillDrawn = watchStill(view.name, stillSpan);
        const double stillCpu = stillShare(view.name);
        // The same with the two pieces that move over every screen by design held out of sight.
        const bool button = minis.button().visible();
        auto* bar = dynamic_cast<game::TopMenu*>(game::ControlTopMenu::getInstall().topMenu());
        const bool ticker = bar && bar->ticker().visible();
        minis.button().setVisible(false);
        if (bar) bar->ticker().setVisible(false);
        tour_.wait(1);
        const int heldDrawn = watchStill(view.name + ", held", stillSpan);
        const double heldCpu = stillShare(view.name + ", held");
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
        std::printf("view %s %d %d %.2f %.3f %.3f %d %.0f %d %.2f\n", name.c_str(), open, stillDrawn, stillCpu,
                    percentile(work, 0.5), percentile(work, 0.99), maxDraws, residentMiB(), heldDrawn, heldCpu);
        std::fflush(stdout);
    }

private:
    /// The frames drawn over `span` of the client's time, stepped at full speed. With SHOW_MOVING,
    /// names on stderr the nodes that changed meanwhile and how the frames reached the window.
    int watchStill(const std::string& name, eng::Millis span) {
        auto& clock = eng::Context::current().clock();
        const int before = backend_.frames;
        backend_.damageSince();
        TreeWatch watch;
        std::map<std::string, int> moving;
        for (const eng::Millis end = clock.now() + span; clock.now() < end;) {
            tour_.wait(1);
            if (!settings_.showMoving) continue;
            for (const auto& path : watch.changes(tour_.stage())) ++moving[path];
            for (const eng::Node* node : tour_.stage().frameWanters()) ++moving[TreeWatch::path(*node) + " [frames]"];
        }
        const int drawn = backend_.frames - before;
        if (!settings_.showMoving) return drawn;
        for (const auto& [path, times] : moving)
            std::fprintf(stderr, "moving on %s: %s (%d frames)\n", name.c_str(), path.c_str(), times);
        std::fprintf(stderr, "damage on %s: %s\n", name.c_str(), backend_.damageSince().c_str());
        return drawn;
    }

    /// The share of a core, in percent, that the process takes over real time with nothing touched.
    /// With SHOW_MOVING, says on stderr how it went: the turns of the loop and the frames drawn each
    /// second, and the milliseconds each second that the loop's thread spent in the client, in the
    /// GL driver and taking input, beside those of the whole process (the rasteriser's threads too).
    double stillShare(const std::string& name) {
        window_.setFast(false);
        const double wall = wallMs(), cpu = processMs(), thread = threadMs(), driver = backend_.driverMs,
                     input = window_.inputMs, swap = window_.swapMs;
        const int turns = window_.turns, frames = backend_.frames;
        const long slept = settings_.showMoving ? otherThreadsSlept() : 0;
        tour_.wait(settings_.stillMs);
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
        return share;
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
