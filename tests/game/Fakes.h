#pragma once

#include "engine/core/Context.h"
#include "game/PlatformServices.h"
#include "game/controller/event/EventGame.h"
#include "game/model/MemoryStore.h"
#include "platform/Audio.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fakes {

/// An HTTP client that answers only when the test says so.
class Http final : public platform::Http {
public:
    struct Pending {
        std::uint64_t id;
        platform::HttpRequest request;
        Callback done;
    };
    std::uint64_t request(const platform::HttpRequest& r, Callback done) override {
        pending.push_back({++last, r, std::move(done)});
        sent.push_back(r);
        return last;
    }
    void cancel(std::uint64_t id) override {
        std::erase_if(pending, [id](const Pending& p) { return p.id == id; });
        cancelled.push_back(id);
    }
    void poll() override {}
    /// Answers the oldest request still open.
    void answer(int status, const std::string& body, const std::string& error = {}) {
        ASSERT_FALSE(pending.empty());
        Pending p = std::move(pending.front());
        pending.erase(pending.begin());
        p.done(platform::HttpResponse{status, body, error});
    }
    std::vector<Pending> pending;
    std::vector<platform::HttpRequest> sent;
    std::vector<std::uint64_t> cancelled;
    std::uint64_t last = 0;
};

/// A keyring that answers at once.
class Keyring final : public platform::SecretStore {
public:
    bool present = true;
    std::map<std::string, std::string> secrets;
    [[nodiscard]] bool available() const override { return present; }
    void save(const std::string& key, const std::string& secret, std::function<void(bool)> done) override {
        secrets[key] = secret;
        done(true);
    }
    void load(const std::string& key, std::function<void(std::optional<std::string>)> done) override {
        auto it = secrets.find(key);
        done(it == secrets.end() ? std::nullopt : std::optional<std::string>(it->second));
    }
    void erase(const std::string& key, std::function<void(bool)> done) override {
        secrets.erase(key);
        if (done) done(true);
    }
    void poll() override {}
};

/// A store that writes through to a map the test keeps, so that it outlives one run of the client.
class SharedStore final : public platform::Store {
public:
    explicit SharedStore(std::map<std::string, std::string>& values) : values_(values) {}
    [[nodiscard]] std::optional<std::string> get(const std::string& key) const override {
        auto it = values_.find(key);
        return it == values_.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    void set(const std::string& key, const std::string& value) override { values_[key] = value; }
    void remove(const std::string& key) override { values_.erase(key); }
    void clear() override { values_.clear(); }

private:
    std::map<std::string, std::string>& values_;
};

/// Audio that records what it is asked to play.
class Audio final : public platform::Audio {
public:
    struct Play {
        platform::SoundId sound;
        float volume;
        bool loop;
    };
    platform::SoundId load(const std::string&, std::string&) override { return ++last; }
    void release(platform::SoundId) override {}
    void play(platform::SoundId sound, float volume) override { plays.push_back({sound, volume, false}); }
    void playLoop(platform::SoundId sound, float volume) override {
        plays.push_back({sound, volume, true});
        loopVolume = volume;
    }
    void setLoopVolume(float volume) override { loopVolume = volume; }
    void stopLoop() override { ++loopStops; }
    [[nodiscard]] bool hasDevice() const override { return false; }
    platform::SoundId last = 0;
    std::vector<Play> plays;
    float loopVolume = -1;
    int loopStops = 0;
};

/// What the persistent stores of the machine hold, by store name; it survives a "restart".
using Disk = std::map<std::string, std::map<std::string, std::string>>;

/// One run of the client: a fresh context with fake services, the log and the bus recorded.
struct Run {
    explicit Run(Disk* disk = nullptr) {
        auto& services = game::PlatformServices::getInstall();
        services.http = &http;
        services.secrets = &keyring;
        if (disk)
            services.openStore = [disk](const std::string& name) {
                return std::make_unique<SharedStore>((*disk)[name]);
            };
        ctx.logger().setSink([this](std::string_view line) { logLines.emplace_back(line); });
        ctx.logger().setDebug(true); // every line, for the tests that read them
    }
    /// Records every delivery of `type` on the bus.
    void hear(std::string_view type) {
        game::EventGame::getInstall().addListener(listener, type, [this](const eng::Event& e) {
            heard.push_back(e.type);
            heardData.push_back(e.data);
        });
    }
    [[nodiscard]] int count(std::string_view type) const { return int(std::count(heard.begin(), heard.end(), type)); }

    Http http;
    Keyring keyring;
    Audio audio;
    eng::Owner listener;
    std::vector<std::string> logLines;
    std::vector<std::string> heard;
    std::vector<eng::Json> heardData;
    /// Last, so that it goes first: the client's instances still see the fakes while they go.
    eng::Context ctx;
};

} // namespace fakes
