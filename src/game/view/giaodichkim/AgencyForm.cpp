/*
 * Supplies the shared building blocks of the agency forms. Each builder creates a widget, places
 * it, adds it to the given form and returns a reference, which the form can keep for reading or
 * checking later. The captcha has to be built before the confirm button, which takes it as an
 * argument.
 */
#include "game/view/giaodichkim/AgencyForm.h"

#include "engine/text/Markup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "game/controller/ControllLanguage.h"
#include "game/view/dialog/CaptchaField.h"
#include "game/view/dialog/PopupFrame.h"
#include "game/view/widget/Widgets.h"

namespace game {

eng::Ref<eng::Label> AgencyForm::label(BaseScreen& form, float x, float y, float width, std::string_view text) {
    auto label = Widgets::label(22, kInk, eng::Align::Left, width, kFieldH, true);
    label->setText(text);
    label->setPosition(x, y);
    form.addChild(label);
    return label;
}

eng::Ref<eng::TextInput> AgencyForm::input(BaseScreen& form, float x, float y, float width, std::string_view prompt) {
    auto field = PopupFrame::input(width, "", prompt);
    field->setPosition(x, y);
    form.addChild(field);
    return field;
}

eng::Ref<CaptchaField> AgencyForm::captcha(BaseScreen& form, float x, float y, std::string_view prompt,
                                           float inputWidth, bool tapSound) {
    auto field = eng::make<CaptchaField>(CaptchaField::Options{
        .prompt = prompt, .inputWidth = inputWidth, .onFailure = CaptchaField::OnFailure::Wait, .tapSound = tapSound});
    field->setPosition(x, y);
    form.addChild(field);
    return field;
}

eng::Ref<eng::Button> AgencyForm::confirm(BaseScreen& form, CaptchaField& captcha, float centreX, float y,
                                          std::function<void()> press) {
    auto button = Widgets::skinned("HomeBtn1", kConfirmW, kConfirmH, ControllLanguage::getInstall().getData("82"));
    // Callers give the centre, so half the width of 200 comes off: a centre of 630 puts the left
    // edge at 530.
    button->setPosition(centreX - kConfirmW / 2, y);
    button->onTriggered(std::move(press));
    form.addChild(button);
    // From here on the captcha governs the button, so each confirm button needs the captcha of its
    // own form.
    captcha.govern(*button);
    return button;
}

// Returns the markup source as a string, for texts joined by hand. Apply it once per value, since
// a second pass would escape the escapes and show them to the reader.
std::string AgencyForm::escaped(std::string_view plain) { return eng::Markup::escape(plain).source(); }

} // namespace game
