/*
 * Shows one content panel at a time under a strip of two tabs. A tab's key is its type number as
 * text; the CHANGE listener turns the selected key back into a number for setIndex, which swaps
 * the panel. The constructor calls setIndex itself to build the first one.
 */
#include "game/view/doithuong/DialogDoiThuong.h"

#include "engine/ui/Button.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/game/doithuong/ControllDoiThuong.h"
#include "game/model/MainData.h"
#include "game/view/dialog/DialogTabs.h"
#include "game/view/dialog/PopupFrame.h"
#include "game/view/doithuong/DoiThuongNganHang.h"
#include "game/view/doithuong/DoiThuongTheCao.h"
#include "game/view/doithuong/DoiThuongVatPham.h"

#include <string>

namespace game {

namespace {
constexpr float kPrizeTabW = 210, kPrizeTabGap = 4, kTabRight = 15, kChosenTabH = 70;
}

DialogDoiThuong::DialogDoiThuong() {
    addChild<ControllDoiThuong>();
    back_ = PopupFrame::buildStage(*this);
    tabs_ = addChild<DialogTabs>(DialogTabs::popup(kPrizeTabW, kChosenTabH), kPrizeTabGap);
    tabs_->addTab(std::to_string(TYPE_THECAO), ControllLanguage::getInstall().getData("94"));
    tabs_->addTab(std::to_string(TYPE_VATPHAM), "VẬT PHẨM");
    // x is 1136 - 15 - (2 × 210 + 4) = 697 and y is 72 - 70 = 2, so a chosen tab ends on the
    // strip's lower edge.
    tabs_->setPosition(kWidth - kTabRight - (2 * kPrizeTabW + kPrizeTabGap), kStripH - kChosenTabH);
    listen(*tabs_, eng::events::CHANGE, [this](const eng::Event&) {
        mainData.playSound("button_click");
        // The leading "0" keeps std::stoi from throwing on an empty key: "" reads as 0, and "2" as
        // "02", still 2.
        setIndex(std::stoi("0" + tabs_->selectedKey()));
    });
    setIndex(TYPE_THECAO);
}

void DialogDoiThuong::setIndex(int type) {
    // Must come before content_ is replaced, or the old panel would stay in the tree beside the
    // new one.
    if (content_) removeChild(content_.get());
    content_ = nullptr;
    type_ = type;
    if (type == TYPE_THECAO) content_ = eng::make<DoiThuongTheCao>();
    if (type == TYPE_VATPHAM) content_ = eng::make<DoiThuongVatPham>();
    if (type == TYPE_NGANHANG) {
        content_ = eng::make<DoiThuongNganHang>();
        content_->setX((kWidth - DoiThuongNganHang::kWidth) / 2);
    }
    if (!content_) return;
    content_->setY(kStripH);
    addChild(content_);
}

} // namespace game
