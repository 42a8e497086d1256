#pragma once

#include "engine/core/Json.h"
#include "game/view/BaseControllScreen.h"

#include <string>
#include <string_view>

namespace game {

/// The way into the game server. It turns the login, registration, Facebook and token events of the
/// bus into the "auth" request, opening the link first when it is closed, and walks an accepted
/// player through what follows: analytics, the welcome dialog, the remembered credentials, the
/// player's data, the current room, and then the table the player still sits at, or the logged-in
/// top bar with the game asked for before the login (else the Ror Ere window). The top bar keeps it
/// as an invisible child for the whole run.
class ControllScreenLogin final : public BaseControllScreen {
public:
    static constexpr std::string_view LOGIN_WITH_USER = "login_with_user";
    static constexpr std::string_view REGISTER = "register";
    static constexpr std::string_view LOGIN_WITH_FB = "login_with_facebook";
    static constexpr std::string_view LOGIN_WITH_TOKEN = "login_with_token";

    [[nodiscard]] const std::string& typeLogin() const { return typeLogin_; }

private:
    void _addToStage() override;
    void _removeFromStage() override;
    void _getData(const eng::Event& e) override;

    void attempt(std::string_view kind, const eng::Json& data);
    void sendAuth();
    void onAuth(eng::JsonView data);
    void onPlayerData(eng::JsonView data);
    void onCurrentRoom(const eng::Json& message);
    void onGame(eng::JsonView data);
    void onAgency(eng::JsonView data);
    /// A refused step of the road hides the busy overlay; a refused auth also logs the page out.
    void onRefused(const std::string& callId);
    void analytics(bool created) const;
    void remember() const;

    std::string typeLogin_;
    eng::Json dataLogin_ = eng::Json::object();
    bool ktSendInLogin_ = false;
    eng::Json dataRoom_ = eng::Json::object();
};

} // namespace game
