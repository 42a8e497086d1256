#pragma once

#include "DamagingSocket.h"
#include "LocalHttp.h"
#include "LocalWebSocket.h"
#include "Standin.h"

#include "engine/app/App.h"
#include "engine/app/Headless.h"
#include "engine/core/Context.h"
#include "engine/render/RenderBackend.h"
#include "game/Nimbo.h"
#include "game/controller/device/LocalBilling.h"
#include "platform/Audio.h"
#include "platform/Pictures.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_set>
#include <vector>

namespace tour {

/// A fault to play into a run of a stop: after a step, cut the link or close the views and let a
/// minute pass; or damage one server message on its way in.
struct Fault {
    enum class Kind { None, CutLink, CloseViews, DamageMessage } kind = Kind::None;
    int afterStep = -1;
    int message = -1, member = 0;
    Damage damage = Damage::Missing;
    [[nodiscard]] std::string describe() const;
};

/// The real client against the stand-in in the same process, on the client's clock, driven by
/// pointer as a person would. Headless for the tests and pictures; in a window to go on playing.
class Tour {
public:
    struct Machine {
        eng::RenderBackend* backend = nullptr;
        platform::Pictures* pictures = nullptr;
        platform::Audio* audio = nullptr;
        eng::App* app = nullptr; // a window to play in, or none
        std::string assetRoot;
        std::string pictureDir;
        int density = 2; // pixels per design unit of the pictures
        /// The window the client is given, in pixels: the design size unless a look at another is asked.
        float width = 1136, height = 640;
        /// Notes the classes on the stage after each frame, for `shownClasses`; a program that times
        /// the client's frames turns it off, since the walk is the tour's and not the client's.
        bool noteShown = true;
    };
    Tour(const Machine& machine, std::string stop, Fault fault);
    ~Tour();

    /// Builds the client; with `apiUp` false the first jackpot request is refused. As "and" it runs the
    /// phone's branch with the local store billing.
    void start(bool apiUp = true, const std::string& platform = "desktop");
    /// Lets `ms` of the client's time pass, the network delivering before each frame.
    void wait(eng::Millis ms);
    /// Logs the ready account in through the login controller, as the login dialog does, and closes
    /// the Ror Ere window that the login opens unless `keepRorEre`.
    void login(bool keepRorEre = false);
    void tap(eng::Point p);
    void drag(eng::Point from, eng::Point to, int steps = 10);
    /// Where a point of a screen's 1136 x 640 design area shows on the stage: scaled by the smaller
    /// ratio, centred across and against the top edge, as the screens lay themselves out.
    [[nodiscard]] eng::Point onStage(eng::Point design);
    /// Taps the middle of a node as it shows on the stage.
    void tap(eng::Node& node);
    /// Types into the focused field, as a keyboard would, and presses a key.
    void type(std::string_view text);
    void key(int key);
    [[nodiscard]] eng::Node* find(std::string_view name);
    [[nodiscard]] eng::Stage& stage();
    [[nodiscard]] standin::Standin& server() { return *server_; }
    /// Whether the client's store holds the picture `name` now, asked without failing the run.
    [[nodiscard]] bool hasPicture(std::string_view name) const { return nimbo_ && nimbo_->assets().getTexture(name); }
    void push(const eng::Json& message);

    /// Records a failure unless a fault is being played in, where only crashes and leaks count.
    void expect(bool holds, const std::string& what);
    /// Saves build/tour/<stop>-<name>.png (headless runs without a fault only).
    void save(const std::string& name);
    /// Draws a frame of the stage as it is now, keeping no picture (headless runs only).
    void draw();

    [[nodiscard]] const std::vector<std::string>& failures() const { return failures_; }
    /// Hands every line of the client's log to `watcher` as well, debug lines included.
    void watchLog(std::function<void(std::string_view)> watcher);
    /// The classes of the nodes that were on the stage and seen at the end of some frame of a run
    /// without a fault: shown, or an invisible controller of a shown view.
    [[nodiscard]] std::vector<std::string> shownClasses() const;
    [[nodiscard]] bool faulty() const { return fault_.kind != Fault::Kind::None; }
    [[nodiscard]] int messagesReceived() const { return damaging_ ? damaging_->received() : 0; }
    /// Plays the fault in if it is due after step `step`.
    void afterStep(int step);

    /// Delivers what the in-process stand-in and the client's HTTP have for each other.
    void pumpNetwork();

private:
    void noteShown(const eng::Node& node);

    Machine machine_;
    std::string stop_;
    Fault fault_;
    std::unique_ptr<eng::Context> context_;
    std::unique_ptr<eng::Headless> headless_;
    std::unique_ptr<standin::Standin> server_;
    std::unique_ptr<standin::LocalWebSocket> socket_;
    std::unique_ptr<DamagingSocket> damaging_;
    std::unique_ptr<standin::LocalHttp> http_;
    std::unique_ptr<game::LocalBilling> billing_;
    std::unique_ptr<game::Nimbo> nimbo_;
    std::vector<std::string> failures_;
    std::vector<std::string> errors_;
    std::function<void(std::string_view)> logWatcher_;
    std::unordered_set<std::type_index> shown_;
};

/// One stop of the tour: steps that a person takes, each a few lines.
struct Stop {
    std::string name;
    std::vector<std::function<void(Tour&)>> steps;
};

/// The stops, registered by their files at start-up.
std::vector<Stop>& stops();
struct RegisterStop {
    explicit RegisterStop(Stop stop) { stops().push_back(std::move(stop)); }
};

/// Requests of `method` that the stand-in has received so far.
std::size_t sentCount(Tour& t, std::string_view method);
/// The data of the latest request of `method` that the stand-in received, or null.
eng::Json lastSent(Tour& t, std::string_view method);
/// Lets the client's time pass `step` at a time until `done` holds, at most `ms`; whether it holds.
bool waitUntil(Tour& t, const std::function<bool()>& done, eng::Millis ms, eng::Millis step = 250);
/// Lets the client's time pass a tenth of a second at a time until the table that `table` finds is
/// there and shows what `holds` asks for, at most `ms`; whether it does.
template <class Table>
bool waitForTable(Tour& t, Table* (*table)(), const std::function<bool(Table&)>& holds, eng::Millis ms) {
    return waitUntil(
        t,
        [&] {
            Table* shown = table();
            return shown && holds(*shown);
        },
        ms, 100);
}
/// Taps the stake `index` of the lobby on show, checking that the lobby shows it; whether it did.
bool tapLobbyStake(Tour& t, std::size_t index);
/// Asks for a seat at `stake` in a room of `code` as the lobby does, opens the table with the reply
/// as the lobby does, and lets 0.3 s pass for both.
void askForSeat(Tour& t, const std::string& code, std::int64_t stake);
/// Cuts every link in the middle of a hand, dismisses the notice that tells of it by its OK as a
/// player would, and logs in again.
void loseLinkAndLogIn(Tour& t);

} // namespace tour
