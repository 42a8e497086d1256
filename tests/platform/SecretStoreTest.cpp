/*
 * Checks the keyring-backed secret store, once with no session bus to reach and once against a
 * real keyring. Requests return at once and their callbacks run from poll(), so the tests make a
 * request and then pump the store until an optional is filled. A save or erase answers with
 * success or failure, a load with the secret or nothing.
 */
#include "platform/desktop/LibsecretStore.h"
#include "support/Pump.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

using platform::LibsecretStore;

namespace {

/// Waits for one answer of the store.
template <class T>
std::optional<T> await(LibsecretStore& store, std::optional<T>& answer) {
    // If pumping ends without an answer, the optional comes back empty and the caller's comparison
    // fails.
    test::pumpUntil([&] { store.poll(); }, [&] { return answer.has_value(); });
    return answer;
}

} // namespace

/// Points the session bus elsewhere for the life of the object.
struct NoSessionBus {
    NoSessionBus() {
        // Copied before the variable is overwritten, since setenv may invalidate the pointer from
        // getenv.
        if (const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS")) saved = bus;
        ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
    }
    ~NoSessionBus() {
        if (saved)
            ::setenv("DBUS_SESSION_BUS_ADDRESS", saved->c_str(), 1);
        else
            ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    // Empty means the variable was not set, so the destructor removes it instead of restoring an
    // empty value.
    std::optional<std::string> saved;
};

TEST(SecretStore, WithoutAKeyringNothingIsRemembered) {
    // Declared before the store, so the bus address is already changed when the store is built and
    // restored only after it is destroyed.
    NoSessionBus noBus;
    LibsecretStore store;
    std::optional<bool> saved;
    store.save("passwork", "mật khẩu", [&](bool ok) { saved = ok; });
    EXPECT_FALSE(saved) << "answers come from poll(), never from the call";
    EXPECT_EQ(await(store, saved), false);
    EXPECT_FALSE(store.available());
    // The outer optional tells whether an answer came, the inner one whether a secret was found.
    std::optional<std::optional<std::string>> loaded;
    store.load("passwork", [&](std::optional<std::string> s) { loaded = s; });
    ASSERT_TRUE(await(store, loaded));
    EXPECT_EQ(*loaded, std::nullopt);
}

// Runs under tests/platform/with-keyring, which starts a session bus and an unlocked keyring.
TEST(SecretStore, RemembersThroughTheKeyring) {
    if (!std::getenv("NIMBO_KEYRING_TEST")) GTEST_SKIP() << "needs a keyring: run through tests/platform/with-keyring";
    LibsecretStore store;
    auto save = [&](const std::string& key, const std::string& secret) {
        std::optional<bool> ok;
        store.save(key, secret, [&](bool r) { ok = r; });
        return await(store, ok);
    };
    auto load = [&](const std::string& key) {
        std::optional<std::optional<std::string>> got;
        store.load(key, [&](std::optional<std::string> s) { got = s; });
        return await(store, got).value_or(std::optional<std::string>("(no answer)"));
    };
    // Expects a keyring with nothing stored under this key yet.
    EXPECT_EQ(load("passwork"), std::nullopt);
    EXPECT_EQ(save("passwork", "mật khẩu 1"), true);
    // A second save under the same key replaces the first.
    EXPECT_EQ(save("passwork", "mật khẩu 2"), true);
    EXPECT_EQ(save("other", "x"), true);
    EXPECT_EQ(load("passwork"), "mật khẩu 2");
    {
        LibsecretStore again; // another run of the client
        std::optional<std::optional<std::string>> got;
        again.load("passwork", [&](std::optional<std::string> s) { got = s; });
        test::pumpUntil([&] { again.poll(); }, [&] { return got.has_value(); });
        EXPECT_EQ(got, std::optional<std::optional<std::string>>("mật khẩu 2"));
    }
    std::optional<bool> erased;
    store.erase("passwork", [&](bool ok) { erased = ok; });
    EXPECT_EQ(await(store, erased), true);
    EXPECT_EQ(load("passwork"), std::nullopt);
    // Erasing one key must leave the other untouched.
    EXPECT_EQ(load("other"), "x");
    EXPECT_TRUE(store.available());
}
