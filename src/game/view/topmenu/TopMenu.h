#pragma once

#include "game/view/BaseScreen.h"

#include <string_view>

namespace game {

class ControllScreenLogin;
class SystemNoticeBar;

/// The strip over the home screen and the lobby. It shows one of its two forms, logged out or
/// logged in, and switches on "change_menu_game" {menu}; every switch builds a new form. It carries
/// the login controller, which follows it on and off the stage, and the notice ticker below it.
class TopMenu final : public BaseScreen {
public:
    static constexpr std::string_view LOGIN = "top_menu_login";
    static constexpr std::string_view INFO = "top_menu_info";
    static constexpr float kTickerX = 118, kTickerY = 82;

    TopMenu();
    ~TopMenu() override;

    /// The width of the form shown.
    [[nodiscard]] float getWidth() const { return _width; }
    [[nodiscard]] BaseScreen* form() const { return form_.get(); }
    [[nodiscard]] std::string_view formName() const { return formName_; }
    [[nodiscard]] SystemNoticeBar& ticker() const { return *ticker_; }

private:
    void _addToStage() override;
    void _removeFromStage() override;
    void changeMenu(const eng::Event& e);
    void show(std::string_view name);

    eng::Ref<BaseScreen> form_;
    std::string_view formName_;
    float _width = 0;
    eng::Ref<ControllScreenLogin> controller_;
    eng::Ref<SystemNoticeBar> ticker_;
};

} // namespace game
