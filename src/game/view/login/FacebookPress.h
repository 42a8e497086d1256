#pragma once

namespace game {

class BaseScreen;

/// The Facebook press of the login and registration dialogs on a phone: the busy overlay, then
/// the bridge's login; a success closes the dialog and pushes "login_call_dangnhap_fb", a failure
/// hides the overlay. The dialog's wait ends with the dialog, or with `stop`.
class FacebookPress final {
public:
    static void begin(BaseScreen& dialog);
    static void stop(BaseScreen& dialog);
};

} // namespace game
