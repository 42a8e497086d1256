// The message layer: a server error's toast, an operators' notice, a jackpot hit under its gold
// shower, and the lost link's notice once the session ends.
#include "Tour.h"

#include "game/model/MainData.h"
#include "game/view/ControllDialog.h"

namespace tour {
namespace {

// Pushes server messages into the running client and checks by name which dialogs are open
// afterwards. The steps share one dialog layer, so a popup left open is still there in the next
// step, and the last step depends on that. Most checks follow the push directly; waits stand only
// where a dialog is timed.
game::ControllDialog& dialogs() { return game::ControllDialog::getInstall(); }

RegisterStop messages(
    {"messages",
     {
         [](Tour& t) {
             t.start();
             t.wait(2000);
             t.login();
         },
         [](Tour& t) {
             t.push({{"success", false}, {"callId", "20"}, {"error", {{"message", "err:room_is_full"}}}});
             t.expect(dialogs().shown("toast") != nullptr, "a server error shows its toast");
             t.save("toast");
             // Just past the toast's 3 s, with 100 ms to spare; a shorter wait would still find
             // it.
             t.wait(3100);
             t.expect(dialogs().shown("toast") == nullptr, "the toast goes after 3 s");
         },
         [](Tour& t) {
             t.push({{"method", "force_popup"},
                     {"data",
                      {{"type", 1},
                       {"title", "Bảo trì"},
                       {"content", "Hệ thống sẽ bảo trì lúc <font color='#FFD968'>02:00</font>.<br/>Xin cảm ơn!"}}}});
             t.expect(dialogs().shown("notice") != nullptr, "an operators' notice opens");
             t.save("notice");
             // The last step looks for a dialog of the same name, so a notice left open here would
             // satisfy that check by itself.
             dialogs().removeAll();
         },
         [](Tour& t) {
             // The hit names the logged-in player's own id, so the client handles it as the
             // player's own win.
             const auto me = game::MainData::getInstall().player().player_id;
             t.push({{"method", "NotifySomeoneHitJackpot"},
                     {"data",
                      {{"hitPlayerId", me},
                       {"hitPlayerUsername", "demo"},
                       {"gamecode", "bacay2"},
                       {"moneyAmount", 25000000}}}});
             t.wait(4000);
             t.expect(dialogs().shown("no_hu") != nullptr, "the jackpot popup shows 3 s after the hit");
             t.save("jackpot");
         },
         [](Tour& t) {
             t.push({{"method", "session_timeout"}, {"data", eng::Json::object()}});
             // The jackpot popup is still open from the step before, which gives this check
             // something to prove.
             t.expect(dialogs().shown("no_hu") == nullptr, "the popups go with the link");
             t.expect(dialogs().shown("notice") != nullptr, "the lost link is told once");
             t.save("lost");
         },
     }});

} // namespace
} // namespace tour
