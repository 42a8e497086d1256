/*
 * Sets up a drop-down on the common field background and fills it with bank names on request. The
 * constructor leaves the list empty, so a form calls fillFromBanks before the player can choose.
 */
#include "game/view/dialog/BankPicker.h"

#include "engine/text/TextField.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/model/MainData.h"

#include <string>
#include <vector>

namespace game {

namespace {
constexpr float kTextInset = 14;

eng::Ref<eng::Button> pickerButton(float width) {
    auto button = eng::make<eng::Button>(ThemeGame::createBgInputText(width, BankPicker::kHeight));
    button->resize(width, BankPicker::kHeight);
    // A factory rather than one field, so each call yields a fresh label with the same format.
    button->setLabelFactory([] {
        auto field = eng::make<eng::TextField>();
        field->setFormat(ThemeGame::changeStyleText(0x2A0408, 22, "Arial", eng::Align::Left, eng::VAlign::Center));
        return field;
    });
    button->setLabelOffset(kTextInset, 0);
    return button;
}
} // namespace

BankPicker::BankPicker(float width, std::string_view prompt) : eng::PickerList(pickerButton(width)) {
    resize(width, kHeight);
    setPrompt(std::string(prompt));
    setListSize(width, kListHeight);
}

void BankPicker::fillFromBanks() {
    std::vector<std::string> names;
    // Only the keys are copied; the value of each entry is ignored.
    eng::JsonView(MainData::getInstall().objBankName).forEachMember([&](std::string_view name, eng::JsonView) {
        names.emplace_back(name);
    });
    setItems(std::move(names));
    setSelectedIndex(-1);
}

} // namespace game
