#include "game/view/dialog/DialogConfirm.h"

#include "engine/ui/Label.h"
#include "game/view/dialog/DialogTexts.h"

namespace game {

namespace {
constexpr float kConfirmWidth = 500, kConfirmHeight = 400;
}

// The title band shows text 92; text 93 is the Cancel button's.
DialogConfirm::DialogConfirm(const std::string& content)
    : TextDialog(kConfirmWidth, kConfirmHeight, numberedText("92")) {
    this->content().setText(content);
    addButton("HomeBtn2", numberedText("93"), [this] { send({CLOSE, CANCLE}); });
    addButton("HomeBtn1", numberedText("82"), [this] { send({CLOSE, OK}); });
    onCloseControl([this] { send({CLOSE, CANCLE}); });
}

} // namespace game
