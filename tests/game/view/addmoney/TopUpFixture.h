#pragma once

#include "game/view/CashierFixture.h"

#include "engine/assets/AssetManager.h"
#include "game/DeviceServices.h"
#include "game/model/MainData.h"
#include "game/view/addmoney/DialogAddMoney.h"
#include "platform/Pictures.h"

#include <memory>
#include <utility>
#include <vector>

namespace test {

/// The device's link opener, which only records what it is asked to open.
struct Opener final : game::DeviceServices {
    void keepScreenAwake(bool) override {}
    void setRendering(bool) override {}
    bool openUrl(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

/// The platform's picture decoder, which can hold what it is given until `release`, as the browser's
/// decoder answers on a later turn.
struct HeldPictures final : platform::Pictures {
    std::unique_ptr<platform::Pictures> inner = platform::openPictures();
    bool hold = false;
    std::vector<std::pair<std::string, Done>> held;
    void decode(std::string bytes, const platform::PictureLimits& limits, Done done) override {
        if (!hold) return inner->decode(std::move(bytes), limits, std::move(done));
        held.emplace_back(std::move(bytes), std::move(done));
    }
    void release() {
        auto now = std::move(held);
        for (auto& [bytes, done] : now) inner->decode(std::move(bytes), {}, std::move(done));
    }
};

/// The logged-in client with the top-up dialog at hand, on a platform of the test's choice, and a
/// picture decoder for the captchas.
struct TopUpFixture : CashierFixture {
    HeldPictures pictures;
    std::unique_ptr<eng::AssetManager> store;

    void SetUp() override {
        CashierFixture::SetUp();
        eng::AssetServices services;
        services.backend = &client.headless.backend();
        services.pictures = &pictures;
        store = std::make_unique<eng::AssetManager>(services);
        data().assets = store.get();
    }
    void TearDown() override {
        // The views hold the decoded pictures: they go before the store that made them.
        data().assets = nullptr;
        game::ControllScreenDialog::getInstall().removeAll();
        game::ControllDialog::getInstall().removeAll();
        client.context.endTurn();
        store.reset();
    }

    static game::MainData& data() { return game::MainData::getInstall(); }
    static void platform(const char* name) {
        data().flatform = name;
        data().isMobile = std::string_view(name) == "and" || std::string_view(name) == "ios";
    }
    game::DialogAddMoney& open() {
        game::ControllScreenDialog::getInstall().addDialogAddMoney();
        client.pump();
        return *dialog();
    }
    static game::DialogAddMoney* dialog() {
        return dynamic_cast<game::DialogAddMoney*>(game::ControllScreenDialog::getInstall().shown("add_money"));
    }
    template <class Panel>
    static Panel& panel() {
        return dynamic_cast<Panel&>(*dialog()->content());
    }
    static std::string text(const char* id) { return game::ControllLanguage::getInstall().getData(id); }
    static std::string notice() {
        auto* view = game::ControllDialog::getInstall().shown("notice");
        return view ? EntryFixture::texts(*view) : std::string();
    }
};

} // namespace test
