/*
 * Checks the JSON file store by writing through one FileStore and reading through a fresh one on
 * the same path, so that values have to pass through the disk. Each test works in its own
 * temporary folder, and the cases cover damaged content, a path that cannot be written and the
 * location of named stores.
 */
#include "platform/desktop/FileStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using platform::FileStore;
namespace fs = std::filesystem;

struct StoreFixture : ::testing::Test {
    // The process id and the test's name keep parallel runs out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("store-test-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Built from dir, so it has to be declared after it.
    fs::path file = dir / "userdata.json";

    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    // The temporary stream closes at the end of the statement, so the text is on disk when this
    // returns.
    void writeFile(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
};

TEST_F(StoreFixture, ValuesSurviveARestartAndLeaveNoTemporaryFile) {
    {
        FileStore store(file);
        EXPECT_EQ(store.get("username"), std::nullopt);
        store.set("username", "an\"nguyễn");
        store.set("sound", "1");
        store.set("sound", "0");
        store.set("gone", "x");
        store.remove("gone");
    }
    FileStore again(file);
    EXPECT_EQ(again.get("username"), "an\"nguyễn");
    EXPECT_EQ(again.get("sound"), "0");
    EXPECT_EQ(again.get("gone"), std::nullopt);
    again.clear();
    EXPECT_EQ(FileStore(file).get("username"), std::nullopt);
    for (const auto& entry : fs::directory_iterator(dir)) EXPECT_EQ(entry.path().filename(), "userdata.json");
}

TEST_F(StoreFixture, ADamagedStoreReadsAsEmptyAndIsRewrittenWhole) {
    for (const char* damaged :
         {"{\"username\":\"an\"", "garbage", "[\"username\"]", "{\"username\":5}", "", "{\"a\":\"\xff\"}"}) {
        SCOPED_TRACE(damaged);
        writeFile(damaged);
        FileStore store(file);
        EXPECT_EQ(store.get("username"), std::nullopt);
        store.set("sound", "1");
        // The first store is still alive here, so set() itself must have written the file.
        EXPECT_EQ(FileStore(file).get("sound"), "1");
    }
}

TEST_F(StoreFixture, AnUnwritableStoreKeepsItsValuesForThisRun) {
    writeFile("not a folder");
    // The parent of this path is a plain file, so nothing can be created below it.
    FileStore store(file / "inside.json");
    store.set("username", "an");
    EXPECT_EQ(store.get("username"), "an");
    EXPECT_EQ(FileStore(file / "inside.json").get("username"), std::nullopt);
}

TEST_F(StoreFixture, NamedStoresLiveInTheUserDataFolder) {
    ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
    FileStore::named("dynamicLink").set("link_dynamicLink", "127.0.0.1");
    EXPECT_TRUE(fs::exists(dir / "nimbo" / "dynamicLink.json"));
    EXPECT_EQ(FileStore::named("dynamicLink").get("link_dynamicLink"), "127.0.0.1");
}
