/*
 * Runs the art builder on small sources written to a scratch folder and checks its error messages
 * and output files. The fixture lays down a kit of recipes and an illustration set, a test adds an
 * atlas or font source, and a new builder reads them all. Faults are compared by file and line, so
 * the line breaks in the test sources matter. Builds are compared as text or byte for byte between
 * output folders.
 */
#include "ArtBuild.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

const char* const kitText = R"(<kit>
<recipe name="defs"><defs/></recipe>
<recipe name="box" need="w h" fill="#c33"><rect x="{-w/2}" y="{-h/2}" width="{w}" height="{h}" fill="{fill}"/></recipe>
<recipe name="label" need="t" f="Roboto"><text font-family="{f}" font-size="12">{t}</text></recipe>
<recipe name="uses-unknown"><rect width="{missing}"/></recipe>
</kit>
)";

const char* const illustrationsText =
    R"({"width": 16, "height": 16, "icons": {"dot": {"body": "<circle cx='8' cy='8' r='6'/>"}}})";

/// A scratch folder with the kit and a small illustration set, in which a test writes one source.
class ArtBuildTest : public testing::Test {
protected:
    // Process id and test name keep tests that run at the same time in separate folders.
    fs::path dir = fs::temp_directory_path() / ("art-test-" + std::to_string(::getpid()) + "-" +
                                                testing::UnitTest::GetInstance()->current_test_info()->name());

    void SetUp() override {
        // Clears what an interrupted run with the same name may have left, so old output cannot
        // pass for new.
        fs::remove_all(dir);
        fs::create_directories(dir);
        write("kit.svg", kitText);
        write("dots.json", illustrationsText);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string write(const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the path is returned.
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }

    // Gives a new builder per call, so two builds share state only through a cache folder of the
    // same name. With an empty name the cache setting keeps its default.
    art::ArtBuild tool(const std::string& out = "out", const std::string& cache = "") {
        art::BuildSettings settings;
        if (!cache.empty()) settings.cache = (dir / cache).string();
        settings.kits = {(dir / "kit.svg").string()};
        settings.illustrationSets = {{"dots", (dir / "dots.json").string()}};
        settings.output.assets = (dir / out).string();
        settings.threads = 2;
        return art::ArtBuild(settings);
    }

    /// Builds an atlas of the given frames and returns the fault it reports, or "" when it builds.
    std::string fault(const std::string& frames) {
        std::string path = write("atlas.svg", "<atlas name=\"T\">\n" + frames + "</atlas>\n");
        try {
            tool().build(path);
        } catch (const art::ArtError& e) {
            // Keeps the first line of the message, which holds place and fault; a fault inside a
            // recipe also tells where it was called.
            return std::string(e.what()).substr(0, std::string(e.what()).find('\n'));
        }
        return "";
    }

    std::string read(const std::string& name) {
        // Binary mode keeps image bytes unchanged for comparison. A file that cannot be opened
        // reads as an empty string.
        std::ifstream in(dir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(ArtBuildTest, FaultsNameTheFileAndLine) {
    struct Case {
        const char* frames;
        std::string fault; // after "atlas.svg:", whose line 1 opens the atlas
    };
    const Case cases[] = {
        {"<frame name=\"a\" w=\"8\" h=\"8\">\n  <x-boxx w=\"4\" h=\"4\"/></frame>\n", "3: unknown recipe 'boxx'"},
        {"<frame name=\"a\" w=\"8\" h=\"8\"><x-box w=\"4\" h=\"4\" colour=\"red\"/></frame>\n",
         "2: recipe 'box' has no parameter 'colour'"},
        {"<frame name=\"a\" w=\"8\" h=\"8\"><x-box w=\"4\"/></frame>\n", "2: recipe 'box' needs the parameter 'h'"},
        {"<frame name=\"a\" w=\"8\" h=\"8\"/>\n<frame name=\"b\" w=\"8\" h=\"8\"/>\n<frame name=\"a\" w=\"8\" "
         "h=\"8\"/>\n",
         "4: frame 'a' is already named at"},
        {"<frame name=\"a\" w=\"8\" h=\"8\">\n\n<x-illustration set=\"dots\" name=\"ring\"/></frame>\n",
         "4: unknown illustration 'ring' in set 'dots'"},
        {"<frame name=\"a\" w=\"8\" h=\"8\"><x-illustration set=\"faces\" name=\"dot\"/></frame>\n",
         "2: unknown illustration set 'faces'"},
        {"<frame name=\"a\" w=\"40\" h=\"8\">\n<x-label t=\"Hi\" f=\"No Such Face\"/></frame>\n",
         "3: unknown font 'No Such Face'"},
        {"<frame name=\"a\" w=\"40\" h=\"8\">\n<text font-family=\"Roboto Slab\" "
         "font-style=\"italic\">Hi</text></frame>\n",
         "3: font 'Roboto Slab' has no italic face"},
        {"<frame name=\"a\" w=\"40\" h=\"8\">\n<text font-family=\"Roboto Slab\" "
         "font-weight=\"900\">Hi</text></frame>\n",
         "3: font 'Roboto Slab' has no face of weight 900"},
        {"<frame name=\"a\" w=\"40\" h=\"8\">\n<x-label t=\"Bài \xe2\x99\x9e\"/></frame>\n",
         "3: missing glyph U+265E in font 'Roboto'"},
        {"<frame name=\"a\" w=\"8\" h=\"8\">\n<text font-family=\"Roboto\">{w/}</text></frame>\n", "3: in {w/}"},
        {"<frame name=\"a\" w=\"8\" h=\"8\"><clipPath id=\"c\"/>\n<g clip-path=\"url(#c)\"><rect "
         "fill=\"url(#nope)\"/></g></frame>\n",
         "3: nothing in the picture has the id 'nope'"},
        {"<frame name=\"a\" w=\"8\" h=\"8.5\"/>\n", "2: an atlas frame has a whole number of pixels each way"},
        {"<frame name=\"a\" w=\"8\" h=\"8\"/>\n<frame name=\"wide\" w=\"2049\" h=\"8\"/>\n",
         "3: frame 'wide' is larger than a texture of 4096 at 2x"},
    };
    for (const Case& c : cases) {
        std::string expected = (dir / "atlas.svg").string() + ":" + c.fault;
        // Only the beginning is compared, because some messages go on, such as the duplicate
        // frame's, which ends with the place of the first one.
        EXPECT_EQ(fault(c.frames).substr(0, expected.size()), expected) << c.frames;
    }
}

TEST_F(ArtBuildTest, AFaultInsideARecipeNamesTheKitLineAndTheCall) {
    std::string message;
    try {
        tool().build(write(
            "atlas.svg", "<atlas name=\"T\">\n<frame name=\"a\" w=\"8\" h=\"8\"><x-uses-unknown/></frame>\n</atlas>"));
    } catch (const art::ArtError& e) {
        message = e.what();
    }
    // The fault lies in the kit and its cause may lie in the atlas, so the message has to name
    // both places.
    EXPECT_NE(message.find("kit.svg:5: unknown parameter 'missing'"), std::string::npos) << message;
    EXPECT_NE(message.find("called at " + (dir / "atlas.svg").string() + ":2"), std::string::npos) << message;
}

TEST_F(ArtBuildTest, AnAtlasIsWrittenAtBothScalesWithTrimmedFramesAndTheSameBytesFromTheCache) {
    // Three ways to treat a frame: trimmed to its drawing, kept whole with trim="no", and listed
    // under its exact name, where the other two get "0000" appended.
    std::string path = write("atlas.svg", R"(<atlas name="T">
<frame name="box" w="40" h="30"><x-box w="10" h="6" at="20 15"/></frame>
<frame name="full" w="12" h="12" trim="no"><x-box w="4" h="4" at="6 6"/></frame>
<frame name="tile.png" w="16" h="16" exact="yes"><x-illustration set="dots" name="dot" w="16" at="8 8"/></frame>
</atlas>)");
    tool("first").build(path);
    tool("second").build(path);
    // These two builds share one cache folder, so their order matters: the first draws all three
    // frames and fills it, the second draws none.
    EXPECT_NE(tool("cached", "cache").build(path).find("3 drawn"), std::string::npos);
    EXPECT_NE(tool("from-cache", "cache").build(path).find("0 drawn"), std::string::npos);

    std::string list = read("first/spritesheet/T.xml");
    EXPECT_NE(list.find("scale=\"1\""), std::string::npos);
    EXPECT_NE(list.find("name=\"box0000\""), std::string::npos);
    // The 10 by 6 box centred at 20,15 begins at 15,12. Trimming stores just the box, and the
    // negative offsets -15 and -12 put it back into the 40 by 30 frame. At double scale each
    // number doubles.
    EXPECT_NE(list.find("width=\"10\" height=\"6\" frameX=\"-15\" frameY=\"-12\" frameWidth=\"40\" frameHeight=\"30\""),
              std::string::npos)
        << list;
    EXPECT_NE(list.find("name=\"full0000\""), std::string::npos);
    EXPECT_NE(list.find("name=\"tile.png\""), std::string::npos);
    std::string doubled = read("first/spritesheet/T@2x.xml");
    EXPECT_NE(doubled.find("scale=\"2\""), std::string::npos);
    EXPECT_NE(doubled.find("width=\"20\" height=\"12\" frameX=\"-30\" frameY=\"-24\" frameWidth=\"80\""),
              std::string::npos)
        << doubled;

    for (const char* file : {"spritesheet/T.png", "spritesheet/T@2x.png", "spritesheet/T.xml"}) {
        // Two missing files would both read as empty and compare equal, so the first must have
        // content.
        EXPECT_FALSE(read(std::string("first/") + file).empty()) << file;
        for (const char* other : {"second/", "cached/", "from-cache/"})
            EXPECT_EQ(read(std::string("first/") + file), read(other + std::string(file))) << other << file;
    }
}

TEST_F(ArtBuildTest, ABitmapFontListsEveryCharacterAndRefusesOneTheFaceLacks) {
    std::string path =
        write("font.svg", R"(<font name="Digits" family="Roboto" weight="700" size="20" pad="2" chars="0123+">
<text font-family="Roboto" font-weight="700" font-size="{size}" x="{x}" y="{baseline}" fill="#fff">{glyph}</text>
</font>)");
    tool().build(path);
    std::string list = read("out/font/Digits.fnt");
    // The ids are character codes: 48 is "0", 51 is "3" and 43 is "+". The five characters of
    // "0123+" give the count.
    for (const char* id : {"id=\"48\"", "id=\"51\"", "id=\"43\""}) EXPECT_NE(list.find(id), std::string::npos) << id;
    EXPECT_NE(list.find("count=\"5\""), std::string::npos);
    EXPECT_NE(read("out/font/Digits@2x.fnt").find("size=\"40\""), std::string::npos);

    std::string bad =
        write("bad.svg", "<font name=\"B\" family=\"Roboto\" size=\"20\" chars=\"1\xe2\x99\x9e\">\n</font>");
    // The inner handler checks the message and throws again, because EXPECT_THROW has to see the
    // exception itself; a build that succeeds fails the test.
    EXPECT_THROW(
        {
            try {
                tool().build(bad);
            } catch (const art::ArtError& e) {
                EXPECT_NE(std::string(e.what()).find("bad.svg:1: missing glyph U+265E"), std::string::npos);
                throw;
            }
        },
        art::ArtError);
}

} // namespace
