#pragma once

#include "game/view/BaseScreen.h"
#include "game/view/dialog/DialogConfirm.h"

namespace game {

/// The offer of the bank to a player with one of the best hands: a question made once with the
/// table and shown again for every offer. Each showing sends one answer, yes or no, and hides.
class BaCayDialogChangeOwner final : public BaseScreen {
public:
    BaCayDialogChangeOwner();
    /// Shows the question for an offer.
    void buildChangeOwner();
    [[nodiscard]] DialogConfirm& confirm() const { return *confirm_; }

private:
    void answer(bool choice);

    eng::Ref<DialogConfirm> confirm_;
    bool answered_ = true;
};

} // namespace game
