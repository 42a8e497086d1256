#pragma once

#include "engine/core/Owner.h"
#include "game/view/BaseControllScreen.h"

#include <string>

namespace game {

/// The controller of the older personal-info dialog: it sends the password change, the phone
/// requests and the gift code that the tabs raise on the bus, and shows the replies. A successful
/// password change is told to the password tab with `sendData("8")`.
class ControllThongTinCaNhan final : public BaseControllScreen {
public:
    /// The SMS link that came with the last phone reply.
    [[nodiscard]] const std::string& fmt() const { return fmt_; }

protected:
    void _addToStage() override;
    void _removeFromStage() override;
    void _getData(const eng::Event& event) override;

private:
    eng::Owner onStage_;
    std::string fmt_;
};

} // namespace game
