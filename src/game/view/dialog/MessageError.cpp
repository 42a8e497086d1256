/*
 * Shows a message on a bar that follows the height of its text. The bar is added before the label,
 * so it lies behind it, and is only 10 high until `setContent` sizes it.
 */
#include "game/view/dialog/MessageError.h"

#include "engine/display/Quad.h"
#include "engine/ui/Label.h"
#include "game/log/Console.h"

namespace game {

namespace {
constexpr float kToastTextWidth = 1000, kToastInset = 5, kToastTextSize = 20;
}

MessageError::MessageError()
    : bar(addChild<eng::Quad>(kToastTextWidth + 2 * kToastInset, 2 * kToastInset, eng::Color::rgb(0))) {
    eng::TextFormat format;
    format.size = kToastTextSize;
    format.align = eng::Align::Center;
    txt = addChild<eng::Label>(format, kToastTextWidth, 0);
    txt->field().setWordWrap(true);
    txt->setPosition(kToastInset, kToastInset);
    // A passing message: the controls under it stay within reach for its 3 s.
    setTouchable(false);
}

MessageError::~MessageError() = default;

void MessageError::setContent(const eng::Markup& text) {
    Console::log("setContent : " + text.source());
    txt->setMarkup(text);
    // The height is read after the markup is set: a text 48 high gives a bar of 1010 × 58.
    bar->resize(kToastTextWidth + 2 * kToastInset, txt->height() + 2 * kToastInset);
}

} // namespace game
