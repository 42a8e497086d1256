/*
 * Checks which request targets a StaticFiles object answers from its folder and which it refuses
 * or leaves alone. SetUp builds a real tree on disk, with a served folder, neighbours outside it
 * and symbolic links between them, and TearDown removes it. A table of targets then goes through
 * get(), where no answer means the API may take the request, and an answer carries either a file
 * or a 404.
 */
#include "StaticFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

using namespace standin;
namespace fs = std::filesystem;

namespace {

class StaticFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        base_ = fs::temp_directory_path() / ("static-files-" + std::to_string(::getpid()));
        fs::remove_all(base_);
        fs::create_directories(base_ / "site/assets");
        fs::create_directories(base_ / "outside");
        write("site/index.html", "<p>home");
        write("site/assets/BGHome.jpg", "JPEG");
        write("site/empty.js", "");
        write("outside/secret.txt", "secret");
        // `site-other` begins with the same letters as `site`, so comparing the paths as plain
        // text would wrongly count it as inside.
        write("site-other/next.txt", "next door");
        // Two links lead out of the folder, one to a file and one to a directory; the third stays
        // inside and must still be served.
        fs::create_symlink(base_ / "outside/secret.txt", base_ / "site/leak.txt");
        fs::create_symlink(base_ / "outside", base_ / "site/out");
        fs::create_symlink(base_ / "site/assets/BGHome.jpg", base_ / "site/inside.jpg");
    }
    void TearDown() override { fs::remove_all(base_); }
    void write(const std::string& name, const std::string& text) {
        fs::create_directories((base_ / name).parent_path());
        std::ofstream(base_ / name, std::ios::binary) << text;
    }

    fs::path base_;
};

TEST_F(StaticFilesTest, ServesTheFolderAndNothingOutsideIt) {
    std::string error;
    StaticFiles files(base_ / "site", error);
    ASSERT_TRUE(files.serving()) << error;

    struct Case {
        const char* target;
        int status; // 0: not a file of the folder, left to the API
        const char* body;
    };
    // `%42` decodes to B and finds the file. An encoded slash is refused even when the path stays
    // inside, as in `/assets%2fBGHome.jpg`, and so are broken escapes such as `%4`. A missing name
    // is left to the API, but the existing directory `/assets` gives 404.
    const Case cases[] = {
        {"/", 200, "<p>home"},
        {"/?n=tien-len&i=7", 200, "<p>home"},
        {"/assets/BGHome.jpg", 200, "JPEG"},
        {"/assets/./BGHome.jpg", 200, "JPEG"},
        {"/assets//BGHome.jpg", 200, "JPEG"},
        {"/assets/%42GHome.jpg", 200, "JPEG"},
        {"/inside.jpg", 200, "JPEG"}, // a link that stays inside
        {"/empty.js", 200, ""},
        {"/get_jackpot_data", 0, ""},
        {"/assets/missing.png", 0, ""},
        {"/../outside/secret.txt", 404, ""},
        {"/assets/../../outside/secret.txt", 404, ""},
        {"/%2e%2e/outside/secret.txt", 404, ""},
        {"/..%2foutside%2fsecret.txt", 404, ""},
        {"/..%2Foutside%2Fsecret.txt", 404, ""},
        {"/assets%2fBGHome.jpg", 404, ""},
        {"/..%5coutside%5csecret.txt", 404, ""},
        {"/../site-other/next.txt", 404, ""},
        {"/leak.txt", 404, ""},
        {"/out/secret.txt", 404, ""},
        {"/assets", 404, ""},
        {"/index.html%00.png", 404, ""},
        {"/%zz", 404, ""},
        {"/%4", 404, ""},
        {"index.html", 404, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        const auto answer = files.get(c.target);
        if (c.status == 0) {
            EXPECT_FALSE(answer);
            continue;
        }
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, c.status);
        // The table holds no text for a 404, so the body is compared only for served files.
        if (c.status == 200) {
            EXPECT_EQ(answer->body, c.body);
        }
        // The file outside contains this word, so finding it would mean its content got out.
        EXPECT_EQ(answer->body.find("secret"), std::string::npos);
    }
    EXPECT_EQ(files.get("/")->contentType, "text/html; charset=utf-8");
    EXPECT_EQ(files.get("/assets/BGHome.jpg")->contentType, "image/jpeg");
    // `nosniff` tells browsers to keep to the declared type and not guess one from the content.
    EXPECT_EQ(files.get("/assets/BGHome.jpg")->headers.at("X-Content-Type-Options"), "nosniff");
}

TEST_F(StaticFilesTest, AMissingFolderServesNothing) {
    std::string error;
    // A bad folder does not throw: the object exists, serves nothing and names the folder in
    // `error`.
    StaticFiles files(base_ / "nowhere", error);
    EXPECT_FALSE(files.serving());
    EXPECT_NE(error.find("nowhere"), std::string::npos);
    EXPECT_FALSE(files.get("/"));
}

} // namespace
