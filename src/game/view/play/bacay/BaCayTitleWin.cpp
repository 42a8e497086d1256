#include "game/view/play/bacay/BaCayTitleWin.h"

namespace game {

namespace {
constexpr float kTitleGrowFrom = 0.3f;
}

BaCayTitleWin::BaCayTitleWin() {
    title_ = addChild<eng::Image>();
    setTouchable(false);
    setVisible(false);
}

void BaCayTitleWin::setTitle(std::string_view ownerWinningType) {
    title_->setTexture(getTexture(ownerWinningType == "OWNER_LOST_ALL" ? "TitlePhatLuong" : "TitleSangTien"));
    title_->setPivot(title_->width() / 2, title_->height() / 2);
    title_->setPosition(kWidth / 2, kHeight / 2);
    title_->setScale(kTitleGrowFrom);
    tween(*title_, kGrow).scale(1);
    // Never cancelled: a second title within the two seconds hides with the first call.
    after(kShown, [this] { setVisible(false); });
}

} // namespace game
