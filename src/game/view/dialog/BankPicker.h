#pragma once

#include "engine/ui/PickerList.h"

#include <string_view>

namespace game {

/// The drop-down of bank names of the agent forms: on the shared field background, its items the
/// names (the keys) of the bank list that the client holds (`objBankName` of `MainData`: the list
/// fetched at start, or the built-in names), nothing chosen until the player picks one. Only the
/// name is ever sent.
///
///     bank_ = addChild<BankPicker>(420, ControllLanguage::getInstall().getData("146"));
///     bank_->fillFromBanks(); // when the form is shown
///     if (bank_->selectedItem().empty()) ...
class BankPicker final : public eng::PickerList {
public:
    static constexpr float kHeight = 61, kListHeight = 240;
    BankPicker(float width, std::string_view prompt);

    /// Offers the names of the bank list as it is now, in the list's order, and chooses none.
    void fillFromBanks();
};

} // namespace game
