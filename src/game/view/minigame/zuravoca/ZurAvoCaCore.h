#pragma once

#include "game/view/slotgame/zuravomini/ZurAvoCore.h"

namespace eng {
class Label;
}

namespace game {

/// The full-screen Zed Eza table, on the design stage of 1136 × 640: the floating window's table
/// drawn larger, with the number of players in the round at the bottom left and the current session
/// at the top right. Its back button returns to the home screen.
class ZurAvoCaCore final : public ZurAvoCore {
public:
    static constexpr float WIDTH = 1136, HEIGHT = 640;
    ZurAvoCaCore();
    ~ZurAvoCaCore() override;

    [[nodiscard]] const std::string& playersText() const;
    [[nodiscard]] const std::string& phienText() const;

private:
    void applyMore(const ZurAvoRound& round) override;
    void close() override;

    eng::Ref<eng::Label> lbCountPlayer_, lbPhien_;
};

} // namespace game
