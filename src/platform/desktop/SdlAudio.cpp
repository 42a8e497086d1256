/*
 * Decodes sounds and plays them through SDL_mixer, with channel 0 for the loop and channels 1 to
 * 15 for one-shots. A sound comes in at once through `load`, or through `loadLater`, where a
 * worker decodes it and `finish` gives out the id on the caller's thread. Decoded chunks stay in
 * `sounds_` until `release` or the destructor. Without a device `open_` stays false: ids are still
 * given out for sounds, but playing them does nothing.
 */
#include "platform/desktop/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace platform {

namespace {

constexpr int kChannels = 16;
constexpr int kLoopChannel = 0;
constexpr int kOneShotGroup = 1;
// Samples quieter than this (of 32768) at either end of a loop count as the encoder's silence.
constexpr int kSilence = 64;

// Maps 0 to 1 onto the mixer's 0 to 128, rounding to nearest: 0.7 gives 89.6 + 0.5, cut to 90.
// Values outside the range are clamped.
int mixVolume(float volume) { return int(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f); }

} // namespace

std::unique_ptr<Audio> openAudio(std::string& note) { return std::make_unique<SdlAudio>(note); }

SdlAudio::SdlAudio(std::string& note) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        note = std::string("no audio: ") + SDL_GetError();
        return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        note = std::string("no audio device: ") + Mix_GetError();
        // Quit when the client does, not now: quitting waits for the driver's thread that watches for
        // devices, which sleeps a tenth of a second at a time, and would hold the start-up that long.
        subsystem_ = true;
        return;
    }
    open_ = true;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    // `loopChunk` reads samples as signed 16-bit numbers, so trimming depends on the format the
    // mixer really works in.
    trimmable_ = format == AUDIO_S16SYS && channels > 0;
    channelsPerFrame_ = std::max(1, channels);
    Mix_AllocateChannels(kChannels);
    // Keeps channel 0 out of the mixer's own choice of a free channel, so that only the loop uses
    // it.
    Mix_ReserveChannels(1);
    Mix_GroupChannels(1, kChannels - 1, kOneShotGroup);
}

SdlAudio::~SdlAudio() {
    // The worker must have ended before the jobs are read, as it may still be storing a chunk.
    // Chunks left in `asked_` were never handed to `sounds_` and are freed here.
    workers_.stop();
    for (const auto& job : asked_)
        if (job->chunk) Mix_FreeChunk(job->chunk);
    if (subsystem_) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [id, sound] : sounds_) {
        // The trimmed chunk only points into the samples of `chunk`, so it goes first and frees no
        // samples of its own.
        if (sound.trimmed) Mix_FreeChunk(sound.trimmed);
        Mix_FreeChunk(sound.chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundId SdlAudio::load(const std::string& bytes, std::string& error) {
    if (bytes.empty()) {
        error = "empty sound";
        return 0;
    }
    // The id has no entry in `sounds_`, so later calls with it find nothing and return.
    if (!open_) return next_++;
    Mix_Chunk* chunk = decode(bytes, error);
    return chunk ? keep(chunk) : 0;
}

Mix_Chunk* SdlAudio::decode(const std::string& bytes, std::string& error) {
    // SDL reads `bytes` in place, so they must last through this call; the final 1 makes the mixer
    // close the reader, also on failure.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
    if (!chunk) error = std::string("sound does not decode: ") + Mix_GetError();
    return chunk;
}

// Runs on the worker thread. The error text is fetched inside `decode`, on that same thread,
// because SDL keeps it per thread.
void SdlAudio::decodeJob(Job& job) {
    job.chunk = decode(job.bytes, job.error);
    // Drops the encoded file early, since the job may wait a while for `finish`.
    job.bytes = {};
}

SoundId SdlAudio::keep(Mix_Chunk* chunk) {
    sounds_[next_] = {chunk, nullptr};
    return next_++;
}

void SdlAudio::loadLater(std::string bytes, Loaded done) {
    // Without a device nothing is decoded, and an empty file fails as it does in `load`.
    if (!open_ || bytes.empty()) return Audio::loadLater(std::move(bytes), std::move(done));
    auto job = std::make_shared<Job>();
    job->bytes = std::move(bytes);
    job->done = std::move(done);
    // Keeps the order of asking for `finish` and shares the job with the worker's queue.
    asked_.push_back(job);
    // One worker: the mixer's decoders are not run side by side.
    workers_.push(std::move(job), 1, [](const Job&) { return false; });
}

// Blocks until the sounds asked for so far are decoded, then answers them in the order of asking.
void SdlAudio::finish() {
    // An answer may ask for more sounds: those wait for the next call.
    const auto asked = std::exchange(asked_, {});
    workers_.waitForAll(asked);
    for (const auto& job : asked) {
        // The exchange empties the job's pointer, so that the chunk has one owner. A failed decode
        // answers with id 0 and the error text.
        const SoundId sound = job->chunk ? keep(std::exchange(job->chunk, nullptr)) : 0;
        job->done(sound, job->error);
    }
}

void SdlAudio::release(SoundId sound) {
    auto it = sounds_.find(sound);
    if (it == sounds_.end()) return;
    // Freeing a chunk halts the channels that play it.
    if (it->second.trimmed) Mix_FreeChunk(it->second.trimmed);
    Mix_FreeChunk(it->second.chunk);
    sounds_.erase(it);
}

void SdlAudio::play(SoundId sound, float volume) {
    auto it = sounds_.find(sound);
    if (it == sounds_.end()) return;
    // Takes a free one-shot channel, or else the one that has played longest, whose sound is cut
    // off.
    int channel = Mix_GroupAvailable(kOneShotGroup);
    if (channel < 0) channel = Mix_GroupOldest(kOneShotGroup);
    if (channel < 0) return;
    // Halted before the volume changes, so that a sound being replaced does not jump to the new
    // volume.
    Mix_HaltChannel(channel);
    Mix_Volume(channel, mixVolume(volume));
    Mix_PlayChannel(channel, it->second.chunk, 0);
}

// Gives the part of a sound to repeat, without the quiet ends that would be heard as a gap at each
// turn. The cut is made once and kept in `trimmed`. In stereo a frame is 4 bytes, so 4000 bytes
// are 1000 frames; if frames 100 to 899 remain, the part starts at byte 400 and is 3200 bytes
// long.
Mix_Chunk* SdlAudio::loopChunk(Sound& sound) {
    if (sound.trimmed || !trimmable_) return sound.trimmed ? sound.trimmed : sound.chunk;
    const auto* samples = reinterpret_cast<const Sint16*>(sound.chunk->abuf);
    const std::size_t frames = sound.chunk->alen / (2 * std::size_t(channelsPerFrame_));
    // A frame is loud as soon as one of its channels is, so a sound on one side only is not cut.
    auto loud = [&](std::size_t frame) {
        for (int c = 0; c < channelsPerFrame_; ++c)
            if (std::abs(int(samples[frame * std::size_t(channelsPerFrame_) + std::size_t(c)])) > kSilence) return true;
        return false;
    };
    std::size_t first = 0, last = frames;
    while (first < frames && !loud(first)) ++first;
    while (last > first && !loud(last - 1)) --last;
    // A sound that is quiet throughout, or has nothing to cut, is played whole.
    if (last <= first || (first == 0 && last == frames)) return sound.chunk;
    const std::size_t frameBytes = 2 * std::size_t(channelsPerFrame_);
    // Makes a view into the samples of `chunk` and copies none, so `chunk` must outlive it.
    sound.trimmed = Mix_QuickLoad_RAW(sound.chunk->abuf + first * frameBytes, Uint32((last - first) * frameBytes));
    return sound.trimmed ? sound.trimmed : sound.chunk;
}

void SdlAudio::playLoop(SoundId sound, float volume) {
    auto it = sounds_.find(sound);
    if (it == sounds_.end()) return;
    Mix_HaltChannel(kLoopChannel);
    Mix_Volume(kLoopChannel, mixVolume(volume));
    // The count of -1 repeats the chunk until the channel is halted.
    Mix_PlayChannel(kLoopChannel, loopChunk(it->second), -1);
}

void SdlAudio::setLoopVolume(float volume) {
    if (open_) Mix_Volume(kLoopChannel, mixVolume(volume));
}

void SdlAudio::stopLoop() {
    if (open_) Mix_HaltChannel(kLoopChannel);
}

} // namespace platform
