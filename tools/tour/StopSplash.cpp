// The splash: it counts to 100% and waits while the API is down; the client starts once it answers.
#include "Tour.h"

#include "game/Main.h"

namespace tour {
namespace {

RegisterStop splash({"splash",
                     {
                         [](Tour& t) {
                             t.start(false);
                             t.wait(3000);
                             t.expect(t.find("splash") != nullptr, "the splash waits for the API");
                             t.save("waiting");
                         },
                         [](Tour& t) {
                             t.wait(10500);
                             t.expect(t.find("splash") == nullptr, "the client starts on the next jackpot list");
                             t.save("started");
                         },
                     }});

} // namespace
} // namespace tour
