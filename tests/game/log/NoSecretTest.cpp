// No secret in a log or a file: a player registers, changes the password, logs in again, uses a gift
// code, tops up with a card, buys a pack in the store and logs in with Facebook, each with a secret
// that can be recognised, and neither the client's log nor any file that it wrote (its stores on the
// disk) holds one of them in the clear.

#include "game/ClientFixture.h"
#include "game/Fakes.h"

#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "game/controller/device/GoogleInapp.h"
#include "game/controller/device/LocalBilling.h"
#include "game/controller/device/LocalFacebook.h"
#include "game/controller/server/sendDataServer/CashierRequests.h"
#include "game/model/MainData.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/dialog/DialogTabs.h"
#include "game/view/login/DialogLogin.h"
#include "game/view/login/DialogRegister.h"
#include "game/view/screendialognew/cuahang/ScreenDialogCuaHang.h"
#include "game/view/thongtincanhan/AccountTabs.h"
#include "game/view/thongtincanhan/DialogThongTinCaNhan.h"
#include "platform/desktop/FileStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace {

constexpr const char* kUser = "vaultkeeper";
constexpr const char* kFirstPassword = "Reg1st-Pw-8841";
constexpr const char* kNewPassword = "Chg2nd-Pw-5527";
constexpr const char* kGiftCode = "NIMBO2026";
constexpr const char* kCardSerial = "77001234567";
constexpr const char* kCardNumber = "5123987654321";

/// The keyring, the store and Facebook, which outlive the client's context.
struct Devices {
    fakes::Keyring keyring;
    game::LocalBilling billing;
    game::LocalFacebook facebook;
};

/// The client with its stores as files in a folder of its own.
struct DiskClient : test::ClientFixture {
    DiskClient(const std::filesystem::path& folder, Devices& devices) {
        auto& services = game::PlatformServices::getInstall();
        services.openStore = [folder](const std::string& name) {
            return std::make_unique<platform::FileStore>(folder / (name + ".json"));
        };
        services.secrets = &devices.keyring;
        services.billing = &devices.billing;
        services.facebook = &devices.facebook;
        devices.facebook.next.userId = "4242";
        startLayers();
    }

    template <class T>
    T& dialog(std::string_view kind) {
        return dynamic_cast<T&>(*game::ControllScreenDialog::getInstall().shown(kind));
    }
    /// The token that the stand-in handed the player at the last login.
    [[nodiscard]] std::string token() { return server.accounts().find(kUser)->token; }
};

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(NoSecret, InTheLogOrAnyFileThroughRegistrationPasswordChangeLoginGiftCodeCardStoreAndFacebook) {
    const auto folder = std::filesystem::path(::testing::TempDir()) / "nimbo-no-secret";
    std::filesystem::remove_all(folder);
    std::set<std::string> secrets = {kFirstPassword,
                                     kNewPassword,
                                     kGiftCode,
                                     kCardSerial,
                                     kCardNumber,
                                     "LOCAL.1.goi2do",
                                     "local-signature-LOCAL.1",
                                     "local-token-4242"};
    std::vector<std::string> log;
    Devices devices;
    {
        DiskClient client(folder, devices);
        auto& dialogs = game::ControllScreenDialog::getInstall();
        dialogs.addRegister();
        auto& form = client.dialog<game::DialogRegister>("register");
        form.userName().setText(kUser);
        form.password().setText(kFirstPassword);
        form.repeat().setText(kFirstPassword);
        form.phone().setText("+84912345678");
        form.pressRegister();
        client.pump(300);
        ASSERT_TRUE(game::MainData::getInstall().ktLogin);
        secrets.insert(client.token());

        game::MainData::getInstall().flatform = "desktop";
        dialogs.addInfoUser();
        client.pump();
        auto& info = client.dialog<game::DialogThongTinCaNhan>("info_user");
        info.setIndex(game::DialogThongTinCaNhan::TYPE_MATKHAU);
        client.pump();
        auto* change = dynamic_cast<game::DoiMatKhau*>(info.content());
        ASSERT_NE(change, nullptr);
        change->txtPassWordOld().setText(kFirstPassword);
        change->txtPassWordNew().setText(kNewPassword);
        change->txtRePassWordNew().setText(kNewPassword);
        change->confirm().dispatch(eng::events::TRIGGERED);
        client.pump(300);
        ASSERT_EQ(client.server.accounts().find(kUser)->password, kNewPassword);
        dialogs.removeAll();

        // A new link and a login through the dialog, which remembers the name and the password.
        game::ClientToServer::getInstall().disconnect();
        client.pump();
        dialogs.addLogin();
        auto& login = client.dialog<game::DialogLogin>("login");
        login.userName().setText(kUser);
        login.password().setText(kNewPassword);
        login.pressLogin();
        client.pump(500);
        ASSERT_TRUE(game::MainData::getInstall().ktLogin);
        secrets.insert(client.token());
        dialogs.removeAll();

        dialogs.addScreenCuaHang();
        client.pump();
        auto& shop = client.dialog<game::ScreenDialogCuaHang>("cua_hang");
        shop.tabs().select("3");
        client.pump(300);
        ASSERT_NE(shop.giftInput(), nullptr);
        shop.giftInput()->setText(kGiftCode);
        shop.giftInput()->dispatch(eng::events::ENTER);
        client.pump(300);
        dialogs.removeAll();

        // The card as the top-up's card panel sends it, with a captcha answer that the stand-in refuses.
        game::ClientToServer::getInstall().senData(
            game::SendLangNgoangPayCard::begin(kCardSerial, kCardNumber, "VIETTEL", "c1", "4821", 50000));
        client.pump(300);

        // A pack bought in the store, whose record and signature go to the server, and, on a new link,
        // a Facebook login through the dialog, whose token does (the stand-in refuses it).
        game::GoogleInapp::getInstall();
        client.pump();
        game::GoogleInapp::getInstall().purchaseLevelPack("goi2do");
        client.pump(300);
        game::ClientToServer::getInstall().disconnect();
        client.pump();
        game::MainData::getInstall().isMobile = true; // where the dialog offers Facebook
        dialogs.addLogin();
        client.dialog<game::DialogLogin>("login").facebookButton().dispatch(eng::events::TRIGGERED);
        client.pump(500);
        log = client.logLines;
        ASSERT_FALSE(devices.keyring.secrets.empty()) << "the password went to the keyring";
    }
    // Each request went out through the log, so that what the log shows of it is what is checked.
    for (const char* method : {"\"auth\"", "update_password", "use_gift_code", "loangNgoangPayCard", "iapAndroid",
                               "auth_player_by_facebook"})
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(method) != l.npos; }))
            << method;
    for (const auto& line : log)
        for (const auto& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << secret << " in " << line;
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        const std::string text = contents(entry.path());
        for (const auto& secret : secrets)
            EXPECT_EQ(text.find(secret), std::string::npos) << secret << " in " << entry.path().filename();
    }
    EXPECT_GT(files, 0) << "the stores were written to the disk";
    std::filesystem::remove_all(folder);
}
