/*
 * Fills the shared text dialog with a notice, whose OK and close control send the same single
 * CLOSE.
 */
#include "game/view/dialog/DialogThongBao.h"

#include "engine/ui/Label.h"
#include "game/view/dialog/DialogTexts.h"

namespace game {

namespace {
constexpr float kNoticeWidth = 500, kNoticeHeight = 400;
}

DialogThongBao::DialogThongBao(const eng::Markup& content, const eng::Markup& title)
    : TextDialog(kNoticeWidth, kNoticeHeight, orNumberedText(title, "91")) {
    // `this->` reaches the accessor, which the parameter of the same name hides.
    this->content().field().setShrinkToFit(true);
    this->content().setMarkup(content);
    addButton("HomeBtn3", numberedText("82"), [this] { send({CLOSE}); });
    onCloseControl([this] { send({CLOSE}); });
}

} // namespace game
