/*
 * Builds the popup that opens a new table and turns the chosen stake into a room request. The
 * picker's items are made from mainData.requirements in the same order, so the selected index
 * leads back to the number: showCarried and confirm both look the level up by index and do not
 * parse the label. A change in the picker refreshes the money field, and confirm closes the popup
 * before it pushes the request.
 */
#include "game/view/lobby/LobbyCreateTable.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PickerList.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/model/MainData.h"
#include "game/view/dialog/PopupFrame.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
constexpr float kCreateFieldW = 380, kCreateFieldH = 56, kCreateX = (LobbyCreateTable::kWidth - kCreateFieldW) / 2;
// Money shown per unit of stake: a level of 500 gives 50000, which is then formatted like the
// stakes.
constexpr std::int64_t kCarriedStakes = 100;
} // namespace

LobbyCreateTable::LobbyCreateTable() {
    auto& texts = ControllLanguage::getInstall();
    auto close = PopupFrame::build(*this, kWidth, kHeight, texts.getMarkup("153"));
    auto stakeLabel = Widgets::label(20, 0x4D080F, eng::Align::Left, kCreateFieldW, 26, true);
    stakeLabel->setText(texts.getData("159"));
    stakeLabel->setPosition(kCreateX, 100);
    addChild(stakeLabel);
    auto pickerButton = eng::make<eng::Button>(ThemeGame::createBgInputText(kCreateFieldW, kCreateFieldH));
    pickerButton->resize(kCreateFieldW, kCreateFieldH);
    pickerButton->setLabelFactory([] {
        auto field = eng::make<eng::TextField>();
        field->setFormat(ThemeGame::changeStyleText(0x2A0408, 22));
        return field;
    });
    picker_ = eng::make<eng::PickerList>(pickerButton);
    picker_->setPrompt(texts.getData("160"));
    std::vector<std::string> items;
    for (auto level : mainData.requirements) items.push_back(PlayingLogic::format(level));
    picker_->setItems(items);
    // With an empty list no index passes the later size checks, so the money field stays blank and
    // confirm does nothing.
    if (!items.empty()) picker_->setSelectedIndex(0);
    picker_->setListSize(kCreateFieldW, 220);
    picker_->setPosition(kCreateX, 128);
    listen(*picker_, eng::events::CHANGE, [this](const eng::Event&) { showCarried(); });
    auto carriedLabel = Widgets::label(20, 0x4D080F, eng::Align::Left, kCreateFieldW, 26, true);
    carriedLabel->setText(texts.getData("158"));
    carriedLabel->setPosition(kCreateX, 196);
    addChild(carriedLabel);
    addChild(ThemeGame::createBgInputText(kCreateFieldW, kCreateFieldH))->setPosition(kCreateX, 224);
    carried_ = Widgets::label(22, 0x2A0408, eng::Align::Left, kCreateFieldW - 28, kCreateFieldH, true);
    carried_->setPosition(kCreateX + 14, 224);
    addChild(carried_);
    auto ok = Widgets::skinned("HomeBtn1", 185, 66, texts.getData("153"));
    ok->setPosition((kWidth - 185) / 2, 310);
    ok->onTriggered([this] {
        mainData.playSound("button_click");
        confirm();
    });
    addChild(ok);
    // Above the rest, so that its list opens over the fields below.
    addChild(picker_);
    // The first selection was made before the CHANGE listener was attached, so the field is filled
    // here, once carried_ exists.
    showCarried();
}

// The index is checked against the list as it is now, because the items were fixed at construction
// while mainData is shared. An index outside the list blanks the field.
void LobbyCreateTable::showCarried() {
    const int i = picker_->selectedIndex();
    const auto& levels = mainData.requirements;
    carried_->setText(i >= 0 && std::size_t(i) < levels.size()
                          ? PlayingLogic::format(kCarriedStakes * levels[std::size_t(i)])
                          : std::string());
}

const std::string& LobbyCreateTable::carried() const { return carried_->text(); }

void LobbyCreateTable::confirm() {
    const int i = picker_->selectedIndex();
    const auto& levels = mainData.requirements;
    if (i < 0 || std::size_t(i) >= levels.size()) return;
    const std::int64_t requirement = levels[std::size_t(i)];
    // Holds this popup while CLOSE is handled, since a listener may drop the last other reference.
    // The stake was copied to a local before that for the same reason.
    eng::Ref<LobbyCreateTable> self(this);
    dispatch(CLOSE);
    EventGame::getInstall().PushEvent(EventGame::CreateRoom, {{"requirement", requirement}});
}

} // namespace game
