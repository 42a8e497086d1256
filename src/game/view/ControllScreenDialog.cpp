/*
 * Shows dialogs on two stacked layers, each with a shadow of its own as child 0 and its dialogs
 * from child 1 up. The add methods build a dialog and hand it to open with a kind and a Rule; open
 * replaces an earlier dialog of that kind, centres the new one and records it in kinds_. The
 * dialog's close event leads to remove, which undoes this by kind. removeAll and resize walk the
 * layers' children instead of kinds_, so they depend on the shadow staying first.
 */
#include "game/view/ControllScreenDialog.h"

#include "game/controller/event/EventGame.h"
#include "game/model/MainData.h"
#include "game/view/PopupShadow.h"
#include "game/view/ScreenSize.h"
#include "game/view/Singleton.h"
#include "game/view/addmoney/DialogAddMoney.h"
#include "game/view/addmoney/DialogPurchaseMoneyStep2.h"
#include "game/view/doithuong/DialogDoiThuong.h"
#include "game/view/doithuong/DoiThuongXacThucMuaVatPham.h"
#include "game/view/eventingame/DialogEventInGame.h"
#include "game/view/eventingame/EventInGameTop.h"
#include "game/view/eventingame/EventInGameTranh.h"
#include "game/view/giaodichkim/AgencyDeal.h"
#include "game/view/giaodichkim/DangKyDaiLy.h"
#include "game/view/giaodichkim/DialogGiaoDichViz.h"
#include "game/view/giaodichkim/GiaoDichViz.h"
#include "game/view/lobby/LobbyCreateTable.h"
#include "game/view/lobby/LobbyVaoBan.h"
#include "game/view/login/DialogLogin.h"
#include "game/view/login/DialogRegister.h"
#include "game/view/login/ResetMatKhau.h"
#include "game/view/mail/DialogMail.h"
#include "game/view/minigame/dudoanketqua/ScreenDuDoanZ23.h"
#include "game/view/minigame/vevidokavo/VevIdoKavoSoiCau.h"
#include "game/view/minigame/vevidokavo/VevIdoKavoTop.h"
#include "game/view/minigame/vevidonew/VevIdoNewChart.h"
#include "game/view/screendialognew/cuahang/ScreenDialogCuaHang.h"
#include "game/view/screendialognew/thongtincanhan/ScreenDialogThongTinCaNhan.h"
#include "game/view/slotgame/ridarovorivevod/RiDaRovorIvevOdMiniGame.h"
#include "game/view/slotgame/slottop/SlotTambaHelp.h"
#include "game/view/slotgame/slottop/SlotTopPlayer.h"
#include "game/view/slotgame/zuravomini/MiniGameZurAvoChart.h"
#include "game/view/thongtincanhan/AccountTabs.h"
#include "game/view/thongtincanhan/DialogDoiTichLuy.h"
#include "game/view/thongtincanhan/DialogThongTinCaNhan.h"
#include "game/view/web/AddWebView.h"
#include "game/view/web/ScreenDialogHuongDan.h"

#include <string>

namespace game {

// layer2_ is added after layer1_, so its shadow and dialogs cover everything on the first layer.
// Each shadow goes in before any dialog, which gives it index 0 and puts it beneath all dialogs of
// its layer.
ControllScreenDialog::ControllScreenDialog()
    : layer1_(addChild<eng::Node>()), layer2_(addChild<eng::Node>()), shadow1_(makePopupShadow()),
      shadow2_(makePopupShadow()) {
    layer1_->addChild(shadow1_);
    layer2_->addChild(shadow2_);
}

ControllScreenDialog::~ControllScreenDialog() = default;

ControllScreenDialog& ControllScreenDialog::getInstall() { return layerInstance<ControllScreenDialog>(); }

// The shadows are fitted here to the stage as it is now and start hidden; open shows one when a
// dialog needs it. The resize subscription lasts until _removeFromStage.
void ControllScreenDialog::_addToStage() {
    fitPopupShadow(*shadow1_);
    fitPopupShadow(*shadow2_);
    shadow1_->setVisible(false);
    shadow2_->setVisible(false);
    listen(EventGame::getInstall(), EventGame::RESIZE, &ControllScreenDialog::resize);
}

void ControllScreenDialog::_removeFromStage() {
    unlisten(EventGame::getInstall(), EventGame::RESIZE, &ControllScreenDialog::resize);
}

// Shows a finished dialog under its kind. The dialog is already built when an older one of that
// kind is removed, so opening the same kind twice leaves one dialog, the newer.
void ControllScreenDialog::open(std::string_view kind, eng::Ref<BaseScreen> dialog, Rule rule) {
    // Zero means that the dialog has no shadow. Both remove calls for it then leave the shadows
    // alone, which may belong to another dialog on the same layer.
    const int shadowLayer = rule.shadow ? rule.layer : 0;
    // Has to come before the shadow is shown, as remove hides the shadow of that layer even when
    // the kind was not open.
    remove(kind, shadowLayer);
    if (rule.shadow) (rule.layer == 2 ? shadow2_ : shadow1_)->setVisible(true);
    place(*dialog, rule.scaled);
    const std::string key(kind);
    // The handler captures the kind and the shadow number and not the dialog, so the dialog is not
    // kept alive by its own listener.
    listen(*dialog, rule.closeEvent, [this, key, shadowLayer](const eng::Event&) { remove(key, shadowLayer); });
    layer(rule.layer).addChild(dialog);
    // The entry owns the dialog, the Rule that remove needs to find its layer, and the result of
    // holdEverything, which is kept as long as the entry is and goes with it.
    kinds_[key] = Shown{std::move(dialog), rule, GameAssets::getInstall().holdEverything()};
}

// Works in two independent halves: the shadow is hidden by number, then the dialog is taken out by
// kind if there is one. Calling it for a kind that is not open is therefore allowed and still
// hides the shadow.
void ControllScreenDialog::remove(std::string_view kind, int shadowLayer) {
    // The shadow goes even when other dialogs stay on its layer.
    if (shadowLayer) (shadowLayer == 2 ? shadow2_ : shadow1_)->setVisible(false);
    auto it = kinds_.find(kind);
    if (it == kinds_.end()) return;
    // Moved out and erased before the dialog leaves the tree, so shown() already gives null for
    // the kind while removeChild runs. The local copy keeps the dialog and its asset hold alive
    // until the end of the function.
    Shown shown = std::move(it->second);
    kinds_.erase(it);
    layer(shown.rule.layer).removeChild(shown.dialog.get());
}

// Removes child 1 again and again until only the shadow is left: a layer with three dialogs goes
// from four children to one. It takes any child out, recorded in kinds_ or not, and drops the
// records afterwards, which releases the dialogs.
void ControllScreenDialog::removeAll() {
    shadow1_->setVisible(false);
    shadow2_->setVisible(false);
    for (eng::Node* layerNode : {layer1_.get(), layer2_.get()})
        while (layerNode->numChildren() > 1) layerNode->removeChildAt(1);
    kinds_.clear();
}

// Null when the kind is not open. The pointer does not own the dialog and ends with its entry.
BaseScreen* ControllScreenDialog::shown(std::string_view kind) const {
    auto it = kinds_.find(kind);
    return it == kinds_.end() ? nullptr : it->second.dialog.get();
}

// Any number other than 2 means the first layer, the same reading that open and remove use.
bool ControllScreenDialog::shadowShown(int number) const { return (number == 2 ? shadow2_ : shadow1_)->visible(); }

// Fits both shadows to the new stage and centres the open dialogs again. The walk starts at 1 to
// pass over the shadow, and the cast skips children that are not a BaseScreen.
void ControllScreenDialog::resize() {
    fitPopupShadow(*shadow1_);
    fitPopupShadow(*shadow2_);
    for (eng::Node* layerNode : {layer1_.get(), layer2_.get()})
        for (int i = 1; i < layerNode->numChildren(); ++i)
            if (auto* dialog = dynamic_cast<BaseScreen*>(layerNode->childAt(i))) place(*dialog, true);
}

// Centres a dialog by its top-left corner. The scale is set first because the width and height
// read below have to be the scaled ones. On a stage of 1136 by 640, a dialog that measures 800 by
// 500 goes to (168, 70); one 1200 wide gets x -32 and runs over both sides equally.
void ControllScreenDialog::place(BaseScreen& dialog, bool scaled) const {
    dialog.setScale(scaled ? float(mainData.scaleMin) : 1.f);
    const auto& size = ScreenSize::getInstall();
    dialog.setPosition((size.width - dialog.width()) / 2, (size.height - dialog.height()) / 2);
}

// The kind given to open is the key for shown and remove, so each add method needs one of its own;
// two sharing a kind would close each other's dialog. An empty Rule takes the defaults.
void ControllScreenDialog::addLogin() { open("login", eng::make<DialogLogin>(), {}); }
void ControllScreenDialog::addRegister() { open("register", eng::make<DialogRegister>(), {}); }
void ControllScreenDialog::addScreenHuongDan() { open("huong_dan", eng::make<ScreenDialogHuongDan>(), {}); }
void ControllScreenDialog::addScreenCuaHang() { open("cua_hang", eng::make<ScreenDialogCuaHang>(), {}); }
void ControllScreenDialog::addScreenThongTinCaNhan() {
    open("thong_tin_ca_nhan", eng::make<ScreenDialogThongTinCaNhan>(), {});
}
void ControllScreenDialog::addInfoUser() { open("info_user", eng::make<DialogThongTinCaNhan>(), {}); }
void ControllScreenDialog::addChangeViz() { open("mua_ban", eng::make<DialogGiaoDichViz>(), {}); }
void ControllScreenDialog::addDoiThuong() { open("doi_thuong", eng::make<DialogDoiThuong>(), {}); }
// The kind does not include the type code, so opening the list for another type replaces the one
// shown.
void ControllScreenDialog::addSlotTop(int typeCode) { open("slot_top", eng::make<SlotTopPlayer>(typeCode), {}); }
void ControllScreenDialog::addSlotTambaHelp(const std::string& pictureName) {
    open("slot_help", eng::make<SlotTambaHelp>(pictureName), {});
}
void ControllScreenDialog::addCreateTableLobby() { open("create_table", eng::make<LobbyCreateTable>(), {}); }
void ControllScreenDialog::addVaoBan() { open("vao_ban", eng::make<LobbyVaoBan>(), {}); }
void ControllScreenDialog::addDialogMail() { open("hom_thu", eng::make<DialogMail>(), {}); }
// Opens without a shadow and at scale 1, and so leaves a shadow that another dialog uses untouched
// when it closes.
void ControllScreenDialog::addView(const std::string& url) {
    open("web_view", eng::make<AddWebView>(url), {.shadow = false, .scaled = false});
    // open has just centred the view, so it is moved to the stage's corner afterwards.
    if (auto* viewer = shown("web_view")) viewer->setPosition(0, 0);
}
void ControllScreenDialog::addEventInGame() { open("su_kien", eng::make<DialogEventInGame>(), {}); }
// This dialog and the one below name their own close event in the Rule; open listens for that
// event only, so the wrong constant would leave them without a way to close.
void ControllScreenDialog::addSoiCau(const eng::Json& history) {
    open("soi_cau", eng::make<VevIdoKavoSoiCau>(history), {.closeEvent = VevIdoKavoSoiCau::CLOSE});
}
void ControllScreenDialog::addTopVevIdoKavo() {
    open("top_vevido", eng::make<VevIdoKavoTop>(), {.closeEvent = VevIdoKavoTop::CLOSE});
}
void ControllScreenDialog::addDuDoan() { open("du_doan", eng::make<ScreenDuDoanZ23>(), {}); }
void ControllScreenDialog::addMiniGameZUVUZ() { open("mini_game_zuvuz", eng::make<RiDaRovorIvevOdMiniGame>(), {}); }
void ControllScreenDialog::addChartZurAvo(const eng::Json& history, const std::string& round) {
    open("chart_zuravo", eng::make<MiniGameZurAvoChart>(history, round), {});
}
// Builds the chart before deciding whether to show it. When it asked to close during construction,
// remove does what the close event would have done: it hides the first layer's shadow and takes
// away an older chart, and the new one is dropped without being added.
void ControllScreenDialog::addChartVevIdo(const eng::Json& history, const std::string& round) {
    auto chart = eng::make<VevIdoNewChart>(history, round);
    // Its close, raised while it was built, came before anyone could hear it.
    if (chart->closeAsked()) return remove("chart_vevido", 1);
    open("chart_vevido", std::move(chart), {});
}
void ControllScreenDialog::addDoiTichLuy() { open("doi_tich_luy", eng::make<DialogDoiTichLuy>(), {}); }
// The first of the dialogs for the second layer. They can open over a dialog of the first layer
// without replacing it, and closing them hides only the second shadow.
void ControllScreenDialog::addDieuKienXacThuc() {
    open("dieu_kien_xac_thuc", eng::make<DieuKienXacThuc>(), {.layer = 2});
}
void ControllScreenDialog::addXacNhanCKNganHang(const Agency& agency) {
    open("xac_nhan_ck_ngan_hang", eng::make<XacNhanCKNganHang>(agency), {.layer = 2});
}
void ControllScreenDialog::addXacThucCKViz(const Agency& agency) {
    open("xac_thuc_ck_viz", eng::make<XacThucCKViz>(agency), {.layer = 2});
}
void ControllScreenDialog::addXacNhanOTP() { open("xac_nhan_otp", eng::make<XacNhanOTP>(), {.layer = 2}); }
void ControllScreenDialog::addEventTop(const DataEvent& event) {
    open("event_top", eng::make<EventInGameTop>(event), {.layer = 2});
}
void ControllScreenDialog::addEventGhepTranh() { open("dialog_tranh", eng::make<EventInGameTranh>(), {.layer = 2}); }
// Unscaled like the web view, but with a shadow and centred at its own size.
void ControllScreenDialog::addResetPassWord() {
    open("reset_password", eng::make<ResetMatKhau>(), {.layer = 2, .scaled = false});
}
void ControllScreenDialog::addXacThucKH(const eng::Json& item) {
    open("xac_thuc_kh", eng::make<DoiThuongXacThucMuaVatPham>(item), {.layer = 2});
}
void ControllScreenDialog::addDTTNH() { open("dttnh", eng::make<DoiThongTinNganHang>(), {.layer = 2}); }
void ControllScreenDialog::addGiaoDichViz() { open("giao_dich_viz", eng::make<GiaoDichViz>(), {.layer = 2}); }
void ControllScreenDialog::addDangKyDaiLy() { open("dang_ky_dai_ly", eng::make<DangKyDaiLy>(), {.layer = 2}); }
void ControllScreenDialog::addMoneyStep2(const std::string& captchaPng, const std::string& transactionId) {
    open("money_step2", eng::make<DialogPurchaseMoneyStep2>(captchaPng, transactionId), {.layer = 2});
}
void ControllScreenDialog::addDialogAddMoney() { open("add_money", eng::make<DialogAddMoney>(), {}); }

namespace {

// One opener for each kind, with empty or sample arguments where the add method takes some. The
// strings repeat those passed to open and have to stay equal to them, or shown() would not find
// what an opener opened. The openers are lambdas without captures, so they can be part of a
// constexpr table. An opener need not leave a dialog behind: addChartVevIdo shows none when its
// chart asks to close.
constexpr ControllScreenDialog::Kind kKinds[] = {
    {"login", [](ControllScreenDialog& d) { d.addLogin(); }},
    {"register", [](ControllScreenDialog& d) { d.addRegister(); }},
    {"huong_dan", [](ControllScreenDialog& d) { d.addScreenHuongDan(); }},
    {"cua_hang", [](ControllScreenDialog& d) { d.addScreenCuaHang(); }},
    {"thong_tin_ca_nhan", [](ControllScreenDialog& d) { d.addScreenThongTinCaNhan(); }},
    {"info_user", [](ControllScreenDialog& d) { d.addInfoUser(); }},
    {"mua_ban", [](ControllScreenDialog& d) { d.addChangeViz(); }},
    {"doi_thuong", [](ControllScreenDialog& d) { d.addDoiThuong(); }},
    {"slot_top", [](ControllScreenDialog& d) { d.addSlotTop(0); }},
    {"slot_help", [](ControllScreenDialog& d) { d.addSlotTambaHelp({}); }},
    {"create_table", [](ControllScreenDialog& d) { d.addCreateTableLobby(); }},
    {"vao_ban", [](ControllScreenDialog& d) { d.addVaoBan(); }},
    {"hom_thu", [](ControllScreenDialog& d) { d.addDialogMail(); }},
    {"web_view", [](ControllScreenDialog& d) { d.addView({}); }},
    {"su_kien", [](ControllScreenDialog& d) { d.addEventInGame(); }},
    {"soi_cau", [](ControllScreenDialog& d) { d.addSoiCau({}); }},
    {"top_vevido", [](ControllScreenDialog& d) { d.addTopVevIdoKavo(); }},
    {"du_doan", [](ControllScreenDialog& d) { d.addDuDoan(); }},
    {"mini_game_zuvuz", [](ControllScreenDialog& d) { d.addMiniGameZUVUZ(); }},
    {"chart_zuravo", [](ControllScreenDialog& d) { d.addChartZurAvo({}, {}); }},
    {"chart_vevido", [](ControllScreenDialog& d) { d.addChartVevIdo(eng::Json::array({"tai|[1 2 3]"}), {}); }},
    {"doi_tich_luy", [](ControllScreenDialog& d) { d.addDoiTichLuy(); }},
    {"dieu_kien_xac_thuc", [](ControllScreenDialog& d) { d.addDieuKienXacThuc(); }},
    {"xac_nhan_ck_ngan_hang", [](ControllScreenDialog& d) { d.addXacNhanCKNganHang({}); }},
    {"xac_thuc_ck_viz", [](ControllScreenDialog& d) { d.addXacThucCKViz({}); }},
    {"xac_nhan_otp", [](ControllScreenDialog& d) { d.addXacNhanOTP(); }},
    {"event_top", [](ControllScreenDialog& d) { d.addEventTop({}); }},
    {"dialog_tranh", [](ControllScreenDialog& d) { d.addEventGhepTranh(); }},
    {"reset_password", [](ControllScreenDialog& d) { d.addResetPassWord(); }},
    {"xac_thuc_kh", [](ControllScreenDialog& d) { d.addXacThucKH({}); }},
    {"dttnh", [](ControllScreenDialog& d) { d.addDTTNH(); }},
    {"giao_dich_viz", [](ControllScreenDialog& d) { d.addGiaoDichViz(); }},
    {"dang_ky_dai_ly", [](ControllScreenDialog& d) { d.addDangKyDaiLy(); }},
    {"money_step2", [](ControllScreenDialog& d) { d.addMoneyStep2({}, {}); }},
    {"add_money", [](ControllScreenDialog& d) { d.addDialogAddMoney(); }},
};

} // namespace

// The span refers to a constant table with static storage, so callers may keep it.
std::span<const ControllScreenDialog::Kind> ControllScreenDialog::kinds() { return kKinds; }

} // namespace game
