/*
 * Runs the asset store and the XML readers for atlases, fonts and particles without a real
 * decoder, sound device or network. The fixture passes its fakes to an AssetManager through
 * AssetServices; a test queues bytes, paths or URLs, calls loadQueue with an owner, then advances
 * the context's clock, which carries the load to its end. Between them the fakes can answer at
 * once, hold an answer for the test to release, or wait for finish, so a test picks the moment an
 * owner goes or a download arrives. The last two tests give XML text straight to the readers.
 */
#include "engine/assets/AssetManager.h"
#include "engine/assets/XmlDocument.h"
#include "engine/core/Context.h"
#include "engine/display/ParticleSystem.h"
#include "engine/render/RecordingBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

using namespace eng;

namespace {

// "PIC w h opaque|clear" decodes to w x h pixels; anything else fails. Held answers come when released;
// with `later`, the answers of `decodeLater` come from `finish`, which notes how many were waiting and,
// with `backwards`, answers the last asked first.
struct FakePictures : platform::Pictures {
    // `hold` acts inside `decode`, so with both flags set the answers that `finish` lets through
    // still land in `held`.
    bool hold = false, later = false, backwards = false;
    // Nothing in the fake empties `held`: a test runs the entries itself, and a second pass over
    // them would answer the same requests again.
    std::vector<std::function<void()>> held, waiting;
    std::vector<std::size_t> waitingAtFinish;
    void decodeLater(std::string bytes, const platform::PictureLimits& limits, Done done) override {
        if (!later) return decode(std::move(bytes), limits, std::move(done));
        // The capture copies the limits as well as the bytes, since the caller's reference may be
        // gone by the time `finish` runs this.
        waiting.push_back([this, bytes, limits, done] { decode(bytes, limits, done); });
    }
    void finish() override {
        if (!later) return;
        waitingAtFinish.push_back(waiting.size());
        // The list is taken out before any answer runs, so a decode asked for from within an
        // answer waits for the next `finish` and does not grow the vector being walked.
        auto answers = std::exchange(waiting, {});
        if (backwards) std::reverse(answers.begin(), answers.end());
        for (auto& answer : answers) answer();
    }
    void decode(std::string bytes, const platform::PictureLimits&, Done done) override {
        // The answer owns copies of its input and does not touch the fake, so it can run long
        // after `decode` has returned. The text is parsed when the answer runs, not when it is
        // asked for.
        auto answer = [bytes, done] {
            std::istringstream in(bytes);
            std::string tag, alpha;
            platform::Picture p;
            // A missing word or number fails the stream: "garbage" is read as the tag, then the
            // width fails, and the caller gets an empty picture with an error.
            if (!(in >> tag >> p.width >> p.height >> alpha) || tag != "PIC") return done({}, "not a picture");
            // Four bytes a pixel, all 255: "PIC 4 4 clear" gives 64 bytes. The opaque flag comes
            // from the last word alone, so a "clear" picture has full alpha bytes and still counts
            // as not opaque.
            p.rgba.assign(std::size_t(p.width * p.height * 4), 255);
            p.opaque = alpha == "opaque";
            done(p, "");
        };
        hold ? held.push_back(answer) : answer();
    }
};

// With `later`, the answers of `loadLater` come from `finish`, which notes how many were waiting and
// runs `beforeAnswers` first.
struct FakeAudio : platform::Audio {
    // Counts the sounds given back, which shows a test when the last reference to one has gone.
    int released = 0;
    // Ids start at 1 because `load` returns 0 for a failure.
    platform::SoundId next = 1;
    bool later = false;
    std::vector<std::function<void()>> waiting;
    std::vector<std::size_t> waitingAtFinish;
    std::function<void()> beforeAnswers;
    void loadLater(std::string bytes, Loaded done) override {
        if (!later) return Audio::loadLater(std::move(bytes), std::move(done));
        // The qualified name reaches the base class's version. A plain `loadLater` would come back
        // to this override and, with `later` still set, queue itself again.
        waiting.push_back([this, bytes, done] { Audio::loadLater(bytes, done); });
    }
    void finish() override {
        if (!later) return;
        waitingAtFinish.push_back(waiting.size());
        // The hook is emptied before it runs, so it fires for one `finish` only. It runs once the
        // store has handed its sounds over but before any is answered, which is where a test can
        // destroy their owner.
        if (beforeAnswers) std::exchange(beforeAnswers, {})();
        for (auto answers = std::exchange(waiting, {}); auto& answer : answers) answer();
    }
    platform::SoundId load(const std::string& bytes, std::string& error) override {
        // Whatever begins with "ID3" is a sound, so both "ID3" and "ID3 music" load.
        if (bytes.starts_with("ID3")) return next++;
        error = "not a sound";
        return 0;
    }
    void release(platform::SoundId) override { ++released; }
    void play(platform::SoundId, float) override {}
    void playLoop(platform::SoundId, float) override {}
    void setLoopVolume(float) override {}
    void stopLoop() override {}
    bool hasDevice() const override { return true; }
};

// Requests stay in `pending` until a test calls `answer`, and `poll` does nothing, so advancing
// the clock alone cannot finish a download. The map is ordered by id, which puts the oldest open
// request first.
struct FakeHttp : platform::Http {
    std::map<std::uint64_t, std::pair<platform::HttpRequest, Callback>> pending;
    std::vector<std::uint64_t> cancelled;
    std::uint64_t next = 1;
    std::uint64_t request(const platform::HttpRequest& r, Callback done) override {
        pending[next] = {r, std::move(done)};
        return next++;
    }
    void cancel(std::uint64_t id) override {
        // The id is noted even if its request is no longer pending, so the list counts calls to
        // cancel.
        cancelled.push_back(id);
        pending.erase(id);
    }
    void poll() override {}
    // Answers the request for `url`; false when none is pending.
    bool answer(const std::string& url, int status, std::string body) {
        for (auto& [id, p] : pending)
            if (p.first.url == url) {
                // The callback is moved out and its entry erased before it is called, so it may
                // start or cancel requests freely. The loop has to return straight after, as `id`
                // and `p` refer to the erased entry.
                auto done = std::move(p.second);
                pending.erase(id);
                // Only status 0 carries an error text. A 404 arrives with a body and no error, so
                // the store has to judge it by its status.
                done({status, std::move(body), status ? "" : "refused"});
                return true;
            }
        return false;
    }
};

// A bare owner for loads; tests reset it to see what becomes of the work still running for it.
struct Viewer : Object {};

// At scale 2, two pixels make one design unit. The walk frames are listed out of order so that a
// sorted result means something, walk0001 is trimmed from 32x40 to 30x36, and button0000 lies on
// its side.
constexpr const char* kAtlasXml = R"(<?xml version="1.0"?>
<TextureAtlas imagePath="ui.png" scale="2">
  <SubTexture name="walk0002" x="64" y="0" width="32" height="40"/>
  <SubTexture name="walk0001" x="0" y="0" width="30" height="36" frameX="-1" frameY="-2" frameWidth="32" frameHeight="40"/>
  <SubTexture name="button0000" x="0" y="64" width="20" height="60" rotated="true"/>
  <SubTexture name="edge0000" x="120" y="120" width="50" height="50"/>
</TextureAtlas>)";

// Code 65 is 'A', 32 the space, which has an advance but no area, and 86 is 'V', which appears
// only in the kerning pair. The page file gold_0.png matches the picture queued as gold_0.
constexpr const char* kFontXml = R"(<font>
  <info face="Gold" size="64"/><common lineHeight="80" base="60" scaleW="128" scaleH="128" pages="1"/>
  <pages><page id="0" file="gold_0.png"/></pages>
  <chars count="2">
    <char id="65" x="10" y="20" width="30" height="40" xoffset="2" yoffset="4" xadvance="34" page="0"/>
    <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="16" page="0"/>
  </chars>
  <kernings count="1"><kerning first="65" second="86" amount="-4"/></kernings>
</font>)";

class AssetManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ctx_.logger().setSink([this](std::string_view line) { logged_.emplace_back(line); });
    }

    // The services point into the fixture, so an AssetManager built from them must not outlive it;
    // the tests keep theirs as locals.
    AssetServices services() {
        AssetServices s;
        s.backend = &backend_;
        s.pictures = &pictures_;
        s.audio = &audio_;
        s.http = &http_;
        s.readFile = [this](const std::string& path, std::string& bytes, std::string& error) {
            auto it = files_.find(path);
            // The comma expression sets the error and returns false in one statement.
            if (it == files_.end()) return error = "no file " + path, false;
            bytes = it->second;
            return true;
        };
        return s;
    }

    // Runs the clock until the load completes, a frame at a time.
    void run(const bool& complete, int frames = 100) {
        // `complete` is a reference, so the load's callback ends the loop by setting the caller's
        // flag. The cap on frames makes a load that does not complete fail the test's next check
        // and not hang it.
        for (int i = 0; i < frames && !complete; ++i) ctx_.clock().advance(16);
    }

    Context ctx_;
    RecordingBackend backend_;
    FakePictures pictures_;
    FakeAudio audio_;
    FakeHttp http_;
    std::map<std::string, std::string> files_;
    std::vector<std::string> logged_;
};

TEST_F(AssetManagerTest, LoadsEveryKindWithRisingProgress) {
    AssetManager assets(services());
    assets.enqueueBytes("ui", "png", "PIC 256 256 clear");
    assets.enqueueBytes("ui", "xml", kAtlasXml);
    assets.enqueueBytes("BGHome", "jpg", "PIC 1136 640 opaque");
    assets.enqueueBytes("gold", "fnt", kFontXml);
    assets.enqueueBytes("gold_0", "png", "PIC 128 128 clear");
    assets.enqueueBytes("bgsound", "mp3", "ID3 music");
    assets.enqueueBytes("particleGoldPex", "pex", "<particleEmitterConfig/>");
    auto viewer = make<Viewer>();
    std::vector<float> progress;
    bool complete = false;
    assets.loadQueue(
        *viewer, [&](float r) { progress.push_back(r); },
        [&] {
            EXPECT_EQ(progress.back(), 1.f) << "completion comes after the last report";
            complete = true;
        });
    EXPECT_TRUE(progress.empty()) << "nothing is reported before the clock runs";
    run(complete);
    ASSERT_TRUE(complete);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // One report for each of the seven queued items.
    EXPECT_EQ(progress.size(), 7u);
    EXPECT_TRUE(logged_.empty()) << logged_[0];

    // A trimmed frame of a 2x atlas: its region in pixels, its size in design units.
    auto walk1 = assets.getTexture("walk0001");
    ASSERT_TRUE(walk1);
    EXPECT_EQ(walk1->region(), (Rect{0, 0, 30, 36}));
    EXPECT_EQ(walk1->frame(), (Rect{-1, -2, 32, 40}));
    // The size comes from the untrimmed frame, not the region: 32 / 2 = 16 wide and 40 / 2 = 20
    // high.
    EXPECT_EQ(walk1->width(), 16);
    EXPECT_EQ(walk1->height(), 20);
    EXPECT_FALSE(walk1->opaque());
    auto button = assets.getTexture("button0000");
    // The 20x60 region stands upright as 60x20 pixels, which at scale 2 is 30x10 units.
    EXPECT_EQ(button->width(), 30) << "rotated in the atlas";
    EXPECT_EQ(button->height(), 10);
    EXPECT_EQ(assets.getTexture("edge0000")->region(), (Rect{120, 120, 50, 50}));
    auto walk = assets.getTextures("walk");
    ASSERT_EQ(walk.size(), 2u);
    EXPECT_EQ(walk[0], walk1) << "sorted by name";
    EXPECT_EQ(assets.getTextureNames("walk"), (std::vector<std::string>{"walk0001", "walk0002"}));
    EXPECT_EQ(assets.getTexture("ui")->width(), 128) << "the page takes the atlas's density";

    auto bg = assets.getTexture("BGHome");
    ASSERT_TRUE(bg);
    EXPECT_TRUE(bg->opaque());
    // No atlas names this picture, so it keeps one pixel per unit.
    EXPECT_EQ(bg->width(), 1136);
    EXPECT_EQ(backend_.textures().at(bg->data()->handle()).width, 1136);
    EXPECT_TRUE(backend_.textures().at(bg->data()->handle()).smooth);

    auto font = assets.getBitmapFont("gold");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->face(), "Gold");
    EXPECT_EQ(font->lineHeight(), 80);
    const BitmapFont::Glyph* a = font->glyph('A');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->source, (Rect{10, 20, 30, 40}));
    EXPECT_EQ(a->xAdvance, 34);
    ASSERT_NE(font->page(a->page), nullptr); // bound to the loaded page picture
    EXPECT_EQ(font->glyph(' ')->xAdvance, 16);
    // A kerning pair is ordered: 'A' then 'V' moves by -4, and the reverse has no entry and gives
    // 0.
    EXPECT_EQ(font->kerning('A', 'V'), -4);
    EXPECT_EQ(font->kerning('V', 'A'), 0);

    EXPECT_TRUE(assets.getSound("bgsound"));
    ASSERT_NE(assets.getXml("ui"), nullptr);
    ASSERT_NE(assets.getByteArray("particleGoldPex"), nullptr);
    EXPECT_EQ(*assets.getByteArray("particleGoldPex"), "<particleEmitterConfig/>");
    EXPECT_FALSE(assets.isLoading());
}

TEST_F(AssetManagerTest, FailuresAreLoggedAndSkipped) {
    files_["assets/good.png"] = "PIC 4 4 clear";
    files_["assets/broken.png"] = "garbage";
    // This parses as an atlas, but no queued picture matches its page, so it fails on the missing
    // page and not on its XML.
    files_["assets/lonely.xml"] =
        R"(<TextureAtlas imagePath="nowhere.png"><SubTexture name="x" width="1" height="1"/></TextureAtlas>)";
    files_["assets/bad.xml"] = "<TextureAtlas><SubTexture";
    files_["assets/mute.mp3"] = "not audio";
    AssetManager assets(services());
    for (const char* f : {"assets/good.png", "assets/broken.png", "assets/missing.png", "assets/lonely.xml",
                          "assets/bad.xml", "assets/mute.mp3", "http://cdn.test/gone.png", "file:///etc/passwd"})
        assets.enqueue(f);
    auto viewer = make<Viewer>();
    float last = 0;
    bool complete = false;
    assets.loadQueue(
        *viewer, [&](float r) { last = r; }, [&] { complete = true; });
    EXPECT_EQ(last, 0.f) << "the pictures that the decoder answered at once wait for the clock";
    // The load waits for this download, so it must be answered before the clock is run to
    // completion. A failed item still counts towards progress, which reaches 1.
    ASSERT_TRUE(http_.answer("http://cdn.test/gone.png", 404, "nope"));
    run(complete);
    ASSERT_TRUE(complete);
    EXPECT_EQ(last, 1.f);
    EXPECT_TRUE(assets.getTexture("good"));
    EXPECT_FALSE(assets.getTexture("broken"));
    EXPECT_FALSE(assets.getTextureAtlas("lonely"));
    EXPECT_FALSE(assets.getSound("mute"));
    const char* expected[] = {"passwd", "broken.png", "missing.png", "bad", "mute.mp3", "gone.png", "lonely"};
    // Eight items were queued and only good.png loads, so seven errors. The exact count also rules
    // out a failure logged twice; the order of the lines is left open.
    ASSERT_EQ(logged_.size(), std::size(expected));
    for (const char* e : expected)
        EXPECT_TRUE(std::any_of(logged_.begin(), logged_.end(), [&](const std::string& line) {
            return line.starts_with("error: ") && line.find(e) != std::string::npos;
        })) << e;
}

TEST_F(AssetManagerTest, TheDecoderTakesATurnsPicturesTogetherAndAnswersBeforeTheTurnEnds) {
    pictures_.later = true;
    // A decoder answers each picture as it comes in, in no set order: here the last asked first.
    pictures_.backwards = true;
    audio_.later = true;
    files_["assets/ui.png"] = "PIC 256 256 clear";
    files_["assets/ui.xml"] = kAtlasXml;
    files_["assets/BGHome.jpg"] = "PIC 1136 640 opaque";
    files_["assets/broken.png"] = "garbage";
    files_["assets/bgsound.mp3"] = "ID3 music";
    AssetManager assets(services());
    for (const char* f :
         {"assets/ui.png", "assets/ui.xml", "assets/BGHome.jpg", "assets/broken.png", "assets/bgsound.mp3"})
        assets.enqueue(f);
    auto viewer = make<Viewer>();
    std::vector<float> progress;
    bool complete = false;
    assets.loadQueue(
        *viewer, [&](float r) { progress.push_back(r); }, [&] { complete = true; });
    EXPECT_EQ(pictures_.waiting.size(), 3u) << "the decoder starts as the batch is queued";
    EXPECT_TRUE(progress.empty());
    ctx_.clock().advance(16);
    // One turn: every picture went to the decoder before it was asked to finish, and all came back.
    ASSERT_TRUE(complete);
    // A single entry of 3 means one `finish` with all three pictures waiting. Decoding them one by
    // one would have left entries of 1.
    EXPECT_EQ(pictures_.waitingAtFinish, (std::vector<std::size_t>{3}));
    EXPECT_EQ(audio_.waitingAtFinish, (std::vector<std::size_t>{1})) << "the sound is decoded beside them";
    // The broken picture is reported too, and progress still rises though the pictures were
    // answered in reverse.
    EXPECT_EQ(progress.size(), 5u);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 1.f);
    EXPECT_TRUE(assets.getTexture("walk0001")) << "the atlas is bound to its page";
    EXPECT_TRUE(assets.getTexture("BGHome"));
    EXPECT_TRUE(assets.getSound("bgsound"));
    ASSERT_EQ(logged_.size(), 1u);
    EXPECT_NE(logged_[0].find("broken.png"), std::string::npos) << logged_[0];
}

TEST_F(AssetManagerTest, RemovedTexturesStayValidWhileShown) {
    AssetManager assets(services());
    assets.enqueueBytes("ui", "png", "PIC 256 256 clear");
    assets.enqueueBytes("ui", "xml", kAtlasXml);
    assets.enqueueBytes("bgsound", "mp3", "ID3");
    auto viewer = make<Viewer>();
    bool complete = false;
    assets.loadQueue(*viewer, {}, [&] { complete = true; });
    run(complete);
    Ref<Texture> shown = assets.getTexture("walk0002");
    Ref<Sound> playing = assets.getSound("bgsound");
    ASSERT_TRUE(shown && playing);
    // Removing the one name takes the page, the frames cut from it and the XML out of the store.
    assets.remove("ui");
    assets.remove("bgsound");
    EXPECT_FALSE(assets.getTexture("walk0002"));
    EXPECT_FALSE(assets.getTexture("ui"));
    EXPECT_FALSE(assets.getXml("ui"));
    // The frame held in `shown` keeps its whole page alive in the backend; the page is released
    // when that last reference goes.
    EXPECT_EQ(backend_.textures().size(), 1u) << "still shown";
    EXPECT_EQ(audio_.released, 0);
    shown.reset();
    playing.reset();
    EXPECT_TRUE(backend_.textures().empty());
    EXPECT_EQ(audio_.released, 1);
}

TEST_F(AssetManagerTest, LoadsEndWithTheirOwner) {
    AssetManager assets(services());
    pictures_.hold = true;
    auto leaving = make<Viewer>();
    auto staying = make<Viewer>();
    int leavingCalls = 0;
    assets.enqueueBytes("slow", "png", "PIC 8 8 clear");
    // Left unanswered, so the leaving owner has a decode and a download open at the same time.
    assets.enqueue("https://cdn.test/avatar.jpg?v=3");
    assets.loadQueue(
        *leaving, [&](float) { ++leavingCalls; }, [&] { ++leavingCalls; });
    // loadQueue has already taken the earlier items, so this one belongs to the next batch and its
    // owner.
    assets.enqueueBytes("other", "png", "PIC 2 2 opaque");
    bool complete = false;
    assets.loadQueue(*staying, {}, [&] { complete = true; });
    ctx_.clock().advance(16); // both decodes are now waiting
    ASSERT_EQ(pictures_.held.size(), 2u);
    leaving.reset();
    // The answer for "slow" runs as well, though its owner has gone: it must neither call back nor
    // leave a texture in the store.
    for (auto& answer : pictures_.held) answer();
    EXPECT_TRUE(complete) << "another owner's load goes on";
    EXPECT_TRUE(assets.getTexture("other"));
    run(complete);
    EXPECT_EQ(leavingCalls, 0);
    EXPECT_FALSE(assets.getTexture("slow"));
    EXPECT_EQ(http_.cancelled.size(), 1u) << "its download is cancelled";
    EXPECT_FALSE(assets.isLoading());

    // A sound that comes in after its owner has gone is not kept.
    audio_.later = true;
    auto gone = make<Viewer>();
    assets.enqueueBytes("late", "mp3", "ID3");
    assets.loadQueue(*gone, {}, [&] { ++leavingCalls; });
    // The owner goes inside the audio's `finish`, after the sound was handed over and before it is
    // decoded. The decoded sound then has no taker and is released, which makes the count 1.
    audio_.beforeAnswers = [&] { gone.reset(); };
    ctx_.clock().advance(16);
    EXPECT_EQ(leavingCalls, 0);
    EXPECT_FALSE(assets.getSound("late"));
    EXPECT_EQ(audio_.released, 1);
    EXPECT_FALSE(assets.isLoading());
    audio_.later = false;

    // An owner that closes itself while hearing progress hears nothing more.
    auto closing = make<Viewer>();
    pictures_.hold = false;
    assets.enqueueBytes("a", "png", "PIC 1 1 clear");
    assets.enqueueBytes("b", "png", "PIC 1 1 clear");
    int heard = 0;
    assets.loadQueue(
        *closing, [&](float) { ++heard, closing.reset(); }, [&] { ++heard; });
    // The first report destroys the owner, so `heard` stays at 1 without the second report or the
    // completion. The extra frames give a stray call time to show itself.
    for (int i = 0; i < 5; ++i) ctx_.clock().advance(16);
    EXPECT_EQ(heard, 1);
}

TEST_F(AssetManagerTest, LoadsByUrlAndFromAFolder) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("assets-test-" + std::to_string(::getpid()));
    fs::create_directories(root / "assets/sound");
    for (const char* name : {"button_click.mp3", "ambience_lobby.mp3"})
        std::ofstream(root / "assets/sound" / name) << "ID3";
    AssetServices s = services();
    // Without a reader function the store reads the disk itself, below `root`.
    s.readFile = {};
    s.root = root.string();
    AssetManager assets(std::move(s));
    assets.enqueue("assets/sound");
    // The texture's name leaves out the folders, the extension and the query: DragonTiger.
    assets.enqueue("http://cdn.test/assets/spritesheet/DragonTiger.png?cache=1");
    // One download kept under the names the views ask for, not its file's.
    assets.enqueueAs("http://cdn.test/assets/BGHome@2x.jpg", {"BGHome", "BgPlaying"});
    assets.enqueueAs("http://cdn.test/assets/sound/click.mp3", {"button_click"});
    assets.enqueueAs("assets/sound", {"folder"}); // a folder keeps its files' names
    auto viewer = make<Viewer>();
    bool complete = false;
    assets.loadQueue(*viewer, {}, [&] { complete = true; });
    ASSERT_EQ(http_.pending.size(), 3u);
    ASSERT_TRUE(http_.answer("http://cdn.test/assets/BGHome@2x.jpg", 200, "PIC 4 4 opaque"));
    ASSERT_TRUE(http_.answer("http://cdn.test/assets/sound/click.mp3", 200, "ID3"));
    // The oldest request still open is the DragonTiger sheet, which carries the default size limit
    // of AssetServices.
    EXPECT_EQ(http_.pending.begin()->second.first.maxBytes, AssetServices().maxBytes);
    ctx_.clock().advance(16);
    EXPECT_FALSE(complete) << "waits for the download";
    ASSERT_TRUE(http_.answer("http://cdn.test/assets/spritesheet/DragonTiger.png?cache=1", 200, "PIC 3 3 clear"));
    run(complete);
    ASSERT_TRUE(complete);
    EXPECT_TRUE(assets.getTexture("DragonTiger"));
    ASSERT_TRUE(assets.getTexture("BGHome"));
    EXPECT_EQ(assets.getTexture("BGHome"), assets.getTexture("BgPlaying"));
    EXPECT_FALSE(assets.getTexture("BGHome@2x"));
    // button_click comes both from the folder and from the download, yet is listed once.
    EXPECT_EQ(assets.getSoundNames(), (std::vector<std::string>{"ambience_lobby", "button_click"}));
    EXPECT_TRUE(assets.getSound("button_click"));
    EXPECT_FALSE(assets.getSound("click"));
    fs::remove_all(root);

    // A one-off picture for a view, not kept by the store.
    Ref<Texture> avatar;
    int calls = 0;
    assets.loadTexture(*viewer, "https://cdn.test/a.png", [&](Ref<Texture> t) { avatar = t, ++calls; });
    auto gone = make<Viewer>();
    assets.loadTexture(*gone, "https://cdn.test/b.png", [&](Ref<Texture>) { ++calls; });
    gone.reset();
    ASSERT_TRUE(http_.answer("https://cdn.test/a.png", 200, "PIC 5 5 opaque"));
    // The request is still pending after its owner has gone, unlike a queued download, which is
    // cancelled; here just the callback is dropped.
    ASSERT_TRUE(http_.answer("https://cdn.test/b.png", 200, "PIC 5 5 opaque"));
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->width(), 5);
    EXPECT_FALSE(assets.getTexture("a"));
}

TEST_F(AssetManagerTest, DecodesAPictureHeldInMemoryAtOnePixelPerUnitForItsOwnerOnly) {
    AssetManager assets(services(), 2); // a 2x store: the picture still shows at its own size
    auto viewer = make<Viewer>();
    std::vector<Ref<Texture>> got;
    assets.decodeTexture(*viewer, "PIC 150 64 opaque", [&](Ref<Texture> t) { got.push_back(t); });
    assets.decodeTexture(*viewer, "not a picture", [&](Ref<Texture> t) { got.push_back(t); });
    // Both answers came without a step of the clock, as the fake neither holds nor delays them
    // here.
    ASSERT_EQ(got.size(), 2u);
    ASSERT_TRUE(got[0]);
    EXPECT_EQ(got[0]->width(), 150);
    EXPECT_EQ(got[0]->height(), 64);
    // A picture that cannot be decoded still calls back, with an empty reference, so the caller
    // learns of the failure.
    EXPECT_FALSE(got[1]);
    pictures_.hold = true; // decoded later, after its owner has gone
    auto gone = make<Viewer>();
    assets.decodeTexture(*gone, "PIC 2 2 opaque", [&](Ref<Texture> t) { got.push_back(t); });
    gone.reset();
    for (auto& answer : pictures_.held) answer();
    EXPECT_EQ(got.size(), 2u);
}

TEST(AtlasAndFontFiles, MalformedOrForeignFilesAreRefused) {
    struct Case {
        const char* xml;
        bool atlas, font;
    } cases[] = {
        {"", false, false},
        {"<TextureAtlas><SubTexture name='a'", false, false},
        {"<font><info/></font>", false, false}, // no chars
        {"<TextureAtlas/>", true, false},
        {kFontXml, false, true},
    };
    // Each text goes to both readers, which shows that they refuse each other's format as well as
    // broken XML. An atlas without frames is accepted, a font without chars is not.
    for (const auto& c : cases) {
        AtlasDescription atlas;
        std::string error;
        EXPECT_EQ(parseTextureAtlas(c.xml, atlas, error), c.atlas) << c.xml;
        EXPECT_EQ(BitmapFont::fromXml(c.xml) != nullptr, c.font) << c.xml;
    }
    // Unreadable numbers fall back; frames without a name are dropped.
    AtlasDescription d;
    std::string error;
    ASSERT_TRUE(parseTextureAtlas(R"(<TextureAtlas><SubTexture name="a" x="oops" y="inf" width="4" height="4"/>
        <SubTexture x="1" y="1" width="1" height="1"/></TextureAtlas>)",
                                  d, error));
    ASSERT_EQ(d.frames.size(), 1u);
    // "oops" and "inf" both fall back to 0, while the readable width and height are kept.
    EXPECT_EQ(d.frames[0].region, (Rect{0, 0, 4, 4}));
    // A scale of 0 means that the file gave none.
    EXPECT_EQ(d.scale, 0);
}

// Every reader of XML refuses a document nested beyond any real one, which would otherwise take the
// parser's recursion past the end of the stack, and one larger than any real one, whose tree would
// take some twenty times its size. What looks like closing markup in a comment, a character section
// or an attribute closes nothing; a long flat document is still read.
TEST(AtlasAndFontFiles, XmlNestedTooDeeplyOrTooLargeIsRefusedByEveryReader) {
    auto repeat = [](std::string_view piece, int times) {
        std::string out;
        for (int i = 0; i < times; ++i) out += piece;
        return out;
    };
    const int deep = 100000;
    // Each piece opens an element that is not closed, and all but the first hide something that
    // looks like a closing tag. The longest comes to 19 x 100000 = 1.9 million bytes, below the
    // size limit, so depth alone is the reason for refusal.
    const std::vector<std::string> nested = {
        repeat("<a>", deep),        repeat("<a><!-- </a> -->", deep), repeat("<a><![CDATA[</a>]]>", deep),
        repeat("<a b='/>'>", deep), repeat("<a b=\"</a>\">", deep),   repeat("<a><?pi </a>?>", deep),
    };
    std::vector<std::pair<std::string, const char*>> refused;
    for (const std::string& inner : nested) refused.emplace_back(inner, "deep");
    // 4 << 20 is 4194304 spaces; with the root tags around them the text is just over the limit,
    // and not nested at all.
    refused.emplace_back(repeat(" ", 4 << 20), "large");
    for (const auto& [inner, why] : refused) {
        for (const char* root : {"TextureAtlas", "font", "particleEmitterConfig"}) {
            const std::string xml = "<" + std::string(root) + ">" + inner + "</" + root + ">";
            std::string error;
            XmlDocument doc;
            EXPECT_FALSE(doc.parse(xml, error)) << inner.substr(0, 24);
            EXPECT_NE(error.find(why), std::string::npos) << error;
            AtlasDescription atlas;
            EXPECT_FALSE(parseTextureAtlas(xml, atlas, error));
            EXPECT_EQ(BitmapFont::fromXml(xml), nullptr);
            ParticleConfig particles;
            EXPECT_FALSE(ParticleConfig::fromPex(xml, particles, error));
        }
    }
    // 20000 pieces of 40 bytes make 800000, well within the size limit. Were the `<b>` in each
    // comment taken for an element, the depth would reach 20000. The last SubTexture has children
    // of its own, since modest nesting must pass.
    const std::string flat = "<TextureAtlas>" + repeat("<SubTexture name='a' x='1'/><!-- <b> -->", 20000) +
                             "<SubTexture name='z'><x><y/></x></SubTexture></TextureAtlas>";
    AtlasDescription atlas;
    std::string error;
    ASSERT_TRUE(parseTextureAtlas(flat, atlas, error)) << error;
    EXPECT_EQ(atlas.frames.size(), 20001u);
    // The tags take 14 + 22 + 15 = 51 bytes, so the text is exactly 4194304 long: the limit itself
    // is still accepted.
    const std::string largest =
        "<TextureAtlas>" + repeat(" ", (4 << 20) - 51) + "<SubTexture name='a'/></TextureAtlas>";
    ASSERT_EQ(largest.size(), 4u << 20);
    ASSERT_TRUE(parseTextureAtlas(largest, atlas, error)) << error;
    // `atlas` held 20001 frames from the parse before, so a count of 1 shows that parsing replaces
    // the old frames and does not add to them.
    EXPECT_EQ(atlas.frames.size(), 1u);
}

} // namespace
