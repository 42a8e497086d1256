/*
 * Checks the picture decoder and the sound player against small files that the tests build in
 * memory. encode() makes a PNG or JPEG and wav() a sound, so the expected pixels, lengths and
 * failures follow from the numbers here. Both modules have a direct call and a deferred one: a
 * deferred request carries a callback that finish() runs on the caller's side, and a request made
 * inside a callback waits for the next finish(). The sound tests also look at SDL_mixer's own
 * channel state, where channel 0 belongs to the loop.
 */
#include "platform/desktop/SdlAudio.h"
#include "platform/desktop/SdlPictures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

namespace {

using platform::Picture;
using platform::PictureLimits;
using platform::SdlPictures;
using namespace std::string_literals;

// A 3x2 picture: opaque red, half-transparent white, transparent; then three opaque greys.
std::string encode(bool jpeg) {
    // Two rows of three pixels at four bytes each, in R, G, B, A order.
    const std::uint8_t rgba[24] = {255, 0,  0,  255, 255, 255, 255, 128, 0,  0,  255, 0,
                                   90,  90, 90, 255, 90,  90,  90,  255, 90, 90, 90,  255};
    // The surface borrows these pixels without copying them, so the array has to outlive it. The
    // pitch of 12 is 3 pixels of 4 bytes, with no padding between rows.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba), 3, 2, 32, 12, SDL_PIXELFORMAT_RGBA32);
    // A memory stream over a fixed buffer cannot grow, so the encoded picture has to fit in these
    // 4096 bytes.
    std::string bytes(4096, '\0');
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), int(bytes.size()));
    // The 0 after the stream tells SDL_image to leave it open, because its position is still
    // needed below.
    const int failed = jpeg ? IMG_SaveJPG_RW(s, out, 0, 95) : IMG_SavePNG_RW(s, out, 0);
    // The write position is the encoded length, and it has to be read before the stream is closed.
    // Without the cut, the file would end in padding zeros.
    bytes.resize(std::size_t(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(s);
    // An empty string stands for a failed encode; callers assert against it before relying on the
    // bytes.
    return failed ? std::string() : bytes;
}

// Covers pixel values through the PNG, which is lossless, and only size and opacity through the
// JPEG, whose pixels may shift in encoding.
TEST(Pictures, DecodesToPremultipliedRgba) {
    const std::string png = encode(false);
    ASSERT_FALSE(png.empty());
    Picture p;
    ASSERT_EQ(SdlPictures::decodeNow(png, {}, p), "");
    ASSERT_EQ(p.width, 3);
    ASSERT_EQ(p.height, 2);
    EXPECT_FALSE(p.opaque);
    // Colours are multiplied by alpha: white at alpha 128 becomes 255 * 128 / 255 = 128 in each
    // channel, and the fully transparent blue pixel becomes four zeros.
    const std::uint8_t expected[12] = {255, 0, 0, 255, 128, 128, 128, 128, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(p.rgba.data(), expected, 12), 0);
    // Byte 12 is 3 pixels * 4 bytes, so this also shows that rows are packed without padding.
    EXPECT_EQ(p.rgba[12], 90); // second row follows the first

    const std::string jpeg = encode(true);
    int w = 0, h = 0;
    ASSERT_TRUE(platform::pictureSize(reinterpret_cast<const std::uint8_t*>(jpeg.data()), jpeg.size(), w, h));
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    // The same Picture is reused, so the decode must replace the size, the pixels and the earlier
    // opaque = false.
    ASSERT_EQ(SdlPictures::decodeNow(jpeg, {}, p), "");
    EXPECT_TRUE(p.opaque);
    EXPECT_EQ(p.rgba.size(), 3u * 2 * 4);
}

// Each refusal has to name its reason and leave the picture without pixels.
TEST(Pictures, RefusesWhatIsTooLargeOrNotAPicture) {
    const std::string png = encode(false);
    // A PNG header that declares 100000 x 100000 pixels, with nothing after it.
    std::string huge = png.substr(0, 24);
    // 100000 as a big-endian 32-bit number: 0x000186a0 = 65536 + 34464.
    const std::uint8_t side[4] = {0x00, 0x01, 0x86, 0xa0};
    // In a PNG the width sits at byte 16, after the 8-byte signature and the length and type of
    // the IHDR chunk. The height follows at byte 20, so the 24 bytes kept above end right after
    // it.
    huge.replace(16, 4, reinterpret_cast<const char*>(side), 4);
    huge.replace(20, 4, reinterpret_cast<const char*>(side), 4);
    PictureLimits small;
    small.maxBytes = 64;
    PictureLimits fewPixels;
    // The picture has 3 * 2 = 6 pixels, one more than this limit.
    fewPixels.maxPixels = 5;
    // Cases with zero bytes inside use the s suffix, since a plain literal would be cut at its
    // first zero when turned into a std::string.
    struct Case {
        const char* name;
        std::string bytes;
        PictureLimits limits;
        const char* error;
    } cases[] = {
        {"declared too large", huge, {}, "too large"},
        {"too many bytes", png, small, "too large"},
        {"too many pixels", png, fewPixels, "too large"},
        {"truncated", png.substr(0, png.size() / 2), {}, "does not decode"},
        {"a GIF", "GIF89a\x03\x00\x02\x00"s, {}, "not a PNG or JPEG"},
        {"empty", "", {}, "not a PNG or JPEG"},
        {"a JPEG without a frame", "\xff\xd8\xff\xe0\x00\x10JFIF\x00"s, {}, "not a PNG or JPEG"},
    };
    for (const auto& c : cases) {
        Picture p;
        const std::string error = SdlPictures::decodeNow(c.bytes, c.limits, p);
        // Only part of the message is compared, so its wording may grow around the expected words.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
        EXPECT_TRUE(p.rgba.empty()) << c.name;
    }
}

TEST(Pictures, DecodedLaterEachIsAnsweredOnceByFinish) {
    const std::string png = encode(false), jpeg = encode(true);
    ASSERT_FALSE(png.empty());
    ASSERT_FALSE(jpeg.empty());
    // Declared before answers and so destroyed after it: the request left pending at the end must
    // not be answered during destruction, when the vector is already gone.
    SdlPictures pictures;
    std::vector<std::string> answers;
    // The name is copied into the callback because the loop's string is gone by the time finish()
    // runs it; answers is shared by reference.
    auto note = [&answers](const std::string& name) {
        return [&answers, name](const Picture& p, const std::string& error) {
            answers.push_back(
                name + (error.empty() ? " " + std::to_string(p.width) + "x" + std::to_string(p.height) : " failed"));
        };
    };
    // Enough that the workers and the caller take them in no set order.
    std::vector<std::string> expected;
    for (int i = 0; i < 24; ++i) {
        const std::string name = std::to_string(i);
        // Every third request is a truncated PNG, so 24 requests give 16 pictures and 8 failures.
        const std::string bytes[] = {png, jpeg, png.substr(0, png.size() / 2)};
        pictures.decodeLater(bytes[i % 3], {}, note(name));
        expected.push_back(name + (i % 3 == 2 ? " failed" : " 3x2"));
    }
    EXPECT_TRUE(answers.empty()) << "nothing is answered before finish";
    pictures.finish();
    // Each as soon as it is in, so in no set order.
    std::sort(answers.begin(), answers.end());
    // Both lists are sorted as text, so a missing, doubled or mixed-up answer still shows while
    // the order of completion does not matter.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(answers, expected);

    // A picture asked for by an answer waits for the next finish.
    answers = {};
    pictures.decodeLater(png, {}, [&](Picture, const std::string&) {
        answers.emplace_back("outer");
        pictures.decodeLater(jpeg, {}, note("inner"));
    });
    // If the inner request were served in this same call, answers would already hold two entries.
    pictures.finish();
    EXPECT_EQ(answers, (std::vector<std::string>{"outer"}));
    pictures.finish();
    EXPECT_EQ(answers, (std::vector<std::string>{"outer", "inner 3x2"}));
    // One never finished goes unanswered with the decoder.
    pictures.decodeLater(png, {}, note("dropped"));
}

// A mono 16-bit WAV at the mixer's rate: `pad` silent samples, a tone, `pad` silent samples.
std::string wav(int pad, int tone) {
    // For example, wav(2000, 40000) has 44000 frames, which is 88000 bytes of sample data.
    const int frames = 2 * pad + tone;
    std::string b;
    // Copies the number in the machine's own byte order; WAV fields are little-endian, so this
    // relies on a little-endian host.
    auto u32 = [&](std::uint32_t v) { b.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { b.append(reinterpret_cast<const char*>(&v), 2); };
    b += "RIFF";
    // The RIFF size counts what follows it: 4 bytes for "WAVE", 24 for the format chunk, 8 for the
    // data chunk's header, then the samples.
    u32(36 + std::uint32_t(frames) * 2);
    b += "WAVEfmt ";
    // Format chunk: 16 bytes long, PCM, one channel, 44100 frames a second, 88200 bytes a second,
    // 2 bytes a frame, 16 bits a sample.
    u32(16), u16(1), u16(1), u32(44100), u32(44100 * 2), u16(2), u16(16);
    b += "data";
    u32(std::uint32_t(frames) * 2);
    for (int i = 0; i < frames; ++i)
        u16(std::uint16_t(i < pad || i >= pad + tone ? 0 : std::int16_t(8000 * std::sin(i * 0.1))));
    return b;
}

// One sound runs through its whole life here: loaded, played once, looped, turned down, released,
// then asked for again by its old id.
TEST(Audio, OneShotsAndATrimmedLoopWithLiveVolume) {
    std::string note;
    platform::SdlAudio audio(note);
    ASSERT_TRUE(audio.hasDevice()) << note;
    // Mix_Init(0) loads nothing and returns the decoders already loaded, so this checks what the
    // SdlAudio constructor has set up.
    EXPECT_TRUE(Mix_Init(0) & MIX_INIT_MP3) << "no MP3 decoder";
    std::string error;
    const auto sound = audio.load(wav(2000, 40000), error);
    ASSERT_NE(sound, 0u) << error;
    EXPECT_EQ(audio.load("not a sound at all", error), 0u);
    EXPECT_FALSE(error.empty());

    audio.play(sound, 0.5f);
    // Channel -1 asks SDL_mixer for the number of playing channels. The sound lasts about a
    // second, so it is still running here.
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(Mix_Playing(0), 0) << "one-shots keep off the loop's channel";

    audio.playLoop(sound, 1.0f);
    ASSERT_EQ(Mix_Playing(0), 1);
    // Stereo 16-bit after conversion: the tone alone is 40000 frames of 4 bytes, give or take a little.
    EXPECT_NEAR(double(Mix_GetChunk(0)->alen), 40000.0 * 4, 20.0 * 4);
    audio.setLoopVolume(0.25f);
    // A volume of -1 only queries the channel: 0.25 of the maximum 128 is 32.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);
    audio.release(sound);
    // Releasing a sound stops the one-shot as well as the loop that use it.
    EXPECT_EQ(Mix_Playing(-1), 0);
    audio.playLoop(sound, 1.0f); // gone: nothing happens
    EXPECT_EQ(Mix_Playing(0), 0);
}

TEST(Audio, DecodedLaterTheyAreAnsweredByFinishInTheOrderAsked) {
    std::string note;
    platform::SdlAudio audio(note);
    ASSERT_TRUE(audio.hasDevice()) << note;
    std::vector<std::string> answers;
    std::vector<platform::SoundId> sounds;
    auto answer = [&](const std::string& name) {
        return [&, name](platform::SoundId sound, const std::string& error) {
            // Success needs both a non-zero id and an empty error, so a callback given a
            // contradictory pair counts as failed.
            answers.push_back(name + (sound && error.empty() ? " in" : " failed"));
            if (sound) sounds.push_back(sound);
        };
    };
    std::vector<std::string> expected;
    for (int i = 0; i < 6; ++i) {
        const std::string name = std::to_string(i);
        audio.loadLater(i % 3 == 2 ? "not a sound at all" : wav(100, 4000), answer(name));
        expected.push_back(name + (i % 3 == 2 ? " failed" : " in"));
    }
    audio.loadLater("", answer("empty"));
    EXPECT_EQ(answers, (std::vector<std::string>{"empty failed"})) << "an empty file fails at once, as in load";
    answers = {};
    audio.finish();
    // Compared without sorting, unlike the pictures: sounds must be answered in the order of the
    // requests.
    EXPECT_EQ(answers, expected);
    ASSERT_EQ(sounds.size(), 4u);
    // Putting the four ids in a set shows that none was given out twice.
    EXPECT_EQ(std::set<platform::SoundId>(sounds.begin(), sounds.end()).size(), 4u);
    audio.play(sounds[0], 1);
    EXPECT_EQ(Mix_Playing(-1), 1);

    // A sound asked for by an answer waits for the next finish.
    answers = {};
    audio.loadLater(wav(10, 100), [&](platform::SoundId, const std::string&) {
        answers.emplace_back("outer");
        audio.loadLater(wav(10, 100), answer("inner"));
    });
    audio.finish();
    EXPECT_EQ(answers, (std::vector<std::string>{"outer"}));
    audio.finish();
    EXPECT_EQ(answers, (std::vector<std::string>{"outer", "inner in"}));
    // One never finished is freed with the audio.
    audio.loadLater(wav(10, 100), answer("dropped"));
}

TEST(Audio, NoDeviceIsNotAnError) {
    // An unknown driver name makes opening the audio device fail. The override priority is needed
    // for the hint to win over an SDL_AUDIODRIVER environment variable.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    std::string note;
    {
        platform::SdlAudio audio(note);
        EXPECT_FALSE(audio.hasDevice());
        std::string error;
        const auto sound = audio.load(wav(10, 10), error);
        // Loading still gives a usable id without a device, so callers need no separate path; the
        // calls below must simply do nothing audible.
        EXPECT_NE(sound, 0u);
        audio.play(sound, 1);
        audio.playLoop(sound, 1);
        audio.setLoopVolume(0.5f);
        audio.stopLoop();
        audio.release(sound);
    }
    // Hints are global to the process, so the driver name is cleared again; otherwise a later test
    // in the same run would find no device either.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, nullptr, SDL_HINT_OVERRIDE);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    EXPECT_NE(note.find("no audio"), std::string::npos) << note;
}

} // namespace
