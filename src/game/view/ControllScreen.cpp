/*
 * Resolves names and game codes through constant tables and swaps the one full screen of this
 * layer. changeScreen asks factoryOf for a maker, drops the old screen, raises the busy overlay,
 * sets the top bar and builds the new one. changeScreenWithGameCode looks a code up in kCodes and
 * runs its route, which ends in changeScreen, a mini-game window or a dialog. The lobby route
 * stores the chosen game in MainData, and "playing_screen" later picks its table from that entry,
 * so the two steps are tied through shared state.
 */
#include "game/view/ControllScreen.h"

#include "game/Config/ConfigGameCode.h"
#include "game/Config/ConfigNameScreen.h"
#include "game/log/Console.h"
#include "game/model/MainData.h"
#include "game/view/BaseScreen.h"
#include "game/view/ControlTopMenu.h"
#include "game/view/ControllLoading.h"
#include "game/view/ControllMiniGame.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/Singleton.h"
#include "game/view/home/ScreenSelectGame.h"
#include "game/view/lobby/ScreenLobby.h"
#include "game/view/minigame/slot/dedaroro/ScreenMiniGameSlotHK.h"
#include "game/view/minigame/zuravoca/ScreenZurAvoCa.h"
#include "game/view/play/bacay/ScreenPlayBaCay.h"
#include "game/view/play/dragontiger/DragonTigerScreen.h"
#include "game/view/play/maubinh/ScreenPlayMauBinh.h"
#include "game/view/play/phom/ScreenPlayPhom.h"
#include "game/view/play/tlmn/ScreenPlayTLMN.h"
#include "game/view/play/xocdia/ScreenPlayXocDia.h"
#include "game/view/slotgame/ridarovorivevod/ScreenSlotRiDaRovorIvevOd.h"
#include "game/view/slotgame/ridizev/ScreenRidIzev.h"
#include "game/view/slotgame/vuvadar/ScreenSlotVuVadar.h"
#include "game/view/slotgame/z23vietnam/ScreenSlotZ23.h"
#include "game/view/slotgame/zuzavezariv/ScreenSlotZuzaveZariv.h"

#include <algorithm>
#include <string>

namespace game {

namespace {

using Factory = eng::Ref<BaseScreen> (*)();
// What a screen does to the top bar when it comes in; changeScreen applies Hide before the screen
// is built and Show after it.
enum class Bar { Keep, Show, Hide };

struct ScreenEntry {
    std::string_view name;
    Factory make; // null for "playing_screen", whose screen comes from kTables
    Bar bar;
};

// Gives each screen class a plain function of the Factory type, so that the tables can be
// constexpr. Classes with their own static `create` are entered directly instead.
template <class T>
eng::Ref<BaseScreen> make() {
    return eng::make<T>();
}

/// The screens of the names; "playing_screen" is chosen from kTables by the current game.
constexpr ScreenEntry kScreens[] = {
    {ConfigNameScreen::SELECT_GAME, make<ScreenSelectGame>, Bar::Show},
    {ConfigNameScreen::LOBBY, make<ScreenLobby>, Bar::Show},
    {ConfigNameScreen::PLAYING, nullptr, Bar::Hide},
    {ConfigNameScreen::DRAGON_TIGER, &DragonTigerScreen::create, Bar::Hide},
    {ConfigNameScreen::SLOT_ZUZAVEZARIV, make<ScreenSlotZuzaveZariv>, Bar::Hide},
    {ConfigNameScreen::DEDARORO, make<ScreenMiniGameSlotHK>, Bar::Hide},
    {ConfigNameScreen::SLOT_VUVADAR, make<ScreenSlotVuVadar>, Bar::Hide},
    {ConfigNameScreen::SLOT_RIDIZEV, make<ScreenRidIzev>, Bar::Hide},
    {ConfigNameScreen::SLOT_ZUVUZ, make<ScreenSlotRiDaRovorIvevOd>, Bar::Hide},
    {ConfigNameScreen::SLOT_Z23, make<ScreenSlotZ23>, Bar::Hide},
    {ConfigNameScreen::BAU_CUA_CA, &ScreenZurAvoCa::create, Bar::Hide},
};

// Two codes may share one screen class, as TLMN and TLMNSOLO do, so the class alone does not tell
// which game is being played.
struct TableEntry {
    std::string_view gameCode;
    Factory make;
};

/// The table screens of "playing_screen", by game code.
constexpr TableEntry kTables[] = {
    {ConfigGameCode::BACAY, &ScreenPlayBaCay::create},     {ConfigGameCode::XOCDIA, &ScreenPlayXocDia::create},
    {ConfigGameCode::TLMN, &ScreenPlayTLMN::create},       {ConfigGameCode::TLMNSOLO, &ScreenPlayTLMN::create},
    {ConfigGameCode::PHOM, &ScreenPlayPhom::create},       {ConfigGameCode::PHOMSOLO, &ScreenPlayPhom::create},
    {ConfigGameCode::MAUBINH, &ScreenPlayMauBinh::create},
};

// Null for an unknown name. The pointer leads into the constant table and stays valid.
const ScreenEntry* screenOf(std::string_view name) {
    auto it = std::find_if(std::begin(kScreens), std::end(kScreens), [&](const auto& e) { return e.name == name; });
    return it == std::end(kScreens) ? nullptr : &*it;
}

// The chosen game comes before the current room. With neither set the code is empty, no table
// matches and changeScreen refuses "playing_screen".
std::string tableGameCode() {
    const auto& data = MainData::getInstall();
    if (data.currentGameData) return data.currentGameData->game_code;
    if (data.currentRoomData) return data.currentRoomData->game_code;
    return {};
}

// Null means that there is no screen: either the name is unknown, or it is "playing_screen" and
// the current game has no table. With currentGameData holding TLMN, for example, "playing_screen"
// gives ScreenPlayTLMN::create.
Factory factoryOf(std::string_view name) {
    if (name != ConfigNameScreen::PLAYING) {
        const ScreenEntry* entry = screenOf(name);
        return entry ? entry->make : nullptr;
    }
    const std::string code = tableGameCode();
    auto it = std::find_if(std::begin(kTables), std::end(kTables), [&](const auto& e) { return e.gameCode == code; });
    return it == std::end(kTables) ? nullptr : it->make;
}

using Route = void (*)(std::string_view code);

// Makes the catalogue entry of the code the current game and then opens the lobby. The entry is
// needed, not just the code, so a code that the loaded catalogue lacks goes nowhere.
void toLobby(std::string_view code) {
    auto& data = MainData::getInstall();
    auto it = std::find_if(data.gameData.begin(), data.gameData.end(),
                           [&](const GameData& g) { return g.game_code == code; });
    if (it == data.gameData.end()) {
        // Opening the lobby of whatever game was current would show the wrong game.
        Console::log("gameCode not in the catalogue : " + std::string(code));
        ControllLoading::getInstall().hideLoading();
        return;
    }
    // Set before the screen changes, so the lobby is built with the new game already current;
    // tableGameCode reads the same entry when a table is opened later.
    data.currentGameData = *it;
    ControllScreen::getInstall().changeScreen(ConfigNameScreen::LOBBY);
}

// The member function is a template argument, so each operation becomes its own plain function
// that fits Route without a capture. The busy overlay is hidden here because no full screen is
// going to change.
template <void (ControllMiniGame::*open)()>
void toMiniGame(std::string_view) {
    ControllLoading::getInstall().hideLoading();
    (ControllMiniGame::getInstall().*open)();
}

void toZurAvo(std::string_view) { ControllMiniGame::getInstall()._showZurAvo(); }

// Works like toMiniGame, for the dialog layer; the current screen stays underneath.
template <void (ControllScreenDialog::*open)()>
void toDialog(std::string_view) {
    ControllLoading::getInstall().hideLoading();
    (ControllScreenDialog::getInstall().*open)();
}

// Takes the address of the name because a std::string_view cannot itself be a template argument;
// the constant therefore needs static storage.
template <const std::string_view* name>
void toScreen(std::string_view) {
    ControllScreen::getInstall().changeScreen(*name);
}

struct CodeEntry {
    std::string_view code;
    Route route;
};

// Codes and screen names are separate sets and need not match: SLOT_DOV leads to the screen
// SLOT_VUVADAR and SLOT_KIMCUONG to DEDARORO. The code BAU_CUA_CA opens the mini-game window,
// while the full screen of that name is reached only by calling changeScreen.
constexpr CodeEntry kCodes[] = {
    {ConfigGameCode::TLMNSOLO, toLobby},
    {ConfigGameCode::TLMN, toLobby},
    {ConfigGameCode::PHOMSOLO, toLobby},
    {ConfigGameCode::PHOM, toLobby},
    {ConfigGameCode::BACAY, toLobby},
    {ConfigGameCode::XOCDIA, toLobby},
    {ConfigGameCode::MAUBINH, toLobby},
    {ConfigGameCode::BAU_CUA_CA, toZurAvo},
    {ConfigGameCode::SLOT_BACAY, toMiniGame<&ControllMiniGame::_showBacay>},
    {ConfigGameCode::SLOT_POKER, toMiniGame<&ControllMiniGame::_showPoker>},
    {ConfigGameCode::SLOT_X2, toMiniGame<&ControllMiniGame::_showSlotX2>},
    {ConfigGameCode::SLOT_Z23, toScreen<&ConfigNameScreen::SLOT_Z23>},
    {ConfigGameCode::TAI_XIU, toMiniGame<&ControllMiniGame::_showVevIdo>},
    {ConfigGameCode::OAN_TU_TI, toMiniGame<&ControllMiniGame::_showZadAzIr>},
    {ConfigGameCode::VONG_QUAY_VIZ, toMiniGame<&ControllMiniGame::_showVongQuay>},
    {ConfigGameCode::SLOT_ZUVUZ, toScreen<&ConfigNameScreen::SLOT_ZUVUZ>},
    {ConfigGameCode::SLOT_ZUZAVEZARIV, toScreen<&ConfigNameScreen::SLOT_ZUZAVEZARIV>},
    {ConfigGameCode::SLOT_DOV, toScreen<&ConfigNameScreen::SLOT_VUVADAR>},
    {ConfigGameCode::SLOT_KIMCUONG, toScreen<&ConfigNameScreen::DEDARORO>},
    {ConfigGameCode::SLOT_RIDIZEV, toScreen<&ConfigNameScreen::SLOT_RIDIZEV>},
    {ConfigGameCode::DRAGON_TIGER, toScreen<&ConfigNameScreen::DRAGON_TIGER>},
    {ConfigGameCode::DOI_THUONG, toDialog<&ControllScreenDialog::addDoiThuong>},
    {ConfigGameCode::NAP_TIEN, toDialog<&ControllScreenDialog::addMoney>},
    {ConfigGameCode::MUA_BAN, toDialog<&ControllScreenDialog::addChangeViz>},
    {ConfigGameCode::HOM_THU, toDialog<&ControllScreenDialog::addDialogMail>},
    {ConfigGameCode::SU_KIEN, toDialog<&ControllScreenDialog::addEventInGame>},
    {ConfigGameCode::SHOW_TRANH, toDialog<&ControllScreenDialog::addEventGhepTranh>},
    {ConfigGameCode::CUA_HANG, toDialog<&ControllScreenDialog::addScreenCuaHang>},
};

} // namespace

ControllScreen& ControllScreen::getInstall() { return layerInstance<ControllScreen>(); }

void ControllScreen::changeScreen(std::string_view name, const eng::Json& data) {
    // Looked up before anything is touched, so a failed request leaves the old screen, the stored
    // name and the top bar as they were.
    Factory make = factoryOf(name);
    if (!make) {
        Console::log("no screen for : " + std::string(name));
        ControllLoading::getInstall().hideLoading();
        return;
    }
    // The old screen is released before the new one is built, so this layer does not hold two full
    // screens at once.
    if (current_) {
        removeChild(current_.get());
        current_.reset();
    }
    // Raised before the new screen is built. On success this function does not lower it again;
    // that takes a separate hideLoading.
    ControllLoading::getInstall().showLoading();
    // Stored before `make` runs, so code in the new screen's constructor already sees the new
    // name.
    MainData::getInstall().nameScreen = std::string(name);
    const ScreenEntry* entry = screenOf(name);
    const Bar bar = entry ? entry->bar : Bar::Keep;
    if (bar == Bar::Hide) ControlTopMenu::getInstall().hideTopMenu();
    current_ = make();
    if (bar == Bar::Show) ControlTopMenu::getInstall().showTopMenu();
    addChild(current_);
    // Joined only once the table is in the tree. For the other names `data` is ignored.
    if (name == ConfigNameScreen::PLAYING) current_->joinRoom(data);
}

// Codes are compared exactly, and the first match runs. The code is passed on to every route, but
// only toLobby reads it.
void ControllScreen::changeScreenWithGameCode(std::string_view code) {
    Console::log("gameCode : " + std::string(code));
    auto it = std::find_if(std::begin(kCodes), std::end(kCodes), [&](const auto& e) { return e.code == code; });
    if (it != std::end(kCodes)) it->route(code);
}

} // namespace game
