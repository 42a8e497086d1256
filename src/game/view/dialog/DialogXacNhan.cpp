/*
 * Fills the shared text dialog with one confirming button.
 */
#include "game/view/dialog/DialogXacNhan.h"

#include "engine/ui/Label.h"
#include "game/view/dialog/DialogTexts.h"

namespace game {

namespace {
constexpr float kXacNhanWidth = 450, kXacNhanHeight = 360;
}

DialogXacNhan::DialogXacNhan(const eng::Markup& content, const eng::Markup& buttonLabel, const eng::Markup& title)
    : TextDialog(kXacNhanWidth, kXacNhanHeight, orNumberedText(title, "91")) {
    this->content().setMarkup(content);
    // OK goes out first, so a listener that drops the dialog on CLOSE has already had the choice.
    addButton("HomeBtn1", orNumberedText(buttonLabel, "82"), [this] { send({OK, CLOSE}); });
    onCloseControl([this] { send({CLOSE}); });
}

} // namespace game
