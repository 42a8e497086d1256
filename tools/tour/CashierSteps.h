#pragma once

#include "Tour.h"

#include "games/Shop.h"

#include "game/view/ControllDialog.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/dialog/CaptchaField.h"

#include <string>
#include <string_view>

namespace tour {

/// The popup of `kind` as its class, or null.
template <class T>
T* shownPopup(std::string_view kind) {
    return dynamic_cast<T*>(game::ControllScreenDialog::getInstall().shown(kind));
}

/// The code that the stand-in drew into `captcha`, as the player reads it off the picture.
inline std::string captchaShown(Tour& t, const game::CaptchaField& captcha) {
    auto* shop = standin::Shop::of(t.server());
    return shop ? shop->captchaCode(captcha.captchaId()).value_or("") : "";
}

/// Taps a field and types into it, as a person fills a form.
inline void typeIntoField(Tour& t, eng::Node& field, std::string_view text) {
    t.tap(field);
    t.type(text);
}

/// Taps the OK button of the two-button question, where it lies in the question's row.
inline void answerOk(Tour& t) {
    auto* question = game::ControllDialog::getInstall().shown("confirm");
    if (!question) return;
    t.tap(question->localToGlobal({357.5f, 345}));
    t.wait(100);
}

/// Closes the notice as its close control does.
inline void closeNotice(Tour& t) {
    if (auto* notice = game::ControllDialog::getInstall().shown("notice")) notice->dispatch(game::BaseScreen::CLOSE);
    t.wait(200);
}

} // namespace tour
