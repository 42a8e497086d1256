/*
 * Makes a lobby table button whose look depends on the currency and whose room record is filled in
 * once, at construction. The label has the shortened stake, while the record keeps the exact
 * amount for the join.
 */
#include "game/view/lobby/ButtonTable.h"

#include "engine/display/Image.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/model/MainData.h"
#include "game/view/BaseScreen.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
constexpr float kStakeY = 70, kStakeH = 34;
}

ButtonTable::ButtonTable(std::string_view currencyType, std::int64_t money) {
    // Any currency other than "money" gets the other pair of skins.
    const bool viz = currencyType == "money";
    setSkin(eng::ButtonState::Up,
            eng::make<eng::Image>(BaseScreen::getTexture(viz ? "LobbyTableViz" : "LobbyTableXu")));
    setSkin(eng::ButtonState::Disabled,
            eng::make<eng::Image>(BaseScreen::getTexture(viz ? "LobbyTableVizDiable" : "LobbyTableXuDisable")));
    setPressedScale(0.95f);
    data_.currency_type = std::string(currencyType);
    const auto& game = MainData::getInstall().currentGameData;
    data_.game_code = game ? game->game_code : std::string();
    data_.money = money;
    auto stake = Widgets::label(20, 0xFFF6C8, eng::Align::Center, kWidth, kStakeH, true);
    stake->setText(PlayingLogic::reduceMoney(money));
    setLabel(stake);
    // The offset moves the label's centre from the button's middle, 72.5, to 70 + 17 = 87, so it
    // is 14.5 down.
    setLabelOffset(0, kStakeY + kStakeH / 2 - kHeight / 2);
}

} // namespace game
