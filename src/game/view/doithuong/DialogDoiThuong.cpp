#include "game/view/doithuong/DialogDoiThuong.h"

#include "engine/display/Image.h"
#include "engine/display/NineSlice.h"
#include "engine/ui/Button.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/game/doithuong/ControllDoiThuong.h"
#include "game/model/MainData.h"
#include "game/view/dialog/DialogTabs.h"
#include "game/view/doithuong/DoiThuongNganHang.h"
#include "game/view/doithuong/DoiThuongTheCao.h"
#include "game/view/doithuong/DoiThuongVatPham.h"
#include "game/view/widget/Widgets.h"

#include <string>

namespace game {

namespace {
constexpr float kPrizeTabW = 210, kPrizeTabGap = 4, kTabRight = 15, kChosenTabH = 70;
}

DialogDoiThuong::DialogDoiThuong() {
    addChild<ControllDoiThuong>();
    addChild<eng::Button>()->resize(kWidth, kHeight); // taps go no further down
    if (auto room = getTextureByName("BGHome")) addChild<eng::Image>(room)->setTouchable(false);
    addChild<eng::NineSlice>(getTexture("CaNhanBgTab"), eng::Rect{20, 20, 20, 20}, kWidth, kStripH);
    tabs_ = addChild<DialogTabs>(DialogTabs::popup(kPrizeTabW, kChosenTabH), kPrizeTabGap);
    tabs_->addTab(std::to_string(TYPE_THECAO), ControllLanguage::getInstall().getData("94"));
    tabs_->addTab(std::to_string(TYPE_VATPHAM), "VẬT PHẨM");
    tabs_->setPosition(kWidth - kTabRight - (2 * kPrizeTabW + kPrizeTabGap), kStripH - kChosenTabH);
    listen(*tabs_, eng::events::CHANGE, [this](const eng::Event&) {
        mainData.playSound("button_click");
        setIndex(std::stoi("0" + tabs_->selectedKey()));
    });
    back_ = Widgets::picture("CaNhanBtnBack");
    back_->setPosition(8, 4);
    back_->onTriggered([this] {
        mainData.playSound("button_click");
        dispatch(CLOSE);
    });
    addChild(back_);
    setIndex(TYPE_THECAO);
}

void DialogDoiThuong::setIndex(int type) {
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
