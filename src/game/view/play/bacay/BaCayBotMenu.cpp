/*
 * Builds four buttons from one table of skins and turns a press on each into one request to the
 * server. An entry's place in kMenu is also its index in buttons_ and its Item value, so the table
 * and the enum must be kept in the same order.
 */
#include "game/view/play/bacay/BaCayBotMenu.h"

#include "engine/display/Image.h"
#include "game/Config/ConfigSoundName.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/BankerTableRequests.h"
#include "game/model/MainData.h"
#include "game/view/play/TableCore.h"

namespace game {

namespace {
struct MenuSkin {
    const char* up;
    const char* down;
    const char* name;
};
constexpr std::array<MenuSkin, 4> kMenu = {{{"PlayingBtnGopGa", "PlayingBtnGopGaPress", "btnGopGa"},
                                            {"PlayingGetAllBien", "PlayingGetAllBienPress", "btnGetAllBien"},
                                            {"PlayingBienX1", "PlayingBienX1Press", "btnBienAllX1"},
                                            {"PlayingBienX2", "PlayingBienX2Press", "btnBienAllX2"}}};
constexpr float kMenuRightMargin = 10;
} // namespace

BaCayBotMenu::BaCayBotMenu() {
    // Counted back from the right edge: 1136 - 10 - 4 * 135 - 3 * 10 = 556. Each step adds 145, so
    // the last button starts at 991 and ends at 1126, 10 short of the edge.
    float x = TableCore::kDesignWidth - kMenuRightMargin - 4 * kButtonW - 3 * kGap;
    for (std::size_t i = 0; i < kMenu.size(); ++i) {
        auto up = eng::make<eng::Image>(getTexture(kMenu[i].up));
        up->resize(kButtonW, kButtonH);
        auto down = eng::make<eng::Image>(getTexture(kMenu[i].down));
        down->resize(kButtonW, kButtonH);
        auto button = addChild<eng::Button>(up);
        button->setSkin(eng::ButtonState::Down, down);
        button->resize(kButtonW, kButtonH);
        button->setPosition(x, TableCore::kDesignHeight - kButtonH);
        button->setName(kMenu[i].name);
        // The item is captured by value, since the loop's index is gone by the time of a press.
        button->onTriggered([this, item = Item(i)] { send(item); });
        buttons_[i] = button;
        x += kButtonW + kGap;
    }
}

void BaCayBotMenu::send(Item item) const {
    mainData.playSound(std::string(ConfigSoundName::SOUND_CLICK_BUTTON));
    // Read at each press, so an offer follows the current room; without a room the stake is 0.
    const auto& room = mainData.currentRoomData;
    const std::int64_t stake = room ? room->requirement : 0;
    auto& link = ClientToServer::getInstall();
    switch (item) {
    case GopGa:
        return link.senData(SendBacay2JoinGroupBet::begin());
    case GetAllBien:
        return link.senData(SendBacay2GetAllPairBet::begin());
    case BienX1:
        return link.senData(SendBacay2JoinAllPairBet::begin(stake));
    case BienX2:
        // A requirement of 1000 makes this offer 2000.
        return link.senData(SendBacay2JoinAllPairBet::begin(2 * stake));
    }
}

} // namespace game
