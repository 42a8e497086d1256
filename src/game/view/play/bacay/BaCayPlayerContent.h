#pragma once

#include "engine/display/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/view/BaseScreen.h"
#include "game/view/widget/Avatar.h"

#include <cstdint>
#include <string_view>

namespace game {

/// The picture part of a Ba Cây seat: the avatar in its ring, the marks of the bank, the group pot,
/// an agreed side bet, a registered leave and a won hand, the two side-bet buttons through which the
/// own player invites or answers this seat's player, and the money change that rises over it.
class BaCayPlayerContent final : public BaseScreen {
public:
    BaCayPlayerContent();
    /// The player whom the side-bet buttons name.
    void setId(std::int64_t id) { id_ = id; }
    void setAvata(std::string_view url);
    /// Shows the change of the hand, a gain in orange with its plus sign, a loss in red, and lifts it.
    void setMoneyWin(std::int64_t money);
    void hideAll();

    [[nodiscard]] eng::Button& bienX1() const { return *bienX1_; }
    [[nodiscard]] eng::Button& bienX2() const { return *bienX2_; }
    [[nodiscard]] eng::Image& chuong() const { return *chuong_; }
    [[nodiscard]] eng::Image& ga() const { return *ga_; }
    [[nodiscard]] eng::Image& getBien() const { return *getBien_; }
    [[nodiscard]] eng::Image& leave() const { return *leave_; }
    [[nodiscard]] eng::Image& win() const { return *win_; }
    [[nodiscard]] eng::Label& moneyWin() const { return *moneyWin_; }

    static constexpr float kFrame = 86;
    static constexpr double kRise = 0.4;
    static constexpr float kRiseBy = 25;

private:
    void sendPair(std::int64_t multiple) const;

    std::int64_t id_ = 0;
    eng::Ref<Avatar> avatar_;
    eng::Ref<eng::Button> bienX1_, bienX2_;
    eng::Ref<eng::Image> chuong_, ga_, getBien_, leave_, win_;
    eng::Ref<eng::Label> moneyWin_;
};

} // namespace game
