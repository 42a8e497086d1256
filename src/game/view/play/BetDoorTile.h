#pragma once

#include "engine/display/Image.h"
#include "engine/geom/Geometry.h"
#include "engine/ui/Label.h"
#include "game/view/BaseScreen.h"

#include <cstdint>

namespace game {

/// A door of a banker table that players stake on: its picture, a lit picture behind it for a win,
/// the total staked on it by everyone and the own stake, each in a label of its own. The table
/// feeds it amounts and lights it; it takes no touches of its own. An amount of 0 shows an empty
/// label, any other its short money text, the own stake in the highlight colour.
class BetDoorTile : public BaseScreen {
public:
    /// Where the labels stand and how far the lit picture is shifted from the door's.
    struct Look {
        eng::Rect total;
        eng::Rect own;
        float padding = 0;
        enum class Align { Left, Centre, Right } align = Align::Centre;
        eng::Point winShift;
    };

    explicit BetDoorTile(const Look& look);

    /// The door picture, at the back of the tile.
    void defaultSkill(eng::Ref<eng::Texture> picture);
    /// The lit picture, shifted and behind the door picture, hidden.
    void activeSkill(eng::Ref<eng::Texture> picture);
    /// Shows the lit picture in place of the door picture.
    void active();
    /// Shows the door picture again.
    void deactive();
    void setAllMoney(std::int64_t money);
    void setPlayerMoney(std::int64_t money);
    [[nodiscard]] std::int64_t getAllMoney() const { return allMoney; }
    [[nodiscard]] std::int64_t getMeMoney() const { return moneyMe; }

    [[nodiscard]] bool lit() const { return win_->visible(); }
    [[nodiscard]] const std::string& totalText() const { return lbTotal_->text(); }
    [[nodiscard]] const std::string& ownText() const { return lbOwn_->text(); }

    /// The colour of the own stake.
    static constexpr std::uint32_t kOwnColour = 0x66FFFF;

private:
    std::int64_t allMoney = 0;
    std::int64_t moneyMe = 0;
    eng::Point winShift_;
    eng::Ref<eng::Image> win_, door_;
    eng::Ref<eng::Label> lbTotal_, lbOwn_;
};

} // namespace game
