/*
 * Lets the player switch between agent lists, the transfer history and two forms through a strip
 * of tabs. Each tab's key is its type number as text, and a change of tab runs through the
 * listener into setIndex, which either swaps the panel in the content area or opens a separate
 * popup. Entering the stage creates the controller before the first tab is chosen, because the
 * panels ask for their data as soon as they are shown.
 */
#include "game/view/giaodichkim/DialogGiaoDichViz.h"

#include "engine/ui/Button.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/game/giaodichkim/ControllGiaoDichViz.h"
#include "game/model/MainData.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/dialog/DialogTabs.h"
#include "game/view/dialog/PopupFrame.h"
#include "game/view/giaodichkim/DanhSachAgency.h"
#include "game/view/giaodichkim/HistoryGiaoDichViz.h"

#include <string>

namespace game {

namespace {
constexpr float kTradingTabW = 210, kTradingTabH = 62, kTradingTabGap = 6, kTradingTabY = 92;
}

DialogGiaoDichViz::DialogGiaoDichViz() {
    auto& language = ControllLanguage::getInstall();
    addChild<eng::Button>()->resize(kWidth, kHeight); // taps go no further down
    PopupFrame::build(*this, kWidth, kHeight, language.getMarkup("306"));
    tabs_ = addChild<DialogTabs>(DialogTabs::popup(kTradingTabW, kTradingTabH), kTradingTabGap);
    auto& data = mainData;
    if (data.isShowGiaoCK) {
        if (data.player().bank_account__name.empty())
            tabs_->addTab(std::to_string(TYPE_DANGKY), language.getData("287"));
        else
            tabs_->addTab(std::to_string(TYPE_CHUYENKIM), language.getData("111"));
    }
    if (data.isShowGiaoDSB) tabs_->addTab(std::to_string(TYPE_DANHSACHBAN), language.getData("288"));
    if (data.isShowGiaoDSM) tabs_->addTab(std::to_string(TYPE_DANHSACHMUA), language.getData("289"));
    tabs_->addTab(std::to_string(TYPE_LICHSU), language.getData("286"));
    // There is one gap fewer than there are tabs: four tabs give 4 × 216 − 6 = 858 and start at x
    // 81, two give 426 and start at 297.
    const float stripW = float(tabs_->numTabs()) * (kTradingTabW + kTradingTabGap) - kTradingTabGap;
    tabs_->setPosition((kWidth - stripW) / 2, kTradingTabY);
    PopupFrame::contentPanel(*this, kContentX, kContentY, kContentW, kContentH, false);
    area_ = addChild<eng::Node>();
    area_->setPosition(kContentX, kContentY);
    // Nothing is chosen until the dialog shows; a change to no tab is the form tabs' own doing.
    listen(*tabs_, eng::events::CHANGE, [this](const eng::Event&) {
        const std::string key = tabs_->selectedKey();
        // Besides keeping the cleared choice from acting, this guards the conversion below, as
        // std::stoi throws on an empty string. Every key added above is a plain number, so the
        // others convert.
        if (key.empty()) return;
        mainData.playSound("button_click");
        setIndex(std::stoi(key));
    });
}

void DialogGiaoDichViz::_addToStage() {
    // First, so that it hears what the first panel asks for.
    if (!controller_) controller_ = addChild<ControllGiaoDichViz>();
    tabs_->select("");
    if (tabs_->tab(std::to_string(TYPE_DANHSACHBAN)))
        tabs_->select(std::to_string(TYPE_DANHSACHBAN));
    else if (tabs_->tab(std::to_string(TYPE_DANHSACHMUA)))
        tabs_->select(std::to_string(TYPE_DANHSACHMUA));
}

// Takes the old panel out before the reference to it is overwritten, so at most one panel sits in
// the area. Null just empties it.
void DialogGiaoDichViz::showPanel(eng::Ref<BaseScreen> panel) {
    if (content_) area_->removeChild(content_.get());
    content_ = std::move(panel);
    if (content_) area_->addChild(content_);
}

void DialogGiaoDichViz::setIndex(int type) {
    auto& popups = ControllScreenDialog::getInstall();
    switch (type) {
    case TYPE_CHUYENKIM:
    case TYPE_DANGKY:
        showPanel(nullptr);
        // Clearing the choice comes back through the change listener with an empty key, which
        // returns there, so this does not loop. With no tab chosen, the same form tab can be
        // picked again later.
        tabs_->select("");
        return type == TYPE_DANGKY ? popups.addDangKyDaiLy() : popups.addGiaoDichViz();
    case TYPE_DANHSACHBAN:
        return showPanel(eng::make<DanhSachBan>());
    case TYPE_DANHSACHMUA:
        return showPanel(eng::make<DanhSachMua>());
    case TYPE_LICHSU:
        return showPanel(eng::make<HistoryGiaoDichViz>());
    default:
        return;
    }
}

} // namespace game
