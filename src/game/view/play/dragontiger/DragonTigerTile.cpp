/*
 * Stacks a tile from back to front: background, win overlay, a content node, the two amounts and a
 * button. The content node exists before the labels, so a title or icon added later by a subclass
 * still lies under the amounts and the button. The blink drives the win overlay alone, and that
 * overlay's visibility is what blinking() reports.
 */
#include "game/view/play/dragontiger/DragonTigerTile.h"

#include "engine/display/Image.h"
#include "engine/text/Markup.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/controller/theme/ThemeGame.h"

namespace game {

namespace {
constexpr eng::Rect kTileGrid{20, 20, 20, 20};
constexpr float kTileLabelH = 26, kTileTitleSize = 20, kTileAmountSize = 20;
constexpr std::uint32_t kTileYellow = 0xFFFF00, kTileWhite = 0xFFFFFF;
} // namespace

DragonTigerTile::DragonTigerTile(float width, float height) : w_(width), h_(height) {
    bg_ = addChild<eng::NineSlice>(getTexture("DragonTigerBgBet"), kTileGrid, width, height);
    win_ = addChild<eng::NineSlice>(getTexture("DragonTigerBgBetWin"), kTileGrid, width, height);
    win_->setVisible(false);
    win_->setAlpha(0);
    content_ = addChild<eng::Node>();
    lbAll_ = addChild<eng::Label>(ThemeGame::changeStyleText(kTileYellow, kTileAmountSize), width, kTileLabelH);
    lbMe_ = addChild<eng::Label>(ThemeGame::changeStyleText(kTileWhite, kTileAmountSize), width, kTileLabelH);
    lbMe_->setY(height - kTileLabelH);
    lbAll_->setText("0");
    lbMe_->setText("0");
    // The button is to be the one part that takes touches. The casts give the braced list a single
    // element type, without which the loop would not compile.
    for (auto* node : {static_cast<eng::Node*>(bg_.get()), static_cast<eng::Node*>(win_.get()), content_.get(),
                       static_cast<eng::Node*>(lbAll_.get()), static_cast<eng::Node*>(lbMe_.get())})
        node->setTouchable(false);
    button_ = addChild<eng::Button>();
    button_->resize(width, height);
    button_->onTriggered([this] { tapped(); });
}

void DragonTigerTile::addTitle(std::string_view html, bool bold) {
    auto format = ThemeGame::changeStyleText(kTileYellow, kTileTitleSize);
    format.bold = bold;
    auto title = content_->addChild<eng::Label>(format, w_, h_);
    title->field().setWordWrap(true);
    title->setMarkup(eng::Markup::trusted(std::string(html)));
}

void DragonTigerTile::addIcon(std::string_view texture) {
    auto icon = content_->addChild<eng::Image>(getTexture(texture));
    // Centres the icon: on a tile 100 wide, an icon 40 wide starts at x = 30.
    icon->setPosition((w_ - icon->width()) / 2, (h_ - icon->height()) / 2);
}

void DragonTigerTile::setAllMoney(std::int64_t amount) { lbAll_->setText(PlayingLogic::reduceMoney(amount)); }
void DragonTigerTile::setMeMoney(std::int64_t amount) { lbMe_->setText(PlayingLogic::reduceMoney(amount)); }

void DragonTigerTile::setWin() {
    // Ends a running blink first, so that two tweens never drive the same alpha.
    removeTweenIcon();
    win_->setVisible(true);
    win_->setAlpha(0);
    auto& blink = tween(*win_, kBlink).alpha(1).repeat(kBlinks);
    // Each further pass has to start from a transparent overlay again.
    blink.onRepeat([this] { win_->setAlpha(0); });
    blink.onComplete([this] { removeTweenIcon(); });
}

// Serves the end of a blink, its restart and the tile's leaving the stage, so it must work in any
// phase, including when no tween runs.
void DragonTigerTile::removeTweenIcon() {
    killTweensOf(*win_);
    win_->setVisible(false);
    win_->setAlpha(0);
}

} // namespace game
