#pragma once

#include "engine/display/Image.h"
#include "engine/ui/Label.h"
#include "game/view/BaseScreen.h"

#include <cstdint>
#include <string_view>

namespace game {

/// The plate under or beside a seat: the player's name and balance, centred, one line each.
class PlayerName : public BaseScreen {
public:
    PlayerName();
    void setUserName(std::string_view name);
    void setMoney(std::int64_t money);
    void setTextLeft();
    void setTextRight();
    void setTextCenter();
    [[nodiscard]] const std::string& userName() const { return name_->text(); }
    [[nodiscard]] const std::string& money() const { return money_->text(); }

private:
    void restyle(eng::Ref<eng::Label> (*factory)(float, float));

    eng::Ref<eng::Image> plate_;
    eng::Ref<eng::Label> name_, money_;
};

} // namespace game
