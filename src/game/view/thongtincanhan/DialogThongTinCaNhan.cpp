/*
 * Builds a side menu of toggle entries and swaps the tab on the panel beside it. The type number
 * ties the parts together: it names the menu entry, is read back from that name on a selection,
 * and picks both the tab and the title in `setIndex`. A tap reaches `setIndex` through the toggle
 * group and `chosen`, while a change of the player record calls it directly with the current type.
 * One tab exists at a time and is built afresh on each switch.
 */
#include "game/view/thongtincanhan/DialogThongTinCaNhan.h"

#include "engine/display/NineSlice.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/ToggleButton.h"
#include "engine/ui/ToggleGroup.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/game/thongtincanhan/ControllThongTinCaNhan.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/model/MainData.h"
#include "game/view/dialog/PopupFrame.h"
#include "game/view/thongtincanhan/AccountTabs.h"
#include "game/view/thongtincanhan/LichSuGiaoDich.h"
#include "game/view/widget/Widgets.h"

#include <string>

namespace game {

namespace {
// This gives 995 - 730 - 18 = 247, just where the menu ends (12 + 235). A change of one width must
// keep the two from overlapping.
constexpr float kPanelX = DialogThongTinCaNhan::kWidth - DialogThongTinCaNhan::kPanelW - 18, kPanelY = 88;
constexpr float kMenuX = 12;

// The title ids are separate from the menu captions: the profile is "165" here but "250" in the
// menu.
std::string_view titleOf(int type) {
    switch (type) {
    case DialogThongTinCaNhan::TYPE_HOSO:
        return "165";
    case DialogThongTinCaNhan::TYPE_HOMTHU:
        return "164";
    case DialogThongTinCaNhan::TYPE_XACTHUCSDT:
        return "246";
    case DialogThongTinCaNhan::TYPE_LICHSU:
        return "254";
    case DialogThongTinCaNhan::TYPE_GIFTCODE:
        return "249";
    case DialogThongTinCaNhan::TYPE_MATKHAU:
        return "248";
    case DialogThongTinCaNhan::TYPE_LICHSU_GD:
        return "253";
    default:
        return "";
    }
}
} // namespace

DialogThongTinCaNhan::DialogThongTinCaNhan() : groupButton_(eng::make<eng::ToggleGroup>()) {
    // It must be the first child, so that the frame, the menu and the tabs added later lie above
    // it and still get their taps.
    addChild<eng::Button>()->resize(kWidth, kHeight); // taps go no further down
    // The frame draws the title band; the title itself is the dialog's own label.
    PopupFrame::build(*this, kWidth, kHeight, eng::Markup());
    lbTitle_ = ThemeGame::promptFactoryLoginCenter(kWidth, 60);
    lbTitle_->setY(12);
    addChild(lbTitle_);
    PopupFrame::contentPanel(*this, kPanelX, kPanelY, kPanelW, kPanelH, false);
    area_ = addChild<eng::Node>();
    area_->setPosition(kPanelX, kPanelY);
    groupMenu_ = addChild<eng::ScrollContainer>(eng::Layout::column(1).align(eng::Layout::End, eng::Layout::Start),
                                                eng::ScrollContainer::Vertical);
    groupMenu_->resize(kMenuW, kPanelH);
    groupMenu_->setPosition(kMenuX, kPanelY);
    auto& language = ControllLanguage::getInstall();
    addEntry(TYPE_HOSO, language.getData("250"));
    // Without the cashier the menu holds the profile alone, and `entry` returns null for the other
    // types.
    if (mainData.getShow()) {
        addEntry(TYPE_XACTHUCSDT, language.getData("246"));
        addEntry(TYPE_LICHSU_GD, language.getData("247"));
        addEntry(TYPE_MATKHAU, language.getData("248"));
        addEntry(TYPE_GIFTCODE, language.getData("249"));
    }
    listen(*groupButton_, eng::events::CHANGE, &DialogThongTinCaNhan::chosen);
    coreControl_ = addChild<ControllThongTinCaNhan>();
    // The first tab is built by this direct call, not by a selection in the menu, so no click
    // sound is played for it.
    setIndex(TYPE_HOSO);
}

DialogThongTinCaNhan::~DialogThongTinCaNhan() = default;

void DialogThongTinCaNhan::addEntry(int type, std::string_view label) {
    auto entry = eng::make<eng::ToggleButton>(ThemeGame::createSkin(getTexture("PopupBtnTab1")));
    entry->setSelectedSkin(eng::ButtonState::Up, ThemeGame::createSkin(getTexture("HomeBtn3")));
    entry->resize(kEntryW, kEntryH);
    auto caption = Widgets::label(22, 0xFFF3D6, eng::Align::Center, kEntryW, kEntryH, true);
    caption->setText(label);
    entry->setLabel(caption);
    // `entry` looks the button up by this name and `chosen` passes it to `std::stoi`, so it must
    // stay a plain decimal number.
    entry->setName(std::to_string(type));
    // The group selects its first entry as it joins, before the menu holds it: that selection builds nothing.
    groupButton_->add(*entry);
    groupMenu_->addChild(entry);
}

eng::ToggleButton* DialogThongTinCaNhan::entry(int type) const {
    return dynamic_cast<eng::ToggleButton*>(groupMenu_->content().childByName(std::to_string(type), false));
}

void DialogThongTinCaNhan::chosen() {
    // An empty menu means that the first entry is still joining the group; the constructor opens
    // the first tab itself.
    if (groupMenu_->numChildren() == 0) return;
    auto* item = groupButton_->selectedItem();
    if (!item) return;
    mainData.playSound("button_click");
    setIndex(std::stoi(item->name()));
}

void DialogThongTinCaNhan::_addToStage() {
    // The rebuilt tab starts from scratch: text typed into the old one is not carried over.
    EventGame::getInstall().addListener(onStage_, EventGame::CHANGE_INFO_PLAYER,
                                        [this](const eng::Event&) { setIndex(currentType_); });
}

// The listener captures `this`, so it is cancelled as the dialog leaves the stage and made again
// on the next entry.
void DialogThongTinCaNhan::_removeFromStage() { onStage_.cancelOwned(); }

// Shows the tab and title of `type` without touching the selection in the menu. A type with no tab
// of its own, such as `TYPE_HOMTHU`, changes the title and `currentType_` but leaves the shown tab
// in place.
void DialogThongTinCaNhan::setIndex(int type) {
    currentType_ = type;
    eng::Ref<BaseScreen> tab;
    switch (type) {
    case TYPE_HOSO:
        tab = eng::make<HoSoCaNhan>();
        break;
    case TYPE_XACTHUCSDT:
        tab = eng::make<XacThucSoDT>();
        break;
    case TYPE_GIFTCODE:
        tab = eng::make<Giftcode>();
        break;
    case TYPE_MATKHAU:
        tab = eng::make<DoiMatKhau>();
        break;
    case TYPE_LICHSU_GD:
        tab = eng::make<LichSuGiaoDich>();
        break;
    default:
        break;
    }
    if (tab) {
        // The old tab may be the one whose event brought us here: the tree keeps it until the turn ends.
        if (content_) area_->removeChild(content_.get());
        content_ = tab;
        area_->addChild(content_);
    }
    lbTitle_->setMarkup(eng::Markup("<font size='30'>") + ControllLanguage::getInstall().getMarkup(titleOf(type)) +
                        eng::Markup("</font>"));
}

} // namespace game
