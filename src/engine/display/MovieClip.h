#pragma once

#include "engine/display/Image.h"

#include <vector>

namespace eng {

/// A frame animation: pictures shown one after another at `fps`, looping or raising COMPLETE once
/// at the end. It plays only while it shows (on the stage, it and its ancestors visible); hidden, it
/// holds its frame.
class MovieClip : public Image {
public:
    MovieClip(std::vector<Ref<Texture>> frames, float fps = 12);

    void play();
    void stop();
    void pause();
    [[nodiscard]] bool isPlaying() const { return playing_; }
    void setLoop(bool loop) { loop_ = loop; }
    [[nodiscard]] int numFrames() const { return int(frames_.size()); }
    [[nodiscard]] int currentFrame() const { return frame_; }
    void setCurrentFrame(int frame);

private:
    void step(double seconds);

    std::vector<Ref<Texture>> frames_;
    float fps_;
    double elapsed_ = 0;
    int frame_ = 0;
    bool playing_ = true, loop_ = true;
};

} // namespace eng
