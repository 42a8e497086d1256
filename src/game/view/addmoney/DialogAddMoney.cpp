/*
 * Works out which top-up tabs the platform and switches permit, builds them into a strip and shows
 * one panel beneath it. A tab's key is its type number as text, which the change listener turns
 * back into a number for `setIndex`. That method drops the old panel before it makes the next, so
 * at most one is held.
 */
#include "game/view/addmoney/DialogAddMoney.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollContainer.h"
#include "game/Config/ConfigFlatform.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/game/addmoney/ControllAddMoney.h"
#include "game/model/MainData.h"
#include "game/view/addmoney/DoiVizSangXu.h"
#include "game/view/addmoney/NapInapp.h"
#include "game/view/addmoney/NapNganHangPayTrush88Bank.h"
#include "game/view/addmoney/NapSms.h"
#include "game/view/addmoney/NapTheCao.h"
#include "game/view/addmoney/NapTheCaoVietTel.h"
#include "game/view/dialog/DialogTabs.h"
#include "game/view/dialog/PopupFrame.h"

#include <string>

namespace game {

namespace {
constexpr float kAddTabGap = 4, kAddTabRight = 15, kAddChosenTabH = 70, kAddStripX = 80, kAddTabTextSize = 20;

struct Tab {
    int type;
    const char* label;
};
// The order here is the order on the strip, and the first entry that passes the checks is the
// panel the dialog opens on. Labels are keys for `ControllLanguage`, not display text.
constexpr Tab kAddTabs[] = {{DialogAddMoney::TYPE_NAPINAPP, "75"},
                            {DialogAddMoney::TYPE_NAPNGANHANG, "292"},
                            {DialogAddMoney::TYPE_NAPTHE, "76"},
                            {DialogAddMoney::TYPE_NAPTHE_VT, "293"},
                            {DialogAddMoney::TYPE_NAPSMS, "73"}};
} // namespace

// On a phone every tab except in-app also needs `getShow()`: with it false and `isShowInapp` true,
// the result is just {4}. Elsewhere types 4, 2 and 5 are offered unconditionally, type 1 never is,
// and type 3 depends on `isShowNapSms` alone. The result can be empty on a phone.
std::vector<int> DialogAddMoney::offeredTabs(const MainData& data) {
    const bool phone = data.flatform == ConfigFlatform::AND || data.flatform == ConfigFlatform::IOS;
    const bool show = data.getShow();
    std::vector<int> offered;
    for (const auto& tab : kAddTabs) {
        bool on = false;
        switch (tab.type) {
        case TYPE_NAPINAPP:
            on = !phone || data.isShowInapp;
            break;
        case TYPE_NAPNGANHANG:
            on = !phone || (show && data.isShowNapNganHang);
            break;
        case TYPE_NAPTHE:
            on = phone && show && data.isCardChargeOn && data.isShowNapCard;
            break;
        case TYPE_NAPTHE_VT:
            on = !phone || (show && data.isCardChargeOn && data.isShowNapCardVT);
            break;
        case TYPE_NAPSMS:
            on = phone ? show && data.isShowNapSms && data.isSmsChargeOn : data.isShowNapSms;
            break;
        default:
            break;
        }
        if (on) offered.push_back(tab.type);
    }
    return offered;
}

DialogAddMoney::DialogAddMoney() {
    // Added ahead of the first `setIndex`, so the controller is a child before a panel exists.
    addChild<ControllAddMoney>();
    back_ = PopupFrame::buildStage(*this);
    strip_ = addChild<eng::ScrollContainer>(
        eng::Layout::row().align(eng::Layout::End, eng::Layout::End).pad({0, 0, kAddTabRight, 0}),
        eng::ScrollContainer::Horizontal);
    // The width left is 1136 - 80 = 1056. Five tabs take 5 * 200 + 4 * 4 = 1016, and the right
    // padding of 15 brings that to 1031.
    strip_->resize(kWidth - kAddStripX, kStripH);
    strip_->setX(kAddStripX);
    // Five tabs and their gaps stand whole between the back button and the right edge, the longest
    // label ("NẠP NGÂN HÀNG") with room on both sides.
    auto look = DialogTabs::popup(kTabW, kAddChosenTabH);
    look.textSize = kAddTabTextSize;
    tabs_ = strip_->addChild<DialogTabs>(look, kAddTabGap);
    auto& texts = ControllLanguage::getInstall();
    const auto offered = offeredTabs(mainData);
    for (int type : offered)
        for (const auto& tab : kAddTabs)
            if (tab.type == type)
                tabs_->addTab(std::to_string(type), texts.getData(tab.label)).setName(std::to_string(type));
    // Only the player's choices from here on: the first tab chose itself while the strip was built.
    listen(*tabs_, eng::events::CHANGE, [this](const eng::Event&) {
        const std::string key = tabs_->selectedKey();
        // `setIndex(TYPE_KIMSANGXU)` clears the selection, and `std::stoi` throws on an empty
        // string.
        if (key.empty()) return;
        mainData.playSound("button_click");
        setIndex(std::stoi(key));
    });
    // The listener did not see the first tab's own selection, so its panel is made here, without
    // the click sound. With no tab offered, `type_` stays -1 and there is no panel.
    if (!offered.empty()) setIndex(offered.front());
}

DialogAddMoney::~DialogAddMoney() = default;

void DialogAddMoney::setIndex(int type) {
    // Cleared before the switch, so a type without a case leaves `content_` null while `type_`
    // still records the value asked for.
    if (content_) removeChild(content_.get());
    content_ = nullptr;
    type_ = type;
    switch (type) {
    case TYPE_KIMSANGXU:
        // It has no tab, so none stays chosen over it.
        tabs_->select("");
        content_ = eng::make<DoiVizSangXu>();
        break;
    case TYPE_NAPTHE:
        content_ = eng::make<NapTheCao>();
        break;
    case TYPE_NAPNGANHANG:
        content_ = eng::make<NapNganHangPayTrush88Bank>();
        break;
    case TYPE_NAPSMS:
        content_ = eng::make<NapSms>();
        break;
    case TYPE_NAPINAPP:
        content_ = eng::make<NapInapp>();
        break;
    case TYPE_NAPTHE_VT:
        content_ = eng::make<NapTheCaoVietTel>();
        break;
    default:
        return;
    }
    content_->setY(kStripH);
    addChild(content_);
}

} // namespace game
