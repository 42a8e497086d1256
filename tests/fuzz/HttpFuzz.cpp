// The HTTP API's answers: each line of the input after its first two bytes is a word and a body,
// "GetBanks {...}", and answers the first request whose address holds the word with that body (a body
// that starts with '!' is a failed answer, status 503); requests that no line answers go to the
// stand-in. The first byte chooses the scene, which opens anew and asks what it asks on opening; the
// second starts one more request.

#include "ClientScenes.h"
#include "FuzzInput.h"

#include "game/controller/http/ControllHttpServer.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

const std::size_t fuzz::kHeaderBytes = 2;

namespace {

/// Answers the client's requests with the input's lines, and hands the rest to the stand-in's HTTP.
class FuzzHttp final : public platform::Http {
public:
    explicit FuzzHttp(platform::Http& inner) : inner_(inner) {}

    void give(const std::vector<std::string_view>& lines) { lines_.assign(lines.begin(), lines.end()); }

    std::uint64_t request(const platform::HttpRequest& request, Callback done) override {
        auto line = std::find_if(lines_.begin(), lines_.end(), [&](std::string_view l) {
            const std::string_view word = l.substr(0, l.find(' '));
            return !word.empty() && request.url.find(word) != std::string::npos;
        });
        if (line == lines_.end()) return inner_.request(request, std::move(done));
        const std::size_t space = line->find(' ');
        const std::string_view body = space == std::string_view::npos ? std::string_view() : line->substr(space + 1);
        lines_.erase(line);
        const std::uint64_t id = kOwnIds + next_++;
        platform::HttpResponse answer;
        if (body.starts_with('!')) {
            answer.status = 503;
            answer.body = body.substr(1);
            answer.error = "HTTP 503";
        } else {
            answer.status = 200;
            answer.body = body;
        }
        pending_[id] = {std::move(answer), std::move(done)};
        return id;
    }
    void cancel(std::uint64_t id) override { id >= kOwnIds ? void(pending_.erase(id)) : inner_.cancel(id); }
    /// Delivers the answers given so far; the stand-in's come from its own poll.
    void poll() override {
        auto due = std::move(pending_);
        pending_.clear();
        for (auto& [id, p] : due) p.second(p.first);
    }

private:
    static constexpr std::uint64_t kOwnIds = std::uint64_t(1) << 62;
    platform::Http& inner_;
    std::vector<std::string_view> lines_;
    std::map<std::uint64_t, std::pair<platform::HttpResponse, Callback>> pending_;
    std::uint64_t next_ = 0;
};

fuzz::SceneClient* scenes = nullptr;
std::unique_ptr<FuzzHttp> http;

using Start = void (*)(game::ControllHttpServer&);
constexpr Start kRequests[] = {
    [](game::ControllHttpServer&) {},
    [](game::ControllHttpServer& h) { h.getJackpotData(); },
    [](game::ControllHttpServer& h) { h.getListGame(); },
    [](game::ControllHttpServer& h) { h.getSlotMoneyPerLine(); },
    [](game::ControllHttpServer& h) { h.getBanks(); },
    [](game::ControllHttpServer& h) { h.getShopItem(); },
    [](game::ControllHttpServer& h) { h.getSellerAgencies(); },
    [](game::ControllHttpServer& h) { h.getResetPassword("demo"); },
    [](game::ControllHttpServer& h) { h.getEventLeaderBoard("EventTop"); },
    [](game::ControllHttpServer& h) { h.getRateCardVT(); },
    [](game::ControllHttpServer& h) { h.getListEvent(); },
    [](game::ControllHttpServer& h) { h.getVevIdoInfo(); },
    [](game::ControllHttpServer& h) { h.getZurAvoInfo(); },
    [](game::ControllHttpServer& h) { h.getSmsChargingMoneyRate(); },
    [](game::ControllHttpServer& h) { h.getConfigServer(); },
    [](game::ControllHttpServer& h) { h.getListGameFromServer(); },
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    scenes = new fuzz::SceneClient;
    scenes->onNewClient = [](test::ClientFixture& client) {
        http = std::make_unique<FuzzHttp>(client.http);
        game::PlatformServices::getInstall().http = http.get();
    };
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    // A new client asks its start-up requests of the stand-in, so that it reaches the scene the same
    // way each time; the input's lines answer what the scene and the extra request ask.
    auto& client = scenes->enter(data[0]);
    http->give(fuzz::split(data + 2, size - 2, '\n'));
    scenes->reopen();
    kRequests[data[1] % std::size(kRequests)](game::ControllHttpServer::getInstall());
    for (int frame = 0; frame < 60; ++frame) {
        http->poll();
        client.pump(16);
    }
    http->give({});
    client.headless.draw();
    return 0;
}
