/*
 * Saves and loads the player's data and the deep link marker over a fake disk and a fake keyring.
 * Plain values come back directly from load, while the password comes through a callback bound to
 * an owner. A second run over the same disk stands for a restart of the client. The tests also
 * cover an absent keyring, an owner that goes before the answer comes, and clearing one store
 * beside another.
 */
#include "game/Fakes.h"
#include "game/model/DynamicLinkDataObject.h"
#include "game/model/UserData.h"

using game::DynamicLinkDataObject;
using game::UserData;

namespace {

// Works only because the fake keyring answers before load returns. The starting text "not called"
// keeps a callback that never ran apart from one that answered with nothing.
std::optional<std::string> password(fakes::Run& run) {
    std::optional<std::string> got = "not called";
    UserData::load(run.listener, UserData::PASS_WORK, [&](std::optional<std::string> v) { got = v; });
    return got;
}

} // namespace

TEST(LocalStorage, RemembersTheLoginAcrossRunsWithThePasswordOnlyInTheKeyring) {
    fakes::Disk disk;
    std::map<std::string, std::string> keyring;
    {
        fakes::Run first(&disk);
        EXPECT_EQ(UserData::load(UserData::USER_NAME), std::nullopt);
        EXPECT_EQ(password(first), std::nullopt);
        UserData::save(UserData::USER_NAME, "lan");
        UserData::save(UserData::PASS_WORK, "s3cret");
        UserData::save(UserData::SOUND, "1");
        // The fake keyring belongs to its run, so its content is copied out before the run ends
        // and handed to the next one; the disk outlives both.
        keyring = first.keyring.secrets;
    }
    // The whole map is compared, so a password written under whatever key would fail here.
    EXPECT_EQ(disk["userdata"], (std::map<std::string, std::string>{{"sound", "1"}, {"username", "lan"}}));
    fakes::Run next(&disk);
    next.keyring.secrets = keyring;
    EXPECT_EQ(UserData::load(UserData::USER_NAME), "lan");
    EXPECT_EQ(UserData::load(UserData::SOUND), "1");
    EXPECT_EQ(UserData::load(UserData::PASS_WORK), std::nullopt); // never from the plain store
    EXPECT_EQ(password(next), "s3cret");
}

TEST(LocalStorage, WithoutAKeyringThePasswordIsNotRemembered) {
    fakes::Disk disk;
    fakes::Run run(&disk);
    // With no keyring the password is dropped rather than put in the plain store; the name is
    // still saved.
    run.keyring.present = false;
    UserData::save(UserData::USER_NAME, "lan");
    UserData::save(UserData::PASS_WORK, "s3cret");
    EXPECT_TRUE(run.keyring.secrets.empty());
    EXPECT_EQ(password(run), std::nullopt);
    EXPECT_EQ(UserData::load(UserData::USER_NAME), "lan");
}

TEST(LocalStorage, AnswerOfTheKeyringReachesNobodyOnceTheOwnerWent) {
    fakes::Run run;
    UserData::save(UserData::PASS_WORK, "s3cret");
    // Holds the callback instead of calling it, so the test decides when the answer arrives.
    struct Slow : platform::SecretStore {
        std::function<void(std::optional<std::string>)> later;
        [[nodiscard]] bool available() const override { return true; }
        void save(const std::string&, const std::string&, std::function<void(bool)>) override {}
        void load(const std::string&, std::function<void(std::optional<std::string>)> done) override {
            later = std::move(done);
        }
        void erase(const std::string&, std::function<void(bool)>) override {}
        void poll() override {}
    } slow;
    game::PlatformServices::getInstall().secrets = &slow;
    bool called = false;
    {
        eng::Owner dialog;
        UserData::load(dialog, UserData::PASS_WORK, [&](std::optional<std::string>) { called = true; });
    }
    // The owner is already destroyed here; without the tie to it, the callback of a closed dialog
    // would still run.
    slow.later("s3cret");
    EXPECT_FALSE(called);
}

TEST(LocalStorage, DeepLinkMarker) {
    struct Case {
        std::optional<std::string> stored;
        bool deepLink;
    };
    for (const Case& c : {Case{std::nullopt, false}, Case{"undefined", false}, Case{"", true}, Case{"host", true}}) {
        // A new run for each case keeps the marker of one case out of the next.
        fakes::Run run;
        auto& link = DynamicLinkDataObject::getInstall();
        if (c.stored) link.save(DynamicLinkDataObject::LINK, *c.stored);
        EXPECT_EQ(link.isDeepLink(), c.deepLink) << c.stored.value_or("(none)");
    }
}

TEST(LocalStorage, ClearRemovesEveryKeyOfItsStoreOnly) {
    fakes::Disk disk;
    fakes::Run run(&disk);
    UserData::save(UserData::USER_NAME, "lan");
    UserData::save(UserData::PASS_WORK, "s3cret");
    // Puts a marker in the other store, so that the last check can show that clear() left it
    // alone.
    DynamicLinkDataObject::getInstall().autoLink();
    UserData::clear();
    EXPECT_TRUE(disk["userdata"].empty());
    EXPECT_TRUE(run.keyring.secrets.empty());
    EXPECT_TRUE(DynamicLinkDataObject::getInstall().isDeepLink());
}
