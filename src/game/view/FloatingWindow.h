#pragma once

#include "game/view/BaseLoadAsset.h"

#include <string>

namespace game {

/// The shell of a floating mini-game window, which the mini-game layer holds above whatever screen
/// shows (one of each kind, the touched one on top, dragged by any touch that moves over it). On
/// the stage it loads its atlas under the busy overlay, builds itself in `build` and lays itself
/// out in `layout`, again on every stage resize. A window is used once: when it leaves the stage it
/// is spent, and every timer, tween and listener of it and of everything inside it ends there, so
/// a round in play asks nothing more of the server and nothing runs on a closed window. Its atlas
/// goes with it, unless a popup opened over it or another view still holds it (the next window of
/// its kind loads it again). Closed before its atlas is in, it takes the busy overlay down.
class FloatingWindow : public BaseLoadAsset {
public:
    explicit FloatingWindow(const std::string& atlas);

    /// Whether `build` has run.
    [[nodiscard]] bool built() const { return built_; }
    /// Whether the window has left the stage for good.
    [[nodiscard]] bool spent() const { return spent_; }

protected:
    /// Runs once the atlas is in, with the window on the stage.
    virtual void build() = 0;
    /// Places the parts for the stage's size and scale; runs after `build` and on each resize.
    virtual void layout() {}
    /// Runs as the window leaves the stage, before its callbacks end.
    virtual void closing() {}

    void _addToStage() override;
    void _removeFromStage() override;
    void onCompleteResource() override;

private:
    void _resize();
    static void endCallbacks(eng::Node& node);

    bool built_ = false, spent_ = false;
};

} // namespace game
