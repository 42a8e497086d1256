/*
 * Builds an amount on either of two pages laid over each other: chips with set sums and a keypad.
 * Both feed the same amount_, chips through choose and keys through press, each with the player's
 * balance at that moment, and report then sends the result as CHANGE_MONEY. The OK button
 * dispatches CHOOSE_MONEY with the amount and the cancel button just CLOSE; neither clears the
 * choice or hides the panel here, so that is left to the listener. Amount and page outlast leaving
 * the stage, and setNoChoose is what clears the amount and the chip.
 */
#include "game/view/minigame/vevidokavo/VevIdoKavoChooseMoney.h"

#include "engine/display/Image.h"
#include "engine/display/NineSlice.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/ToggleButton.h"
#include "engine/ui/ToggleGroup.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/model/MainData.h"
#include "game/view/widget/Widgets.h"

#include <string>

namespace game {

// The order here is both the chips' order on the page and the index chipChanged looks up. ALL_IN
// is a marker and not a sum: it has its own caption and is swapped for the balance when chosen.
const std::vector<std::int64_t> VevIdoKavoChooseMoney::arrMoney = {
    1000, 2000, 5000, 10'000, 50'000, 100'000, 200'000, 500'000, 1'000'000, 5'000'000, 10'000'000, ALL_IN};
// Laid out four to a row, so the two editing keys end the first and second rows. Each name is what
// amount_.press receives and, except for BACKSPACE with its icon, also the key's caption.
const std::vector<std::string_view> VevIdoKavoChooseMoney::arrNumber = {
    "1", "2", "3", BetAmount::BACKSPACE, "4", "5", "6", BetAmount::THOUSANDS, "7", "8", "9", "0"};

namespace {
constexpr float kChooserPageX = 10, kChooserPageY = 8, kChooserPageW = 460, kChooserPageH = 160;
// Four tiles and three gaps take 4 * 114 + 3 = 459 of the page's 460 width, and three rows take 3
// * 52 + 2 = 158 of its 160 height. A larger tile or gap would no longer fit twelve on one page.
constexpr float kChooserTileW = 114, kChooserTileH = 52, kChooserTileGap = 1;
constexpr float kChooserSideX = 476, kChooserSideW = 136, kChooserSideH = 50, kChooserSideGap = 5;
constexpr float kChooserKeyPressed = 0.96f, kChooserSidePressed = 0.98f;
constexpr eng::Rect kChooserPanelGrid{20, 20, 60, 60};

// Chips and keypad both come from here, so they share one place and size and can be swapped by
// visibility alone.
eng::Ref<eng::ScrollContainer> page() {
    auto area = eng::make<eng::ScrollContainer>(eng::Layout::tiledRows(kChooserTileGap)
                                                    .tilesPerLine(4)
                                                    .align(eng::Layout::Center, eng::Layout::Center)
                                                    .paged(eng::Layout::Horizontal),
                                                eng::ScrollContainer::Horizontal);
    area->resize(kChooserPageW, kChooserPageH);
    area->setPaging(true);
    area->setPosition(kChooserPageX, kChooserPageY);
    return area;
}

eng::Ref<eng::Button> sideButton(std::string_view frame) {
    auto button = eng::make<eng::Button>(eng::make<eng::Image>(BaseScreen::getTexture(frame)));
    button->resize(kChooserSideW, kChooserSideH);
    button->setPressedScale(kChooserSidePressed);
    return button;
}
} // namespace

VevIdoKavoChooseMoney::VevIdoKavoChooseMoney() {
    // The whole panel is a button's skin, so that no touch on it falls through to what lies below.
    auto panel = addChild<eng::Button>(
        eng::make<eng::NineSlice>(getTexture("VevIdoNewBgKeyBoard"), kChooserPanelGrid, WIDTH, HEIGHT));
    panel->resize(WIDTH, HEIGHT);

    chips_ = Widgets::add(*this, page());
    group_ = eng::make<eng::ToggleGroup>();
    // The group starts with no chip chosen; chipChanged turns the requirement on at the first
    // choice.
    group_->setRequiresSelection(false);
    for (std::int64_t value : arrMoney) {
        auto chip = eng::make<eng::ToggleButton>(eng::make<eng::Image>(getTexture("VevIdoNewBtnChonTien")));
        chip->setSelectedSkin(eng::ButtonState::Up, eng::make<eng::Image>(getTexture("VevIdoNewBtnChonTienPress")));
        chip->resize(kChooserTileW, kChooserTileH);
        chip->setLabel(ThemeGame::promptFactoryLoginCenterBold(kChooserTileW, kChooserTileH));
        chip->setText(value == ALL_IN ? "Tất tay" : PlayingLogic::reduceMoney(value));
        group_->add(*chip);
        chips_->addChild(chip);
        chipButtons_.push_back(chip);
    }
    // Attached after the chips are added, so filling the group cannot report a change.
    listen(*group_, eng::events::CHANGE, &VevIdoKavoChooseMoney::chipChanged);

    keypad_ = Widgets::add(*this, page());
    for (std::string_view name : arrNumber) {
        auto button = eng::make<eng::Button>(eng::make<eng::Image>(getTexture("VevIdoNewBtnChonTien")));
        button->resize(kChooserTileW, kChooserTileH);
        button->setPressedScale(kChooserKeyPressed);
        if (name == BetAmount::BACKSPACE) {
            button->setLabel(eng::make<eng::Image>(getTexture("VevIdoNewIconBackSpace")));
        } else {
            button->setLabel(ThemeGame::promptFactoryLoginCenterBold(kChooserTileW, kChooserTileH));
            button->setText(name);
        }
        const std::string key(name);
        button->onTriggered([this, key] { pressKey(key); });
        keypad_->addChild(button);
        keys_.push_back(button);
    }

    btnOther_ = Widgets::add(*this, sideButton("VevIdoNewBtnSoKhac"));
    btnBack_ = Widgets::add(*this, sideButton("VevIdoNewBtnQuayLai"));
    btnCancel_ = Widgets::add(*this, sideButton("VevIdoNewBtnHuy"));
    btnOk_ = Widgets::add(*this, sideButton("VevIdoNewBtnDongY"));
    // Room for three buttons though four are made: btnOther_ and btnBack_ share the top place, and
    // showKeypad shows one of them at a time.
    const float top = (HEIGHT - 3 * kChooserSideH - 2 * kChooserSideGap) / 2;
    btnOther_->setPosition(kChooserSideX, top);
    btnBack_->setPosition(kChooserSideX, top);
    btnCancel_->setPosition(kChooserSideX, top + kChooserSideH + kChooserSideGap);
    btnOk_->setPosition(kChooserSideX, top + 2 * (kChooserSideH + kChooserSideGap));
    btnOther_->onTriggered([this] { showKeypad(true); });
    btnBack_->onTriggered([this] { showKeypad(false); });
    btnCancel_->onTriggered([this] { dispatch(CLOSE); });
    // The amount is read at the tap, so it is the one the last chip or key left.
    btnOk_->onTriggered([this] { dispatch(CHOOSE_MONEY, {{"money", amount_.value()}}); });
}

VevIdoKavoChooseMoney::~VevIdoKavoChooseMoney() = default;

void VevIdoKavoChooseMoney::_addToStage() {
    // Once: later showings keep the page that was left.
    if (started_) return;
    started_ = true;
    setNoChoose();
    // As built, both pages and both top buttons are visible over each other; this call hides the
    // keypad and its back button.
    showKeypad(false);
}

void VevIdoKavoChooseMoney::setNoChoose() {
    amount_.clear();
    // Only here may the chips go unselected: a tap on the chosen chip keeps it chosen.
    group_->setRequiresSelection(false);
    // The change this causes is dropped in chipChanged, so listeners get no CHANGE_MONEY for a
    // cleared amount.
    group_->setSelectedIndex(-1);
}

bool VevIdoKavoChooseMoney::keypadShown() const { return keypad_->visible(); }
int VevIdoKavoChooseMoney::chipSelected() const { return group_->selectedIndex(); }
eng::Button& VevIdoKavoChooseMoney::chip(int index) const { return *chipButtons_.at(std::size_t(index)); }
eng::Button& VevIdoKavoChooseMoney::key(int index) const { return *keys_.at(std::size_t(index)); }

void VevIdoKavoChooseMoney::chipChanged() {
    const int index = group_->selectedIndex();
    // A change to no selection (setNoChoose) reports nothing.
    if (index < 0 || index >= int(arrMoney.size())) return;
    // From now on a second tap cannot unselect the chip, which would leave an amount set with no
    // chip chosen.
    group_->setRequiresSelection(true);
    const std::int64_t balance = mainData.player().money;
    const std::int64_t value = arrMoney[std::size_t(index)];
    // With a balance of 30000, ALL_IN calls choose(30000, 30000) and the 50000 chip choose(50000,
    // 30000); weighing the sum against the balance is left to amount_.
    amount_.choose(value == ALL_IN ? balance : value, balance);
    report();
}

void VevIdoKavoChooseMoney::pressKey(std::string_view key) {
    // The balance is read anew for each key, so a change between two presses counts from the next
    // one on.
    amount_.press(key, mainData.player().money);
    report();
}

// Sets all four parts on each call, so one page and its matching button show whatever the state
// was before. amount_ is not touched, so a sum from one page carries over to the other.
void VevIdoKavoChooseMoney::showKeypad(bool on) {
    chips_->setVisible(!on);
    btnOther_->setVisible(!on);
    keypad_->setVisible(on);
    btnBack_->setVisible(on);
}

void VevIdoKavoChooseMoney::report() { dispatch(CHANGE_MONEY, {{"money", amount_.value()}}); }

} // namespace game
