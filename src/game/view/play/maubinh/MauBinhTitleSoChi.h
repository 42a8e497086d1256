#pragma once

#include "engine/display/Image.h"
#include "game/view/BaseScreen.h"

#include <array>

namespace game {

/// The stage banner in the middle of the Mậu Binh table: compare row 1 (the bottom row), row 2, row 3
/// (the top row) or the aces. At most one shows.
class MauBinhTitleSoChi : public BaseScreen {
public:
    MauBinhTitleSoChi();

    void showSoChi1() { only(0); }
    void showSoChi2() { only(1); }
    void showSoChi3() { only(2); }
    void showSoAt() { only(3); }
    void hideAll();
    void hideSoChi1() { pictures_[0]->setVisible(false); }
    void hideSoChi2() { pictures_[1]->setVisible(false); }
    void hideSoChi3() { pictures_[2]->setVisible(false); }
    void hideSoAt() { pictures_[3]->setVisible(false); }
    /// Which picture shows: 0 to 3, or -1 for none.
    [[nodiscard]] int shown() const;

    static constexpr float kBox = 120;

private:
    void only(int index);

    std::array<eng::Ref<eng::Image>, 4> pictures_;
};

} // namespace game
