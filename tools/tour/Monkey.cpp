// The monkey: the real client against the stand-in, played at random for hours of its own clock.
// Every step is drawn from one seeded source, so a seed and a step number repeat a failure.
#include "Monkey.h"

#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "game/Config/ConfigGameCode.h"
#include "game/Config/ConfigNameScreen.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/AccountRequests.h"
#include "game/model/Agency.h"
#include "game/model/DataEvent.h"
#include "game/model/MainData.h"
#include "game/view/BaseScreen.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllLoading.h"
#include "game/view/ControllMiniGame.h"
#include "game/view/ControllScreen.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/login/DialogLogin.h"
#include "game/view/minigame/vevido/ScreenMiniGameVevIdo.h"
#include "game/view/minimenu/MiniMenuButton.h"
#include "game/view/minimenu/ScreenMiniMenu.h"
#include "platform/Window.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <cxxabi.h>
#include <exception>
#include <mutex>
#include <random>
#include <set>
#include <thread>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
#include <sanitizer/common_interface_defs.h>
// Either sanitizer brings in the runtime that offers the death callback, so one macro guards both
// its declaration and its registration.
#define MONKEY_SANITIZED 1
#endif

namespace tour {
// Named, because the tour's files share unity batches, each with its own anonymous helpers.
namespace monkey {
namespace {

using Clock = std::chrono::steady_clock;
// The longest piece of time that pass hands to the client at once. A wait that is no multiple of
// it ends in a shorter frame: 300 ms is 18 frames of 16 ms and one of 12.
constexpr eng::Millis kFrameMs = 16;
constexpr eng::Millis kSecond = 1000;
/// 2026-12-29 12:00 UTC: the calendar follows the client's clock from here, so days and dates repeat.
constexpr std::int64_t kEpochMs = 1798545600000;
/// A busy overlay that stays this long, with the network answering at once, never goes.
constexpr eng::Millis kBusyLimitMs = 30 * kSecond;
/// The ready account's password, which the tour logs in with, and one that it mistypes: neither
/// may show in the log, and neither is among the texts typed at random.
constexpr std::string_view kPassword = "demo1234";
constexpr std::string_view kWrongPassword = "wrong1234";
/// A frame drawn every this many frames, so that drawing is played too.
constexpr int kDrawEvery = 60;
/// A line of progress every this much of the client's time.
constexpr eng::Millis kProgressMs = 10 * 60 * kSecond;

// ------------------------------------------------------------------ what a crash prints

/// The line that a crash, a sanitizer's report or a stuck run ends with: kept up to date before
/// every step and written with async-signal-safe calls only.
char gNote[1024] = "monkey: died before the first step\n";
// Atomic because the playing thread raises it while the watchdog's thread reads it. Its value
// means nothing by itself; the watchdog looks just for a change.
std::atomic<std::uint64_t> gBeat{0};

// A write may take a part of the bytes, so the loop goes on from where it stopped. On an error it
// gives up, as a dying process has nowhere to report it.
void writeNote() {
    const char* p = gNote;
    std::size_t left = std::strlen(gNote);
    while (left > 0) {
        const ssize_t n = ::write(2, p, left);
        if (n <= 0) return;
        p += n;
        left -= std::size_t(n);
    }
}

// Putting the default action back and raising the signal again lets the process die of the
// original signal, so that whoever started it still sees the true cause. Without the reset the
// handler would be entered again.
extern "C" void onFatalSignal(int signal) {
    writeNote();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

#ifdef MONKEY_SANITIZED
// The sanitizer's runtime calls this before it ends the process, which it may do without raising
// one of the signals handled above.
extern "C" void onSanitizerDeath() { writeNote(); }
#endif

// SIGABRT is among them because failed assertions, uncaught exceptions and the watchdog's own
// abort all end in it.
void watchForCrashes() {
    std::signal(SIGABRT, onFatalSignal);
    std::signal(SIGSEGV, onFatalSignal);
    std::signal(SIGFPE, onFatalSignal);
    std::signal(SIGBUS, onFatalSignal);
#ifdef MONKEY_SANITIZED
    __sanitizer_set_death_callback(onSanitizerDeath);
#endif
}

/// Aborts with the note when neither a frame nor a step has come for `seconds` of wall time: a
/// loop that never returns.
class Watchdog {
public:
    explicit Watchdog(double seconds) : thread_([this, seconds] { watch(seconds); }) {}
    // The flag is set under the lock so that the watching thread cannot test it and then sleep
    // through the notification. The join must follow, since destroying a std::thread that is still
    // joinable terminates the program.
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

private:
    // Wakes once a second and compares the beat with the last one seen; any change starts the wall
    // time over. With a limit of 60 s the abort therefore comes somewhat later than 60 s after the
    // last beat, by up to about two seconds.
    void watch(double seconds) {
        std::unique_lock lock(mutex_);
        std::uint64_t seen = gBeat.load();
        auto since = Clock::now();
        // wait_for gives the predicate's value: false after a second without news, which runs the
        // body, and true once the destructor has set the flag, which ends the thread.
        while (!wake_.wait_for(lock, std::chrono::seconds(1), [this] { return done_; })) {
            if (const auto beat = gBeat.load(); beat != seen) {
                seen = beat;
                since = Clock::now();
            } else if (std::chrono::duration<double>(Clock::now() - since).count() > seconds) {
                static const char stuck[] = "monkey: STUCK: no frame and no step for too long\n";
                (void)::write(2, stuck, sizeof stuck - 1);
                writeNote();
                std::abort();
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    // Declared last, so that the mutex, the condition variable and the flag are built before the
    // thread that uses them starts.
    std::thread thread_;
};

// ------------------------------------------------------------------ what it plays

std::string clockText(eng::Millis ms) {
    char text[32];
    // The hours are not wrapped at 24, so long runs stay readable: 3723004 ms gives 01:02:03.004.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld.%03lld", (long long)(ms / 3600000),
                  (long long)(ms / 60000 % 60), (long long)(ms / 1000 % 60), (long long)(ms % 1000));
    return text;
}

// The second number of statm is the resident size in pages, hence the page size: 25600 pages of
// 4096 bytes give 100. Where the file cannot be opened or read the result is 0, which spoils a
// progress line but stops nothing.
long residentMegabytes() {
    long pages = 0, resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return resident * ::sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

// Gives the class of the object itself, not of the reference, without its namespaces: a
// game::DialogLogin gives DialogLogin. If demangling fails the raw name is used.
std::string typeName(const eng::Node& node) {
    int status = 0;
    const char* mangled = typeid(node).name();
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : mangled;
    // The demangler allocates its result with malloc, so it is freed here, after the copy into the
    // string; freeing null does nothing.
    std::free(plain);
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

/// Texts a person or a hostile paste could give: names, numbers, Vietnamese, markup, very long ones.
const std::vector<std::string>& texts() {
    // Texts are drawn by position, as are the entries of the other tables below. Adding, removing
    // or moving an entry therefore changes what an old seed plays.
    static const std::vector<std::string> all = {
        "demo",
        "0987654321",
        "NIMBO2026",
        "TANTHU",
        "Xin chào Việt Nam ỔỮ",
        "<b>x</b>&amp;'\"<br/>",
        "{0}{1}%s%n",
        "😀🂡♠♥",
        "-1",
        "0",
        "99999999999999999999",
        " ",
        std::string(300, 'a'),
        "a\nb\tc",
        std::string("\xff\xfe\xc3", 3),
    };
    return all;
}

constexpr int kKeys[] = {platform::KeyEnter,    platform::KeyEscape, platform::KeyBackspace, platform::KeyTab,
                         platform::KeyDelete,   platform::KeyLeft,   platform::KeyRight,     platform::KeyUp,
                         platform::KeyDown,     platform::KeyHome,   platform::KeyEnd,       platform::KeyPageUp,
                         platform::KeyPageDown, platform::KeyA,      platform::KeyC,         platform::KeyV,
                         platform::KeyX,        platform::KeyZ};

/// Every code that routes somewhere, and some that route nowhere.
const std::vector<std::string_view>& codes() {
    using C = game::ConfigGameCode;
    static const std::vector<std::string_view> all = {
        C::TLMNSOLO,
        C::TLMN,
        C::PHOMSOLO,
        C::PHOM,
        C::BACAY,
        C::XOCDIA,
        C::MAUBINH,
        C::POKER,
        C::BAU_CUA_CA,
        C::SLOT_BACAY,
        C::SLOT_POKER,
        C::SLOT_X2,
        C::HU_DAIPHAT,
        C::SLOT_Z23,
        C::TAI_XIU,
        C::OAN_TU_TI,
        C::VONG_QUAY_VIZ,
        C::SLOT_ZUVUZ,
        C::SLOT_ZUZAVEZARIV,
        C::SLOT_AGM,
        C::SLOT_ATX,
        C::SLOT_DOV,
        C::SLOT_DECHE,
        C::SLOT_KIMCUONG,
        C::SLOT_RIDIZEV,
        C::DRAGON_TIGER,
        C::DOI_THUONG,
        C::NAP_TIEN,
        C::MUA_BAN,
        C::HOM_THU,
        C::SU_KIEN,
        C::SHOW_TRANH,
        C::CUA_HANG,
        "",
        "no_such_game",
    };
    return all;
}

const std::vector<std::string_view>& screenNames() {
    using S = game::ConfigNameScreen;
    static const std::vector<std::string_view> all = {
        S::LOGIN,
        S::REGISTER,
        S::WELCOME,
        S::SELECT_GAME,
        S::LOBBY,
        S::PLAYING,
        S::PASSWORD_RECOVERY,
        S::PERSONAL,
        S::PERSONAL_AVATAR,
        S::PERSONAL_HISTORY,
        S::PERSONAL_INPUT_SDT,
        S::PERSONAL_XAC_THUC_SDT,
        S::DRAGON_TIGER,
        S::SLOT_ZUZAVEZARIV,
        S::DEDARORO,
        S::SLOT_VUVADAR,
        S::SLOT_RIDIZEV,
        S::SLOT_DECHE,
        S::SLOT_ZUVUZ,
        S::SLOT_Z23,
        S::BAU_CUA_CA,
    };
    return all;
}

// A view that the monkey can open directly. The name goes into the step's note, and the opener is
// given the seeded source so that arguments it draws repeat with the seed as well.
struct Opening {
    const char* name;
    std::function<void(std::mt19937_64&)> open;
    /// Whether its opener, which holds its pictures, is shown; none when it has its own.
    std::function<bool(const Tour&)> over = {};
};

bool onScreen(std::string_view name) { return game::MainData::getInstall().nameScreen == name; }

// The account name holds angle brackets and accented letters, so popups that build markup from it
// meet characters that could be taken for a tag.
game::Agency someAgency() {
    game::Agency agency;
    agency.bank_name = "Vietcombank";
    agency.bank_account__name = "Nguyễn <Văn> A";
    agency.bank_account_number = "0123456789";
    agency.bank_rate_viz_to_vnd = 1.2;
    return agency;
}

game::DataEvent someEvent() {
    game::DataEvent event;
    event.EventName = "top";
    event.EventDisplayName = "Đua top";
    event.type = 2;
    event.gameCode = "tienlen";
    return event;
}

/// Whether the live Ror Ere window, whose atlas its history and daily top draw from, is open.
bool rorEreShown(const Tour&) {
    return game::ControllMiniGame::getInstall().window(game::ConfigGameCode::TAI_XIU) != nullptr;
}

/// Whether a slot is shown whose atlas holds the pictures of its top and history, which only a slot
/// opens.
bool slotShown(const Tour& tour) { return tour.hasPicture("HomeIconJackpot0000"); }

/// The popups, each opened as its opener in the client opens it, with made-up arguments where it
/// takes some. The slots' help is left to their panels: its picture is in the slot's own atlas.
const std::vector<Opening>& dialogs() {
    using D = game::ControllScreenDialog;
    // Turns a member function without arguments into an opener that ignores the random source. The
    // singleton is fetched when the popup is opened, not when the table is built.
    static const auto of = [](void (D::*open)()) { return [open](std::mt19937_64&) { (D::getInstall().*open)(); }; };
    static const std::vector<Opening> all = {
        {"login", of(&D::addLogin)},
        {"register", of(&D::addRegister)},
        {"guide", of(&D::addScreenHuongDan)},
        {"shop", of(&D::addScreenCuaHang)},
        {"personal info", of(&D::addScreenThongTinCaNhan)},
        {"older personal info", of(&D::addInfoUser)},
        {"trading", of(&D::addChangeViz)},
        {"prize exchange", of(&D::addDoiThuong)},
        {"slot top", [](std::mt19937_64& r) { D::getInstall().addSlotTop(int(r() % 12)); }, slotShown},
        {"create table", of(&D::addCreateTableLobby)},
        {"enter table", of(&D::addVaoBan)},
        {"mail", of(&D::addDialogMail)},
        {"web page", [](std::mt19937_64&) { D::getInstall().addView("http://127.0.0.1:2095/huong-dan"); }},
        {"events", of(&D::addEventInGame)},
        {"ror ere history",
         [](std::mt19937_64&) { D::getInstall().addSoiCau(eng::parseJson(R"([{"dice":[1,2,3]},{}])")); }, rorEreShown},
        {"ror ere top", of(&D::addTopVevIdoKavo), rorEreShown},
        {"prediction", of(&D::addDuDoan)},
        {"riding-hood pick", of(&D::addMiniGameZUVUZ),
         [](const Tour&) { return onScreen(game::ConfigNameScreen::SLOT_ZUVUZ); }},
        {"zed eza chart", [](std::mt19937_64&) { D::getInstall().addChartZurAvo(eng::Json::array(), "1"); },
         [](const Tour&) {
             return game::ControllMiniGame::getInstall().window(game::ConfigGameCode::BAU_CUA_CA) != nullptr;
         }},
        {"ror ere chart", [](std::mt19937_64&) { D::getInstall().addChartVevIdo(eng::Json::array(), "1"); },
         [](const Tour&) {
             return game::ControllMiniGame::getInstall().window(game::ScreenMiniGameVevIdo::ATLAS) != nullptr;
         }},
        {"bonus exchange", of(&D::addDoiTichLuy)},
        {"verification terms", of(&D::addDieuKienXacThuc)},
        {"bank transfer", [](std::mt19937_64&) { D::getInstall().addXacNhanCKNganHang(someAgency()); }},
        {"transfer check", [](std::mt19937_64&) { D::getInstall().addXacThucCKViz(someAgency()); }},
        {"otp", of(&D::addXacNhanOTP)},
        {"event top", [](std::mt19937_64&) { D::getInstall().addEventTop(someEvent()); }},
        {"picture collecting", of(&D::addEventGhepTranh)},
        {"password reset", of(&D::addResetPassWord)},
        {"goods check", [](std::mt19937_64&) { D::getInstall().addXacThucKH(eng::Json::object()); }},
        {"transfer history", of(&D::addDTTNH)},
        {"viz trading", of(&D::addGiaoDichViz)},
        {"agent registration", of(&D::addDangKyDaiLy)},
        {"top-up step 2", [](std::mt19937_64&) { D::getInstall().addMoneyStep2("", "1"); }},
        {"top-up", of(&D::addDialogAddMoney)},
    };
    return all;
}

/// The messages of the message layer.
const std::vector<Opening>& messages() {
    using M = game::ControllDialog;
    static const std::vector<Opening> all = {
        {"toast", [](std::mt19937_64&) { M::getInstall().addMessErr(eng::Markup::escape("Lỗi <thử>")); }},
        {"notice", [](std::mt19937_64&) { M::getInstall().addDialogThongBao(eng::Markup::escape("Thông báo")); }},
        {"xac nhan", [](std::mt19937_64&) { M::getInstall().addDialogXacNhan(eng::Markup::escape("Đồng ý?"), [] {}); }},
        {"confirm",
         [](std::mt19937_64&) {
             // Both answers get an empty callback, so a later random tap on either of them runs
             // nothing of the monkey's.
             M::getInstall().addDialogConfirm(
                 "Xác nhận?", [] {}, [] {});
         }},
        {"top-up prompt", [](std::mt19937_64&) { M::getInstall().addDialogNapTien("Nạp thêm"); }},
        {"jackpot", [](std::mt19937_64&) { M::getInstall().addNoHu(eng::Markup::escape("Nổ hũ 1.000.000")); }},
        {"free wheel", [](std::mt19937_64&) { M::getInstall().addGetFreeWheel(); }},
        {"avatar picker", [](std::mt19937_64&) { M::getInstall().addChangeAvatar(); }},
        {"phone update", [](std::mt19937_64&) { M::getInstall().addCapNhatSDT(); }},
        {"welcome", [](std::mt19937_64&) { M::getInstall().addRegisterComplete(); }},
        {"ror ere chat",
         [](std::mt19937_64&) {
             M::getInstall().addDialogChatVevIdo({"a: xin chào", "<b>"});
         },
         rorEreShown},
    };
    return all;
}

/// The floating windows, as the radial menu opens them.
const std::vector<Opening>& miniGames() {
    using G = game::ControllMiniGame;
    // The same adapter as for the popups, for the layer of the floating windows.
    static const auto of = [](void (G::*open)()) { return [open](std::mt19937_64&) { (G::getInstall().*open)(); }; };
    static const std::vector<Opening> all = {
        {"ror ere", of(&G::_showVevIdo)},    {"zed eza", of(&G::_showZurAvo)},
        {"der er ez", of(&G::_showZadAzIr)}, {"three-card slot", of(&G::_showBacay)},
        {"poker slot", of(&G::_showPoker)},  {"x2 slot", of(&G::_showSlotX2)},
        {"wheel", of(&G::_showVongQuay)},    {"older ror ere", of(&G::addVevIdo)},
    };
    return all;
}

// ------------------------------------------------------------------ the run

class Monkey {
public:
    Monkey(Tour& tour, const MonkeyOptions& options) : tour_(tour), options_(options), random_(options.seed) {}

    // Plays until the time is up, the step to stop at is reached or something fails; gives 0, or 1
    // after a failure.
    int run();

private:
    // One move, in two parts. Making it draws the random choices and writes them into the text;
    // acting comes later, after the text has been noted, so that a crash inside the action is
    // reported under the right step.
    struct Step {
        std::string what;
        std::function<void()> act;
    };
    using Maker = Step (Monkey::*)();
    // An entry of the table in run: its chance is its weight divided by the sum of all weights.
    struct Kind {
        int weight;
        Maker make;
    };

    // Drawing from the seeded source only.
    int below(std::size_t n) { return n ? int(random_() % n) : 0; }
    // Draws in ten-thousandths of the range and leaves out the upper end: between(0, 10) gives 0,
    // 0.001 and so on up to 9.999.
    float between(float lo, float hi) { return lo + float(random_() % 10000) / 10000.f * (hi - lo); }
    // Uses one draw. chance(30) holds for the values 0 to 29 out of 0 to 99.
    bool chance(int percent) { return below(100) < percent; }
    // Braces fix the order of the two draws, x before y. The arguments of a plain function call
    // have no such order, and a seed could then play differently with another compiler.
    eng::Point anywhere() {
        return {between(0, tour_.stage().stageWidth() - 1), between(0, tour_.stage().stageHeight() - 1)};
    }
    /// A point on a node that takes touches, the topmost one under it where possible.
    eng::Node* someTarget(eng::Point& at);
    static std::string pointText(eng::Point p);

    Step tapTarget();
    Step tapAnywhere();
    Step drag();
    Step twoFingers();
    Step wheel();
    Step key();
    Step typeText();
    Step resize();
    Step idle();
    Step route();
    Step screen();
    Step dialog();
    Step message();
    Step miniGame();
    Step closeViews();
    Step login();
    Step logout();
    Step cutLink();

    /// Taps as a person would, failing when a passing toast takes a tap meant for a control below.
    void tapAt(eng::Point at);
    /// Lets `ms` of the client's time pass frame by frame, checking the clock and each frame's time.
    void pass(eng::Millis ms);
    void check(const Step& step);
    /// Fails on a line of the client's log that shows a password that the monkey typed or the
    /// player's token.
    void watchForSecrets(std::string_view line);
    void fail(const std::string& why);
    void noteStep(const Step& step);
    void remember();
    [[nodiscard]] int miniWindows() const;
    [[nodiscard]] std::string repeatLine() const;

    Tour& tour_;
    MonkeyOptions options_;
    std::mt19937_64 random_;
    // The number of the step being played; 1 is the start with its login, and the random steps
    // follow from 2.
    long step_ = 0;
    // The client's clock after the start step. Times in notes and the length of the run count from
    // here; it is 0 while the client starts.
    eng::Millis started_ = 0;
    // When pass first saw the busy overlay of the present stretch, or -1 while it is not shown.
    eng::Millis busySince_ = -1;
    // Set by cutLink when it cuts an open link and cleared by the next check, which then tests
    // what a lost link must leave behind.
    bool cut_ = false;
    // Once set it stays set; the loops in pass and run end on it.
    bool failed_ = false;
    int frames_ = 0;
    double slowest_ = 0;
    std::string slowestAt_;
    // How many of the tour's failures have been seen, so that a growing list shows a new one.
    std::size_t tourFailures_ = 0;
    // Folds the text of each step, in order, and at the end the message counts. Two runs that
    // print different digests have not played alike.
    std::uint64_t digest_ = 1469598103934665603ull;
    // Layer and class of the views seen after a step, each pair once and in sorted order for the
    // final listing.
    std::set<std::string> seen_;
};

// Cuts the fractions off for the log, so 12.9 shows as 12; the actions themselves use the exact
// point.
std::string Monkey::pointText(eng::Point p) { return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)); }

eng::Node* Monkey::someTarget(eng::Point& at) {
    std::vector<eng::Node*> all;
    // A hidden or untouchable node is skipped with its whole subtree, as touches do not get to its
    // children either. The list follows the order of the tree, so the same state of the client
    // gives the same list to draw from.
    std::function<void(eng::Node&)> collect = [&](eng::Node& node) {
        if (!node.visible() || !node.touchable()) return;
        if (node.hasListener(eng::events::TOUCH) || node.hasListener(eng::events::TRIGGERED)) all.push_back(&node);
        for (const auto& child : node.children()) collect(*child);
    };
    collect(tour_.stage());
    if (all.empty()) return nullptr;
    const float w = tour_.stage().stageWidth(), h = tour_.stage().stageHeight();
    // Picks a spot between 10 % and 90 % of the node's width and height, then forces it onto the
    // stage. On a stage 1136 wide, a node at x 1100 that is 100 wide may give 1180, which becomes
    // 1135.
    auto pointOn = [&](eng::Node& node) {
        const eng::Rect b = node.boundsIn(nullptr);
        return eng::Point{std::clamp(b.x + between(0.1f, 0.9f) * b.width, 0.f, w - 1),
                          std::clamp(b.y + between(0.1f, 0.9f) * b.height, 0.f, h - 1)};
    };
    // A few tries for one that a tap reaches, then any; now and then any at once, as a person taps
    // a control that shows around something on top of it.
    for (int i = chance(15) ? 12 : 0; i < 12; ++i) {
        eng::Node* node = all[std::size_t(below(all.size()))];
        at = pointOn(*node);
        eng::Node* hit = tour_.stage().hitTest(at);
        // A tap often lands on a picture or label inside a control, so a hit that the node
        // contains counts as reaching it.
        if (hit && node->contains(hit)) return node;
    }
    eng::Node* node = all[std::size_t(below(all.size()))];
    at = pointOn(*node);
    return node;
}

Monkey::Step Monkey::tapTarget() {
    eng::Point at;
    eng::Node* node = someTarget(at);
    // With nothing to touch, as when no listener is visible, the step falls back to a blind tap,
    // so that a step always comes out.
    if (!node) return tapAnywhere();
    // The node is described now and the action keeps just the point, so the tap does not depend on
    // the node still being there.
    return {"tap " + typeName(*node) + " '" + node->name() + "' at " + pointText(at), [this, at] { tapAt(at); }};
}

Monkey::Step Monkey::tapAnywhere() {
    const eng::Point at = anywhere();
    return {"tap at " + pointText(at), [this, at] { tapAt(at); }};
}

Monkey::Step Monkey::drag() {
    eng::Point from = anywhere();
    // someTarget leaves the point alone when it finds nothing, so the random start drawn above
    // stands.
    if (chance(60)) someTarget(from);
    // Half of the drags are short, less than about 200 to each side. Their end is not forced onto
    // the stage, so they also play a finger that slides off the edge.
    const eng::Point to =
        chance(50) ? anywhere() : eng::Point{from.x + between(-200, 200), from.y + between(-200, 200)};
    const int steps = 1 + below(20);
    return {"drag " + pointText(from) + " to " + pointText(to) + " in " + std::to_string(steps),
            [this, from, to, steps] { tour_.drag(from, to, steps); }};
}

Monkey::Step Monkey::twoFingers() {
    eng::Point a = anywhere(), b = anywhere();
    if (chance(70)) someTarget(a);
    return {"two fingers at " + pointText(a) + " and " + pointText(b), [this, a, b] {
                auto& stage = tour_.stage();
                stage.pointerDown(0, a);
                stage.pointerDown(1, b);
                pass(kFrameMs);
                stage.pointerMove(1, {b.x + 30, b.y});
                // The first finger lifts while the second is still down and has just moved, so
                // touches with overlapping lives are played, not two taps in a row.
                stage.pointerUp(0, a);
                pass(kFrameMs);
                stage.pointerUp(1, b);
            }};
}

Monkey::Step Monkey::wheel() {
    const eng::Point at = anywhere();
    const float dy = between(-5, 5);
    return {"wheel " + std::to_string(dy) + " at " + pointText(at), [this, at, dy] { tour_.stage().wheel(at, 0, dy); }};
}

Monkey::Step Monkey::key() {
    const int code = kKeys[below(std::size(kKeys))];
    // Ctrl comes in 30 % of the cases and Shift in 10 % of the remaining 70 %, which makes 7 %
    // with Shift and 63 % with neither.
    const auto mods = std::uint16_t(chance(30) ? platform::ModCtrl : chance(10) ? platform::ModShift : 0);
    return {"key " + std::to_string(code) + " mods " + std::to_string(mods), [this, code, mods] {
                tour_.stage().keyDown(code, mods, false);
                tour_.stage().keyUp(code, mods);
            }};
}

Monkey::Step Monkey::typeText() {
    const std::string text = texts()[std::size_t(below(texts().size()))];
    std::vector<eng::Node*> fields;
    std::function<void(eng::Node&)> collect = [&](eng::Node& node) {
        // Unlike in someTarget, an untouchable branch is searched too; only hidden ones are
        // skipped.
        if (!node.visible()) return;
        if (dynamic_cast<eng::TextInput*>(&node)) fields.push_back(&node);
        for (const auto& child : node.children()) collect(*child);
    };
    collect(tour_.stage());
    // The note shows the first 24 bytes at most, so that the text of 300 letters does not crowd
    // out the rest of it.
    std::string what = "type '" + text.substr(0, 24) + "'";
    // Without a field, and in a fifth of the other cases, the text is typed with no tap before it,
    // so that typing is also played when no field was just chosen.
    if (fields.empty() || chance(20)) return {what, [this, text] { tour_.type(text); }};
    eng::Node* field = fields[std::size_t(below(fields.size()))];
    const eng::Point at = eng::Headless::centreOf(*field);
    return {what + " into " + typeName(*field) + " '" + field->name() + "' at " + pointText(at), [this, at, text] {
                tapAt(at);
                tour_.type(text);
            }};
}

Monkey::Step Monkey::resize() {
    static constexpr eng::Point kSizes[] = {{1136, 640},  {1920, 1080}, {1024, 768}, {800, 480},
                                            {2560, 1440}, {640, 1136},  {320, 240},  {1280, 720}};
    eng::Point size = kSizes[below(std::size(kSizes))];
    // Replaces the size drawn above in 30 % of the cases with an odd one, 200 to 2599 wide and 200
    // to 1599 high.
    if (chance(30)) size = {float(200 + below(2400)), float(200 + below(1400))};
    return {"resize to " + pointText(size), [this, size] { tour_.stage().setStageSize(size.x, size.y); }};
}

Monkey::Step Monkey::idle() {
    // One wait in ten lasts 1 to 10 whole minutes, the others 1 to 60 seconds. Ten minutes are
    // 37500 frames in pass, each with its checks, so a long wait costs real time too.
    const eng::Millis ms =
        chance(10) ? eng::Millis(60 * kSecond * (1 + below(10))) : eng::Millis(kSecond * (1 + below(60)));
    return {"wait " + std::to_string(ms) + " ms", [this, ms] { pass(ms); }};
}

Monkey::Step Monkey::route() {
    const std::string code(codes()[std::size_t(below(codes().size()))]);
    return {"route '" + code + "'", [code] { game::ControllScreen::getInstall().changeScreenWithGameCode(code); }};
}

Monkey::Step Monkey::screen() {
    const std::string name(screenNames()[std::size_t(below(screenNames().size()))]);
    return {"screen '" + name + "'", [name] { game::ControllScreen::getInstall().changeScreen(name); }};
}

Monkey::Step Monkey::dialog() {
    const Opening& opening = dialogs()[std::size_t(below(dialogs().size()))];
    // The pictures of such a popup are in its opener's atlas, so without the opener a mini game is
    // opened in its place. The test is made while the step is made, just before it is played.
    if (opening.over && !opening.over(tour_)) return miniGame();
    // The action may keep a reference to the entry because the table is static and is not changed
    // after it is built.
    return {std::string("open popup ") + opening.name, [this, &opening] { opening.open(random_); }};
}

Monkey::Step Monkey::message() {
    const Opening& opening = messages()[std::size_t(below(messages().size()))];
    if (opening.over && !opening.over(tour_)) return miniGame();
    return {std::string("open message ") + opening.name, [this, &opening] { opening.open(random_); }};
}

Monkey::Step Monkey::miniGame() {
    const Opening& opening = miniGames()[std::size_t(below(miniGames().size()))];
    return {std::string("open mini game ") + opening.name, [this, &opening] { opening.open(random_); }};
}

Monkey::Step Monkey::closeViews() {
    return {"close every popup, message and mini game", [] {
                game::ControllDialog::getInstall().removeAll();
                game::ControllScreenDialog::getInstall().removeAll();
                game::ControllMiniGame::getInstall().removeAll();
            }};
}

Monkey::Step Monkey::login() {
    const bool keep = chance(50);
    // Half of the logins go through the tour's own helper, the others through the dialog as a
    // player would; the draw for keeping Ror Ere matters to the first kind alone.
    if (chance(50))
        return {std::string("log in") + (keep ? " keeping Ror Ere" : ""), [this, keep] {
                    if (!game::MainData::getInstall().ktLogin) tour_.login(keep);
                }};
    const bool wrong = chance(15);
    return {std::string("log in through the dialog") + (wrong ? " with a wrong password" : ""), [this, wrong] {
                auto& popups = game::ControllScreenDialog::getInstall();
                if (!popups.shown("login")) popups.addLogin();
                // Gives a popup that was just added some frames before it is used.
                pass(300);
                auto* dialog = dynamic_cast<game::DialogLogin*>(popups.shown("login"));
                // The popup may have gone during those frames, so it is looked up again after them
                // and the step ends quietly without it.
                if (!dialog) return;
                dialog->userName().setText("demo");
                dialog->password().setText(std::string(wrong ? kWrongPassword : kPassword));
                // Goes through tapAt and not straight to the button's handler, so a toast lying
                // over the button is noticed.
                tapAt(eng::Headless::centreOf(dialog->loginButton()));
            }};
}

Monkey::Step Monkey::logout() {
    return {"log out", [] {
                // As the personal info's logout does once confirmed.
                game::MainData::getInstall().ktLogin = false;
                game::ClientToServer::getInstall().senData(game::SendLogout::begin());
            }};
}

Monkey::Step Monkey::cutLink() {
    // The state of the link is read before the cut, which would change it. The frames that run
    // plays after the action give the client time to handle the close before check looks at the
    // result.
    return {"cut the link", [this] {
                // Only a link that was open has a close to handle.
                cut_ = game::ClientToServer::getInstall().isConnect();
                for (auto link : tour_.server().links()) tour_.server().cut(link);
            }};
}

void Monkey::tapAt(eng::Point at) {
    auto& stage = tour_.stage();
    // A toast passes by itself, so it must not swallow a tap on a button or a text field beneath
    // it. The test compares what is hit with the toast and without it.
    if (auto* toast = game::ControllDialog::getInstall().shown("toast")) {
        eng::Node* hit = stage.hitTest(at);
        if (hit && toast->contains(hit)) {
            // The toast is out of the way for a single hit test and is put back at once, so the
            // client does not notice.
            toast->setTouchable(false);
            eng::Node* below = stage.hitTest(at);
            toast->setTouchable(true);
            // Climbs from the node that was hit, since that may be a label inside the button. When
            // no button or field is found, the tap goes ahead and lands on the toast.
            for (eng::Node* n = below; n; n = n->parent())
                if (dynamic_cast<eng::Button*>(n) || dynamic_cast<eng::TextInput*>(n))
                    return fail("the error toast takes a tap meant for " + typeName(*n) + " '" + n->name() + "' at " +
                                pointText(at));
        }
    }
    tour_.tap(at);
}

// Every check on time is made here, frame by frame, so a step that wants to wait should use this
// and not the tour's wait. It returns early after a failure, with time left over.
void Monkey::pass(eng::Millis ms) {
    auto& clock = eng::Context::current().clock();
    while (ms > 0 && !failed_) {
        const eng::Millis frame = std::min(ms, kFrameMs);
        const eng::Millis before = clock.now();
        const auto wallBefore = Clock::now();
        tour_.wait(frame);
        // Drawing is done inside the measured part, so a slow picture counts against the frame's
        // limit as well.
        if (++frames_ % kDrawEvery == 0) tour_.draw();
        const double seconds = std::chrono::duration<double>(Clock::now() - wallBefore).count();
        // Keeps the watchdog calm during a long wait, which is a single step but many frames.
        ++gBeat;
        if (seconds > slowest_) {
            slowest_ = seconds;
            slowestAt_ = "step " + std::to_string(step_) + " at " + clockText(clock.now() - started_);
        }
        // The client's clock must move by exactly the time handed in; a jump or a standstill would
        // make a seed's times meaningless.
        if (clock.now() != before + frame)
            fail("the clock went from " + std::to_string(before) + " to " + std::to_string(clock.now()) +
                 " over a frame of " + std::to_string(frame) + " ms");
        if (seconds > options_.frameSeconds) fail("a frame took " + std::to_string(seconds) + " s");
        if (game::ControllLoading::getInstall().isLoading()) {
            if (busySince_ < 0) busySince_ = clock.now();
            // Counts in the client's time, from the first frame on which pass saw the overlay. A
            // frame without the overlay starts the count over, so several short waits in a row do
            // not add up.
            if (clock.now() - busySince_ > kBusyLimitMs) fail("the busy overlay has stayed for 30 s");
        } else {
            busySince_ = -1;
        }
        ms -= frame;
    }
}

// The floating button and the radial menu are children of the same layer and belong to it, so they
// are left out; other children count if they are screens.
int Monkey::miniWindows() const {
    auto& layer = game::ControllMiniGame::getInstall();
    int count = 0;
    for (const auto& child : layer.children())
        if (child.get() != static_cast<eng::Node*>(&layer.button()) &&
            child.get() != static_cast<eng::Node*>(&layer.menu()) && dynamic_cast<game::BaseScreen*>(child.get()))
            ++count;
    return count;
}

// Called after the frames that follow a step, so a view that opens and closes within one step is
// not recorded.
void Monkey::remember() {
    auto see = [this](eng::Node* node, const char* layer) {
        if (node) seen_.insert(std::string(layer) + " " + typeName(*node));
    };
    see(game::ControllScreen::getInstall().currentScreen(), "screen");
    auto& popups = game::ControllScreenDialog::getInstall();
    // The popups sit on two layers, and children that are not screens, such as a shadow, are
    // passed over.
    for (int layer : {1, 2})
        for (const auto& child : popups.layer(layer).children())
            if (dynamic_cast<game::BaseScreen*>(child.get())) see(child.get(), "popup");
    auto& minis = game::ControllMiniGame::getInstall();
    for (const auto& child : minis.children())
        if (child.get() != static_cast<eng::Node*>(&minis.button()) &&
            child.get() != static_cast<eng::Node*>(&minis.menu()) && dynamic_cast<game::BaseScreen*>(child.get()))
            see(child.get(), "mini");
    for (const auto& child : game::ControllDialog::getInstall().children())
        if (dynamic_cast<game::BaseScreen*>(child.get())) see(child.get(), "message");
}

// The rules that must hold after any step, whatever was played. It runs once the step's frames
// have passed, so states that last for a moment during a step do not trip it.
void Monkey::check(const Step& step) {
    (void)step;
    auto& data = game::MainData::getInstall();
    tour_.save("monkey"); // hands the errors logged so far to the failures; no picture is taken
    if (tour_.failures().size() > tourFailures_) {
        // Reports the newest one; if several came in the same step, the earlier ones stay in the
        // tour's list.
        fail(tour_.failures().back());
        tourFailures_ = tour_.failures().size();
    }
    if (data.player().money < 0 || data.player().test_money < 0)
        fail("a balance below zero: " + std::to_string(data.player().money) + " VIZ, " +
             std::to_string(data.player().test_money) + " XU");
    if (!game::ControllScreen::getInstall().currentScreen()) fail("no screen is shown");
    auto& popups = game::ControllScreenDialog::getInstall();
    // The shadow is itself a child of its layer, so fewer than two children means that nothing
    // lies above it.
    for (int layer : {1, 2})
        if (popups.shadowShown(layer) && popups.layer(layer).numChildren() < 2)
            fail("the shadow of popup layer " + std::to_string(layer) + " shows over no popup");
    auto& messages = game::ControllDialog::getInstall();
    if (messages.shadowShown() && messages.numChildren() < 2) fail("the message shadow shows over no message");
    // The flag is cleared first, so these tests apply to the step that cut the link and not to
    // later ones, when the player may have logged in again.
    if (cut_) {
        cut_ = false;
        if (data.ktLogin) fail("still logged in after the link was cut");
        if (miniWindows() > 0) fail("a mini game stays after the link was cut");
        std::string stay;
        // Collects the names from both layers, so one failure tells of all the popups that stayed.
        // Counting from 1 leaves out the shadow.
        for (int layer : {1, 2})
            for (int i = 1; i < popups.layer(layer).numChildren(); ++i)
                stay += " " + typeName(*popups.layer(layer).childAt(i));
        if (!stay.empty()) fail("popups stay after the link was cut:" + stay);
    }
}

void Monkey::watchForSecrets(std::string_view line) {
    if (failed_) return;
    // Looked up anew for each line, because the account may be missing at first and its token may
    // change during the run.
    const auto* player = tour_.server().accounts().find("demo");
    const std::pair<std::string_view, const char*> secrets[] = {
        {kPassword, "the password"},
        {kWrongPassword, "a mistyped password"},
        {player ? std::string_view(player->token) : std::string_view(), "the token"}};
    // An empty token has to be skipped, as searching for an empty string succeeds in any line.
    for (const auto& [secret, what] : secrets)
        if (!secret.empty() && line.find(secret) != std::string_view::npos)
            return fail("the log shows " + std::string(what) + ": " + std::string(line.substr(0, 160)));
}

void Monkey::fail(const std::string& why) {
    // The first failure is the one reported. Whatever follows in the same step may be just its
    // consequence.
    if (failed_) return;
    failed_ = true;
    // The note ends the report, so the failure comes with the step's text and the command that
    // repeats it.
    std::fprintf(stderr, "monkey: FAILED: seed %llu step %ld at %s: %s\n%s", (unsigned long long)options_.seed, step_,
                 clockText(eng::Context::current().clock().now() - started_).c_str(), why.c_str(), gNote);
}

// Stops at the failing step and traces the 20 before it: step 500 gives --until 500 and
// --trace-from 480. Near the start the trace begins at 1.
std::string Monkey::repeatLine() const {
    return "monkey: repeat with: tour --monkey --seed " + std::to_string(options_.seed) + " --until " +
           std::to_string(step_) + " --trace-from " + std::to_string(std::max(1L, step_ - 20));
}

// Must be called before the step acts: a crash handler can print just what is already in the
// buffer.
void Monkey::noteStep(const Step& step) {
    const std::string note = "monkey: seed " + std::to_string(options_.seed) + " step " + std::to_string(step_) +
                             " at " + clockText(eng::Context::current().clock().now() - started_) + ": " + step.what +
                             "\n" + repeatLine() + "\n";
    // Cuts a note that is too long for the buffer and still ends it with a zero, which writeNote
    // needs to find its length.
    std::snprintf(gNote, sizeof gNote, "%s", note.c_str());
    ++gBeat;
    // Tracing is off while traceFrom is 0, its lowest useful value being 1.
    if (options_.traceFrom > 0 && step_ >= options_.traceFrom)
        std::fprintf(stderr, "monkey: step %ld at %s: %s\n", step_,
                     clockText(eng::Context::current().clock().now() - started_).c_str(), step.what.c_str());
    // Taken as unsigned, because a plain char may be negative for the bytes of accented letters
    // and would then change the digest from platform to platform.
    for (unsigned char c : step.what) digest_ = (digest_ ^ c) * 1099511628211ull;
}

int Monkey::run() {
    watchForCrashes();
    // Lives until run returns, so the start step and the closing output are watched too.
    Watchdog watchdog(options_.stuckSeconds);
    auto& context = eng::Context::current();
    auto& clock = context.clock();
    // The date comes from the client's clock and not from the machine's, so a run repeated on
    // another day meets the same days and dates.
    context.setCalendar([&clock] { return kEpochMs + clock.now(); });
    // The client draws from its own source, which gets the same seed; otherwise the same taps
    // would lead to different games.
    context.random().seed(options_.seed);
    const auto wallStart = Clock::now();
    tour_.watchLog([this](std::string_view line) { watchForSecrets(line); });

    // The weights add up to 96, so taps on a target make up 30 of 96 steps, a little under a
    // third. login is not here because run chooses it by itself. The order matters as well: moving
    // an entry changes what a seed plays.
    static constexpr Kind kinds[] = {
        {30, &Monkey::tapTarget}, {12, &Monkey::tapAnywhere}, {8, &Monkey::drag},       {2, &Monkey::twoFingers},
        {2, &Monkey::wheel},      {6, &Monkey::key},          {6, &Monkey::typeText},   {2, &Monkey::resize},
        {5, &Monkey::idle},       {5, &Monkey::route},        {2, &Monkey::screen},     {5, &Monkey::dialog},
        {3, &Monkey::message},    {5, &Monkey::miniGame},     {1, &Monkey::closeViews}, {1, &Monkey::logout},
        {1, &Monkey::cutLink},
    };
    int total = 0;
    for (const Kind& kind : kinds) total += kind.weight;

    Step start{"start the client and log in", [this] {
                   tour_.start();
                   tour_.wait(2000);
                   tour_.login(true);
               }};
    step_ = 1;
    noteStep(start);
    try {
        start.act();
    } catch (const std::exception& e) {
        fail(std::string("an exception: ") + e.what());
    }
    // Set after the login, so that the length of the run does not include the start.
    started_ = clock.now();
    check(start);
    const eng::Millis length = eng::Millis(options_.minutes * 60000);
    eng::Millis nextProgress = kProgressMs;
    // A step to stop at plays on until it, however long that takes.
    while (!failed_ && (options_.until > 0 ? step_ < options_.until : clock.now() - started_ < length)) {
        ++step_;
        Step step;
        // The draw is made only while logged out. Of those steps 40 % log in, and the others play
        // on without a player, which tests the client in that state too.
        if (!game::MainData::getInstall().ktLogin && chance(40)) {
            step = login();
        } else {
            int roll = below(std::size_t(total));
            for (const Kind& kind : kinds) {
                // Takes off one weight after another until the roll falls below zero. A roll of 35
                // leaves 5 after the first weight of 30 and -7 after the second of 12, which picks
                // tapAnywhere.
                if ((roll -= kind.weight) < 0) {
                    step = (this->*kind.make)();
                    break;
                }
            }
        }
        noteStep(step);
        try {
            step.act();
            // From 16 to 1515 ms pass between steps: at least one frame for the client to react,
            // yet often too little for an animation to end, so steps also interrupt one another.
            pass(eng::Millis(16 + below(1500)));
        } catch (const std::exception& e) {
            fail(std::string("an exception: ") + e.what());
        } catch (...) {
            // Without this, something thrown that is no std::exception would end the program
            // before the failure and its repeat line are reported.
            fail("an exception");
        }
        // After a failure the state may be half changed, and fail would ignore further findings
        // anyway.
        if (!failed_) check(step);
        remember();
        // Prints at most one line for each step. A long wait that passes a mark is reported when
        // it ends, and the next mark stays on the ten-minute grid.
        if (clock.now() - started_ >= nextProgress) {
            nextProgress += kProgressMs;
            std::fprintf(stderr, "monkey: seed %llu at %s, step %ld, %.0f s wall, %ld MB resident\n",
                         (unsigned long long)options_.seed, clockText(clock.now() - started_).c_str(), step_,
                         std::chrono::duration<double>(Clock::now() - wallStart).count(), residentMegabytes());
        }
    }
    // Adds the traffic to the digest, so that two runs with the same steps but different numbers
    // of messages can be told apart.
    for (char c : std::to_string(tour_.messagesReceived()) + "/" + std::to_string(tour_.server().received().size()))
        digest_ = (digest_ ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    const double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
    // The wall time and the slowest frame vary from run to run; the steps, the simulated time and
    // the digest are what to compare when a seed is repeated.
    std::printf("monkey: seed %llu, %ld steps, %s simulated, %.1f s wall, %d frames, slowest frame %.3f s (%s), "
                "%d messages in, %zu requests out, digest %016llx\n",
                (unsigned long long)options_.seed, step_, clockText(clock.now() - started_).c_str(), wall, frames_,
                slowest_, slowestAt_.c_str(), tour_.messagesReceived(), tour_.server().received().size(),
                (unsigned long long)digest_);
    std::printf("monkey: reached %zu views:", seen_.size());
    for (const auto& view : seen_) std::printf(" %s;", view.c_str());
    std::printf("\n");
    tour_.watchLog({}); // the client's teardown outlives the monkey
    // The signal handlers stay in place after the run, so a crash while the client is taken down
    // must not be blamed on the last step.
    std::snprintf(gNote, sizeof gNote, "monkey: seed %llu died after its last step, in the client's teardown\n",
                  (unsigned long long)options_.seed);
    return failed_ ? 1 : 0;
}

} // namespace
} // namespace monkey

int runMonkey(const Tour::Machine& machine, const MonkeyOptions& options) {
    int status = 0;
    {
        // The inner block takes the tour down before the function returns, while the handlers and
        // the note about the teardown are still in force. The monkey, a temporary, is gone before
        // that.
        Tour tour(machine, "monkey", {});
        status = monkey::Monkey(tour, options).run();
    }
    // Flushes all open output streams, so that the summary is written even if the process then
    // ends without the usual cleanup.
    std::fflush(nullptr);
    return status;
}

} // namespace tour
