#pragma once

#include "engine/display/NineSlice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/view/BaseScreen.h"

#include <cstdint>
#include <string_view>

namespace game {

/// What the tiles of the Dragon Tiger doors share: the background, the win overlay that blinks,
/// the total of all players along the top edge, the own amount along the bottom edge and a button
/// over the whole tile. A tap dispatches CHOOSE, or what the tile names instead.
class DragonTigerTile : public BaseScreen {
public:
    static constexpr std::string_view CHOOSE = "choose";

    void setAllMoney(std::int64_t amount);
    void setMeMoney(std::int64_t amount);
    /// Fades the win overlay in four times over 2 s, then hides it; a running blink starts over.
    void setWin();
    void removeTweenIcon();

    [[nodiscard]] const std::string& totalText() const { return lbAll_->text(); }
    [[nodiscard]] const std::string& ownText() const { return lbMe_->text(); }
    [[nodiscard]] bool blinking() const { return win_->visible(); }
    [[nodiscard]] eng::Button& button() const { return *button_; }
    [[nodiscard]] float tileWidth() const { return w_; }
    [[nodiscard]] float tileHeight() const { return h_; }

    static constexpr double kBlink = 0.5;
    static constexpr int kBlinks = 4;

protected:
    DragonTigerTile(float width, float height);
    /// The title as markup, centred both ways, wrapped, in yellow at size 20.
    void addTitle(std::string_view html, bool bold);
    void addIcon(std::string_view texture);
    [[nodiscard]] eng::NineSlice& background() const { return *bg_; }
    virtual void tapped() { dispatch(CHOOSE); }
    void _removeFromStage() override { removeTweenIcon(); }

private:
    float w_, h_;
    eng::Ref<eng::NineSlice> bg_, win_;
    eng::Ref<eng::Node> content_;
    eng::Ref<eng::Label> lbAll_, lbMe_;
    eng::Ref<eng::Button> button_;
};

} // namespace game
