/*
 * Builds the home screen's fixed parts once and fills them from the rules in SelectGameTiles.
 * Entering the stage fills the jackpot list and the tile row; after that a jackpot event refreshes
 * the list and a tab tap rebuilds the row. Tabs, tiles and jackpots hang under one node and the
 * bottom bar under another, so that a tall stage can shift the two by different amounts. Tiles
 * here and in the three-jackpot block open games through the same static method, which decides
 * between opening now and logging in first.
 */
#include "game/view/home/SelectGameCore.h"

#include "engine/display/Image.h"
#include "engine/display/NineSlice.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollContainer.h"
#include "game/DeviceServices.h"
#include "game/PlatformServices.h"
#include "game/controller/event/EventGame.h"
#include "game/log/Console.h"
#include "game/model/MainData.h"
#include "game/model/Settings.h"
#include "game/view/ControllLoading.h"
#include "game/view/ControllScreen.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/home/SelectGameItemSlot.h"
#include "game/view/home/SelectGameTiles.h"
#include "game/view/home/SelectGameTop3Hu.h"
#include "game/view/widget/Widgets.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr float kTabW = 162, kTabH = 47, kTabStep = 165, kTabY = 122, kTabBarX = 253;
constexpr float kRowX = 240, kRowY = 180, kRowW = 840, kRowH = 350, kTileGap = 20;
constexpr float kListPanelX = 18, kListPanelY = 122, kListX = 29, kListY = 172, kListW = 185, kListH = 370;
constexpr float kDesignHeight = 640;
constexpr float kBottomY = 572, kBottomButtonW = 170, kBottomButtonGap = 60, kBottomButtonY = 580;

// Both a missing device service and a refused address end in a log line, so callers need no check
// of their own.
void openUrl(const std::string& url) {
    auto* device = PlatformServices::getInstall().device;
    if (!device || !device->openUrl(url)) Console::log("cannot open " + url);
}
} // namespace

SelectGameCore::SelectGameCore() : middle_(addChild<eng::Node>()), bottom_(addChild<eng::Node>()) {
    // The tabs sit in a recess of their own.
    middle_
        ->addChild<eng::NineSlice>(getTexture("SeLectGameNewLineTop"), eng::Rect{14, 14, 154, 34}, 5 * kTabStep + 9,
                                   kTabH + 10)
        ->setPosition(kTabBarX - 6, kTabY - 5);
    for (int i = 0; i < SelectGameTiles::kTabs; ++i) {
        // The selected tab is shown by disabling it: the disabled skin is the highlight, and the
        // same state blocks a second tap. Tabs stand 165 apart and are 162 wide, so the last
        // starts at 913 and ends at 1075, 6 short of the recess's right edge.
        auto tab = eng::make<eng::Button>();
        tab->resize(kTabW, kTabH);
        tab->setSkin(eng::ButtonState::Disabled, eng::make<eng::Image>(getTexture("SelectGameTabSelect")));
        auto caption = Widgets::label(18, 0xFFF3D6, eng::Align::Center, kTabW, kTabH, true);
        caption->setText(SelectGameTiles::tabLabel(i));
        tab->setLabel(caption);
        tab->setPosition(kTabBarX + float(i) * kTabStep, kTabY);
        tab->onTriggered([this, i] { selectTab(i); });
        middle_->addChild(tab);
        tabs_[i] = tab;
    }
    // Matches the initial `typeTab_` of "0". The tiles themselves wait for the stage, where
    // buildTiles() reads that value.
    tabs_[0]->setEnabled(false);

    row_ = middle_->addChild<eng::ScrollContainer>(
        eng::Layout::row(kTileGap).align(eng::Layout::Start, eng::Layout::Center), eng::ScrollContainer::Horizontal);
    row_->resize(kRowW, kRowH);
    row_->setPosition(kRowX, kRowY);

    middle_->addChild<eng::Image>(getTexture("SelectGameBgEventMenu"))->setPosition(kListPanelX, kListPanelY);
    list_ = middle_->addChild<eng::ScrollContainer>(
        eng::Layout::column(4).align(eng::Layout::Center, eng::Layout::Start), eng::ScrollContainer::Vertical);
    list_->resize(kListW, kListH);
    list_->setPosition(kListX, kListY);
    // The ten rows are made once and stay hidden until buildJackpots() has an entry for them.
    for (auto& row : rows_) {
        row = list_->addChild<SelectGameItemSlot>();
        row->setVisible(false);
    }

    bottom_->addChild<eng::Image>(getTexture("SelectGameBotMenu"))->setY(kBottomY);
    fanPage_ = Widgets::picture("SelectGameBtnFb");
    support_ = Widgets::picture("SelectGameBtnSupport");
    guide_ = Widgets::picture("SelectGameBtnHuongDan");
    // Centres three buttons and two gaps in the 1136 design width: (1136 - 510 - 120) / 2 = 253,
    // so the buttons start at 253, 483 and 713.
    const float barX = (1136 - 3 * kBottomButtonW - 2 * kBottomButtonGap) / 2;
    float x = barX;
    for (auto* button : {fanPage_.get(), support_.get(), guide_.get()}) {
        button->setPosition(x, kBottomButtonY);
        bottom_->addChild(eng::Ref<eng::Node>(button));
        x += kBottomButtonW + kBottomButtonGap;
    }
    // The settings are read at the tap, not here, so a value that changes after construction is
    // still the one used.
    fanPage_->onTriggered([] { openUrl(Settings::getInstall().facebookPage); });
    support_->onTriggered([] { openUrl("tel:" + Settings::getInstall().supportPhone); });
    guide_->onTriggered([] { ControllScreenDialog::getInstall().addScreenHuongDan(); });
}

// Height beyond 640 moves the bottom bar by the full surplus and the middle by half of it, rounded
// to a whole unit. A height of 700 gives 60 and 30; 640 or less leaves both at 0.
void SelectGameCore::fitHeight(float height) {
    const float extra = std::max(0.f, height - kDesignHeight);
    middle_->setY(std::round(extra / 2));
    bottom_->setY(extra);
}

void SelectGameCore::openGame(const std::string& gameCode) {
    auto& data = MainData::getInstall();
    if (data.ktLogin) return ControllScreen::getInstall().changeScreenWithGameCode(gameCode);
    // The game code is stored before the login dialog opens, so it is already in place whatever
    // the dialog does next.
    data.nameScreenAfterLogin = gameCode;
    ControllScreenDialog::getInstall().addLogin();
}

void SelectGameCore::_addToStage() {
    ControllLoading::getInstall().hideLoading();
    // The list is filled from the data already held, because the listener added below reports just
    // later changes.
    buildJackpots();
    buildTiles();
    listen(EventGame::getInstall(), EventGame::CHANG_JACKPOT_GAME, &SelectGameCore::buildJackpots);
    mainData.playSoundBg("bgsound");
}

void SelectGameCore::_removeFromStage() {
    unlisten(EventGame::getInstall(), EventGame::CHANG_JACKPOT_GAME, &SelectGameCore::buildJackpots);
}

// `index` must be 0 to 4, as it addresses `tabs_` directly. All tabs are enabled first, so the
// previous one needs no tracking.
void SelectGameCore::selectTab(int index) {
    for (auto& tab : tabs_) tab->setEnabled(true);
    tabs_[index]->setEnabled(false);
    typeTab_ = std::to_string(index);
    buildTiles();
}

void SelectGameCore::buildTiles() {
    row_->removeChildren();
    for (const auto& entry : SelectGameTiles::ofTab(std::stoi(typeTab_))) {
        // The block entry has an empty image name, so it must be taken out before the texture
        // lookup below.
        if (entry.gameCode == SelectGameTiles::kBlock) {
            row_->addChild<SelectGameTop3Hu>();
            continue;
        }
        auto tile = eng::make<eng::Button>(eng::make<eng::Image>(getTextureByName(entry.image)));
        tile->setName(std::string(entry.gameCode));
        tile->setPressedScale(0.97f);
        // The callback outlives the list this loop walks, so it captures its own string and not a
        // reference to `entry`.
        const std::string code(entry.gameCode);
        tile->onTriggered([code] { openGame(code); });
        row_->addChild(tile);
    }
    // A row scrolled far along in one tab would otherwise keep that offset for the next tab's
    // tiles.
    row_->scrollToStart();
}

void SelectGameCore::buildJackpots() {
    // Without a `results` array the rows stay as they were.
    if (!eng::JsonView(mainData.objJackPot)["results"].isArray()) return;
    // jackpotRows() returns at most `kRows` entries, which is 10 and equals the size of `rows_`;
    // raising one without the other would let the loop index past the array.
    const auto entries = SelectGameTiles::jackpotRows(mainData.objJackPot);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        rows_[i]->setVisible(true);
        rows_[i]->setData(eng::JsonView(entries[i]));
    }
    // Rows shown now take their room in the column.
    list_->setLayout(list_->content().layoutRule());
}

} // namespace game
