/*
 * Builds the lobby's side buttons, table area and quick-join button, then waits for the
 * requirement list to fill the grid. The list arrives as a screen-data event, relayed by the
 * lobby's controller, and becomes one button per stake. Taps on a table or on quick join do not
 * reach the server from here: they push events that the controller turns into requests. The
 * current game, player and chosen room are shared through `mainData`.
 */
#include "game/view/lobby/LobbyCore.h"

#include "engine/display/Image.h"
#include "engine/display/NineSlice.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollContainer.h"
#include "game/Config/ConfigFlatform.h"
#include "game/Config/ConfigNameGame.h"
#include "game/Config/ConfigNameScreen.h"
#include "game/DeviceServices.h"
#include "game/PlatformServices.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/log/Console.h"
#include "game/model/MainData.h"
#include "game/model/Settings.h"
#include "game/view/ControllScreen.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/lobby/ButtonTable.h"
#include "game/view/lobby/LobbyBgTable.h"
#include "game/view/lobby/LobbyStakes.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
constexpr float kLobbySideX = 22, kLobbyBackY = 150, kLobbyRulesY = 236, kLobbySideW = 185, kLobbySideH = 70;
constexpr float kLobbyAreaX = 232, kLobbyAreaY = 118;
constexpr float kLobbyGridX = 7.5f, kLobbyGridY = 97, kLobbyGridW = 840, kLobbyGridH = 310;
constexpr float kLobbyStripY = 406, kLobbyQuickW = 169, kLobbyQuickH = 44;
constexpr std::string_view kLobbyViz = "money", kLobbyListType = "71";

eng::Ref<eng::Button> lobbySideButton(std::string_view label) {
    auto button = Widgets::skinned("LobbyBtnBG", kLobbySideW, kLobbySideH, label, 24);
    return button;
}
} // namespace

// Composed on each call, so it follows the site setting of the moment.
std::string LobbyCore::rulesUrl() { return Settings::getInstall().site + "/rule.html"; }

LobbyCore::LobbyCore() {
    auto& texts = ControllLanguage::getInstall();
    back_ = lobbySideButton(texts.getData("149"));
    back_->setPosition(kLobbySideX, kLobbyBackY);
    addChild(back_);
    back_->onTriggered([this] {
        mainData.playSound("button_click");
        ControllScreen::getInstall().changeScreen(ConfigNameScreen::SELECT_GAME);
    });
    rules_ = lobbySideButton(texts.getData("151"));
    rules_->setPosition(kLobbySideX, kLobbyRulesY);
    addChild(rules_);
    rules_->onTriggered([this] {
        mainData.playSound("button_click");
        // The web platform opens the rules through the device service; the others show them in a
        // dialog inside the game.
        if (mainData.flatform == ConfigFlatform::WEB) {
            auto* device = PlatformServices::getInstall().device;
            if (!device || !device->openUrl(rulesUrl())) Console::log("cannot open " + rulesUrl());
            return;
        }
        ControllScreenDialog::getInstall().addView(rulesUrl());
    });

    auto area = addChild<LobbyBgTable>();
    area->setPosition(kLobbyAreaX, kLobbyAreaY);
    // The title is 8 taller than the strip and starts 4 above it, so both share a centre line at
    // 55. Without a current game the name is looked up with an empty code.
    auto title =
        Widgets::label(36, 0xFFD968, eng::Align::Center, LobbyBgTable::kWidth, LobbyBgTable::kStripH + 8, true);
    title->setY(LobbyBgTable::kStripY - 4);
    title->setText(ConfigNameGame::getNameGame(mainData.currentGameData ? mainData.currentGameData->game_code : ""));
    area->addChild(title);
    grid_ = area->addChild<eng::ScrollContainer>(
        eng::Layout::tiledRows(10).align(eng::Layout::Center, eng::Layout::Center).paged(eng::Layout::Horizontal),
        eng::ScrollContainer::Horizontal);
    grid_->resize(kLobbyGridW, kLobbyGridH);
    grid_->setPaging(true);
    grid_->setPosition(kLobbyGridX, kLobbyGridY);
    area->addChild<eng::Image>(getTexture("LobbyBgVaoNhanh"))->setPosition(kLobbyGridX, kLobbyStripY);
    quick_ = eng::make<eng::Button>(ThemeGame::createSkin(getTexture("LobbyBtnVaoNhanhViz")));
    quick_->setSkin(eng::ButtonState::Hover, ThemeGame::createSkin(getTexture("LobbyBtnVaoNhanhVizPress")));
    quick_->resize(kLobbyQuickW, kLobbyQuickH);
    auto quickText = Widgets::label(20, 0xFFFFFF, eng::Align::Center, kLobbyQuickW, kLobbyQuickH, true);
    quickText->setText(texts.getData("157"));
    quick_->setLabel(quickText);
    quick_->setPressedScale(0.95f);
    // Centred in the 64-high quick-join strip and across the grid's width: x is 7.5 + 335.5 = 343
    // and y is 406 + 10 = 416.
    quick_->setPosition(kLobbyGridX + (kLobbyGridW - kLobbyQuickW) / 2, kLobbyStripY + (64 - kLobbyQuickH) / 2);
    area->addChild(quick_);
    quick_->onTriggered([this] {
        mainData.playSound("button_click");
        // The controller reads this `type` and passes it on as the argument of the quick-join
        // request.
        EventGame::getInstall().PushEvent(EventGame::QuickJoinRoom, {{"type", kLobbyViz}});
    });
}

void LobbyCore::_addToStage() { listen(EventGame::getInstall(), EventGame::CHANGE_DATA_SCREEN, &LobbyCore::onData); }

void LobbyCore::_removeFromStage() {
    unlisten(EventGame::getInstall(), EventGame::CHANGE_DATA_SCREEN, &LobbyCore::onData);
}

void LobbyCore::onData(const eng::Event& e) {
    const eng::JsonView event(e.data);
    // Other screens' data may use the same event, so the type is checked first. The controller
    // asks for two lists, "money" and "test_money"; the second check lets just the first reach the
    // grid.
    if (event["type"].str() != kLobbyListType) return;
    const eng::JsonView list = event["data"]["data"];
    if (list["currencyType"].str() == kLobbyViz) buildGrid(list);
}

void LobbyCore::buildGrid(eng::JsonView list) {
    std::vector<std::int64_t> levels;
    const eng::JsonView requirements = list["requirements"];
    for (std::size_t i = 0; i < requirements.size(); ++i) levels.push_back(requirements[i].i64());
    mainData.requirements = levels;
    // With no current game the multiplier is 0, and LobbyStakes::window() still gets a defined
    // value.
    const double multiplier = mainData.currentGameData ? mainData.currentGameData->requirement_multiplier : 0;
    const auto window = LobbyStakes::window(levels, mainData.player().money, multiplier);
    // A list that comes again replaces the grid rather than adding to it.
    grid_->removeChildren();
    // `stakes_` holds references of its own, so the old tables must be released here as well as
    // removed from the grid.
    stakes_.clear();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        auto table = eng::make<ButtonTable>(kLobbyViz, levels[i]);
        table->setEnabled(window.enabled(int(i)));
        // The callback belongs to the table itself. Capturing a counted reference would make the
        // table keep itself alive, while a plain pointer is valid for as long as the callback can
        // run.
        ButtonTable* raw = table.get();
        table->onTriggered([this, raw] { enter(*raw); });
        grid_->addChild(table);
        stakes_.push_back(table);
    }
    // The grid is refreshed with its new children before the jump to a page. Page numbers start at
    // 0, so 1 is the second.
    grid_->refresh();
    if (window.secondPage()) grid_->scrollToPage(1, 0);
}

// Carries a tap to the join: a table of 5000 stores its record as the current room, then sends an
// event with money 5000, which the controller turns into the join request for that stake.
void LobbyCore::enter(const ButtonTable& table) {
    mainData.playSound("button_click");
    // A copy: the join's listeners may rebuild the tables, and `currentRoomData` takes it next.
    const RoomData room = table.getData(); // NOLINT(performance-unnecessary-copy-initialization)
    // The shared state is set before the event is pushed, so its listeners already see the chosen
    // room and currency.
    mainData.currentRoomData = room;
    if (mainData.currentGameData) mainData.currentGameData->currency_type = room.currency_type;
    EventGame::getInstall().PushEvent(
        EventGame::JOIN_REQUIREMENT,
        {{"id", room.id}, {"game_code", room.game_code}, {"currency_type", room.currency_type}, {"money", room.money}});
}

} // namespace game
