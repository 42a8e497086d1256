/*
 * Steps through textures by elapsed time, on a frame callback that asks for frames only while the
 * clip can advance. The first picture sets the size; later ones are stretched over it.
 */
#include "engine/display/MovieClip.h"

#include <algorithm>

namespace eng {

MovieClip::MovieClip(std::vector<Ref<Texture>> frames, float fps) : frames_(std::move(frames)), fps_(fps) {
    setTexture(frames_.empty() ? Ref<Texture>() : frames_.front());
    onEnterFrame([this](double s) { step(s); });
    framesWhileShown([this] { return playing_ && fps_ > 0 && frames_.size() >= 2; });
}

void MovieClip::play() {
    // A clip that ran to its end starts over; a paused one goes on from its frame.
    if (!playing_ && !loop_ && frame_ == numFrames() - 1) setCurrentFrame(0);
    playing_ = true;
}

void MovieClip::stop() {
    playing_ = false;
    setCurrentFrame(0);
}

void MovieClip::pause() { playing_ = false; }

void MovieClip::setCurrentFrame(int frame) {
    if (frames_.empty()) return;
    frame_ = std::clamp(frame, 0, numFrames() - 1);
    elapsed_ = 0;
    setTexture(frames_[std::size_t(frame_)], false);
}

void MovieClip::step(double seconds) {
    if (!playing_ || fps_ <= 0 || frames_.size() < 2) return;
    elapsed_ += seconds;
    const double perFrame = 1.0 / fps_;
    int frame = frame_;
    // A long step may pass several frames: at 12 fps, 0.2 s moves on two and carries about 0.033 s
    // over.
    while (elapsed_ >= perFrame) {
        elapsed_ -= perFrame;
        if (frame + 1 < numFrames()) {
            ++frame;
        } else if (loop_) {
            frame = 0;
        } else {
            playing_ = false;
            break;
        }
    }
    if (frame != frame_) {
        frame_ = frame;
        setTexture(frames_[std::size_t(frame)], false);
    }
    // Playing was true on entry, so false here means the end was just reached; the state is
    // settled before listeners run.
    if (!playing_) dispatch(events::COMPLETE);
}

} // namespace eng
