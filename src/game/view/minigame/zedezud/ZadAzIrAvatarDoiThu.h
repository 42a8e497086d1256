#pragma once

#include "engine/core/Clock.h"
#include "game/view/BaseScreen.h"

#include <string>

namespace eng {
class Image;
}

namespace game {

/// The Der Er Ez opponent, 65 × 65: while the server seeks one it flickers between the unknown
/// face and random built-in avatars, 150 ms each; once a match is made it rests on one of them.
class ZadAzIrAvatarDoiThu final : public BaseScreen {
public:
    static constexpr float SIZE = 65;
    static constexpr eng::Millis kTickMs = 150;

    ZadAzIrAvatarDoiThu();
    ~ZadAzIrAvatarDoiThu() override;

    void randomAvatar();
    void showRandomAvatar();

    bool ktRandom = false;
    /// The ticks of the flicker so far; it is never reset, so a restart goes on alternating from it.
    int idx = 0;
    /// The frame shown, "" before the first.
    [[nodiscard]] const std::string& shown() const { return shown_; }

private:
    void _addToStage() override;
    void _removeFromStage() override;
    void tick();
    void showAvatar(bool placeholder);

    eng::Ref<eng::Image> ava;
    eng::TimerId timer_ = 0;
    std::string shown_;
};

} // namespace game
