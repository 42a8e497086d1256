#include "game/view/thongtincanhan/AccountTabs.h"

#include "engine/display/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/logic/BankAccount.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/AccountRequests.h"
#include "game/controller/server/sendDataServer/CashierRequests.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/model/MainData.h"
#include "game/model/UserData.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/dialog/BankPicker.h"
#include "game/view/dialog/CaptchaField.h"
#include "game/view/dialog/PopupFrame.h"
#include "game/view/giaodichkim/AgencyForm.h"
#include "game/view/thongtincanhan/DialogThongTinCaNhan.h"
#include "game/view/widget/Avatar.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
constexpr float kTabW = DialogThongTinCaNhan::kPanelW, kTabH = DialogThongTinCaNhan::kPanelH;
constexpr float kInputW = 354, kInputH = 52, kButtonW = 195, kButtonH = 65;
constexpr std::uint32_t kLight = 0xFFF3D6;

eng::Markup gold(std::string_view caption) {
    return eng::Markup("<font color='#DFAD2D'>") + eng::Markup::escape(caption) + eng::Markup("</font>");
}
eng::Ref<eng::Label> line(eng::Node& parent, float x, float y, float width = 440) {
    auto label = Widgets::label(24, kLight, eng::Align::Left, width, 40);
    label->setPosition(x, y);
    parent.addChild(label);
    return label;
}
eng::Ref<eng::TextInput> field(eng::Node& parent, float y, std::string_view prompt) {
    auto input = PopupFrame::input(kInputW, "", prompt, "PopupTextList");
    input->setPosition((kTabW - kInputW) / 2, y);
    parent.addChild(input);
    return input;
}
eng::Ref<eng::Button> button(eng::Node& parent, std::string_view skin, std::string_view text, float x, float y) {
    auto b = Widgets::skinned(skin, kButtonW, kButtonH, text);
    b->setPosition(x, y);
    parent.addChild(b);
    return b;
}
std::string text(std::string_view id) { return ControllLanguage::getInstall().getData(id); }
void notice(std::string_view id) {
    ControllDialog::getInstall().addDialogThongBao(ControllLanguage::getInstall().getMarkup(id));
}
} // namespace

// ------------------------------------------------------------------------------------------- profile

HoSoCaNhan::HoSoCaNhan() {
    avatarButton_ = addChild<eng::Button>(ThemeGame::createSkin(getTexture("CaNhanBgChon")));
    avatarButton_->resize(185, 185);
    avatarButton_->setPosition(40, 40);
    avatar_ = avatarButton_->addChild<Avatar>();
    avatar_->setScale(165 / Avatar::kSize);
    avatar_->setPosition(10, 10);
    avatarButton_->onTriggered([this] {
        mainData.playSound("button_click");
        ControllDialog::getInstall().addChangeAvatar();
    });
    constexpr float x = 260, step = 50;
    float y = 40;
    name_ = line(*this, x, y);
    money_ = line(*this, x, y += step);
    id_ = line(*this, x, y += step);
    phone_ = line(*this, x, y += step);
    const Player& player = mainData.player();
    if (!player.bank_name.empty()) {
        edit_ = addChild<eng::Button>();
        // The heading in line with the others, its pen at its right.
        auto heading = eng::make<eng::Node>();
        auto caption = Widgets::label(24, kLight, eng::Align::Left, 0, 40);
        caption->setMarkup(gold(text("343")));
        heading->addChild(caption);
        auto pen = heading->addChild<eng::Image>(getTexture("PopupBtnEditAcc"));
        pen->setPosition(caption->bounds().width + 10, (40 - pen->bounds().height) / 2);
        edit_->setLabel(heading);
        edit_->setPosition(x, y += step);
        edit_->onTriggered([] { ControllScreenDialog::getInstall().addDTTNH(); });
        bank_ = line(*this, x, y += step);
        bank_->setMarkup(gold(text("146") + ": ") + eng::Markup::escape(player.bank_name));
        account_ = line(*this, x, y += step);
        account_->setMarkup(gold(text("137") + ": ") +
                            eng::Markup::escape(BankAccount::mask(player.bank_account_number)));
    }
    logout_ = Widgets::skinned("HomeBtn2", 185, 65, text("260"));
    logout_->setPosition(40, kTabH - 65 - 30);
    logout_->onTriggered([this] {
        mainData.playSound("button_click");
        ControllDialog::getInstall().addDialogConfirm(text("4"),
                                                      [] {
                                                          // Cleared first, so that the close the server answers with is
                                                          // no lost connection.
                                                          MainData::getInstall().ktLogin = false;
                                                          ClientToServer::getInstall().senData(SendLogout::begin());
                                                      },
                                                      {});
    });
    addChild(logout_);
    showPlayer();
}

void HoSoCaNhan::showPlayer() {
    const Player& player = mainData.player();
    name_->setMarkup(gold(text("255") + ": ") + eng::Markup::escape(player.username));
    money_->setMarkup(gold("VIZ: ") + eng::Markup::escape(PlayingLogic::format(player.money)));
    id_->setMarkup(gold("ID: ") + eng::Markup::escape(std::to_string(player.player_id)));
    phone_->setMarkup(gold("Phone: ") + eng::Markup::escape(player.is_verify ? player.phone_number : text("258")));
    avatar_->setAvatar(player.avatar_url);
}

void HoSoCaNhan::_addToStage() {
    EventGame::getInstall().addListener(onStage_, EventGame::CHANGE_INFO_PLAYER,
                                        [this](const eng::Event&) { showPlayer(); });
}

void HoSoCaNhan::_removeFromStage() { onStage_.cancelOwned(); }

DoiThongTinNganHang::DoiThongTinNganHang() {
    PopupFrame::build(*this, kWidth, kHeight, eng::Markup("Cập nhật thông tin"), false);
    const Player& player = mainData.player();
    constexpr float x = 72, w = 420, step = 72;
    float y = 100;
    holder_ = AgencyForm::input(*this, x, y, w, "Tên chủ tài khoản");
    holder_->setText(player.bank_account__name);
    number_ = AgencyForm::input(*this, x, y += step, w, "Số tài khoản mới");
    number_->setText(player.bank_account_number);
    address_ = AgencyForm::input(*this, x, y += step, w, "Địa chỉ mới");
    address_->setText(player.bank_address);
    const float bankY = y += step;
    captcha_ = AgencyForm::captcha(*this, x, y += step + 4, "89", w - CaptchaField::kPictureW - CaptchaField::kGap);
    confirm_ = AgencyForm::confirm(*this, *captcha_, kWidth / 2, y + 100, [this] { _clickXacNhan(); });
    // Above the rest, so that its list opens over the fields below.
    bank_ = addChild<BankPicker>(w, "Tên ngân hàng");
    bank_->setPosition(x, bankY);
}

void DoiThongTinNganHang::_addToStage() {
    bank_->fillFromBanks();
    const auto& items = bank_->items();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == mainData.player().bank_name) bank_->setSelectedIndex(int(i));
}

void DoiThongTinNganHang::_clickXacNhan() {
    auto toast = [](std::string_view message) {
        ControllDialog::getInstall().addMessErr(eng::Markup::escape(message));
        return false;
    };
    if (holder_->text().empty()) return void(toast("Tên chủ tài khoản không được bỏ trống."));
    if (number_->text().empty()) return void(toast("Số tài khoản không được bỏ trống."));
    if (address_->text().empty()) return void(toast("Địa chỉ không được bỏ trống."));
    if (bank_->selectedItem().empty()) return void(toast("Bạn chưa chọn tên ngân hàng."));
    if (!captcha_->checkAnswer()) return;
    ClientToServer::getInstall().senData(SendEditAgency::begin(bank_->selectedItem(), number_->text(), holder_->text(),
                                                               address_->text(), captcha_->captchaId(),
                                                               captcha_->answer()));
}

// ------------------------------------------------------------------------------------------ password

DoiMatKhau::DoiMatKhau() {
    constexpr float top = 80, step = 52 + 20;
    old_ = field(*this, top, text("51"));
    new_ = field(*this, top + step, text("290"));
    again_ = field(*this, top + 2 * step, text("291"));
    for (auto* input : {old_.get(), new_.get(), again_.get()}) input->setPassword(true);
    confirm_ = button(*this, "HomeBtn1", text("248"), (kTabW - kButtonW) / 2, top + 3 * step + 10);
    confirm_->onTriggered([this] { _clickXacNhan(); });
    listen(*old_, eng::events::ENTER, [this](const eng::Event&) { new_->focus(); });
    listen(*new_, eng::events::ENTER, [this](const eng::Event&) { again_->focus(); });
    listen(*again_, eng::events::ENTER, [this](const eng::Event&) {
        for (auto* input : {old_.get(), new_.get(), again_.get()}) input->blur();
        eng::Context::current().clock().after(onStage_, 1000, [this] { _clickXacNhan(); });
    });
}

void DoiMatKhau::_clickXacNhan() {
    const std::string oldPassword = old_->text(), newPassword = new_->text(), again = again_->text();
    if (oldPassword.empty()) return notice("21");
    if (newPassword.empty()) return notice("22");
    if (again.empty()) return notice("23");
    if (oldPassword == newPassword) return notice("24");
    if (newPassword != again) return notice("25");
    sent_ = newPassword;
    EventGame::getInstall().PushEvent("change_password", {{"password", newPassword}, {"old_password", oldPassword}});
}

void DoiMatKhau::_addToStage() {
    EventGame::getInstall().addListener(onStage_, EventGame::CHANGE_DATA_SCREEN, [this](const eng::Event& e) {
        if (e.view()["type"].str() != "8" || sent_.empty()) return;
        UserData::save(UserData::PASS_WORK, sent_);
        sent_.clear();
        for (auto* input : {old_.get(), new_.get(), again_.get()}) input->setText("");
    });
}

void DoiMatKhau::_removeFromStage() { onStage_.cancelOwned(); }

// ------------------------------------------------------------------------------------- phone number

XacThucSoDT::XacThucSoDT() {
    title_ = Widgets::label(24, kLight, eng::Align::Center, kTabW, 40, true);
    title_->setY(40);
    addChild(title_);
    phone_ = field(*this, 110, text("274"));
    phone_->setRestrict("0-9+");
    warning_ = eng::make<eng::Label>(ThemeGame::changeStyleText(0x49ECFF, 24, "Arial", eng::Align::Left), 650, 0);
    warning_->field().setWordWrap(true);
    warning_->setPosition((kTabW - 650) / 2, 190);
    addChild(warning_);
    const float left = (kTabW - 2 * kButtonW - 20) / 2;
    otp_ = button(*this, "HomeBtn2", text("351"), left, 320);
    otp_->onTriggered([] { ControllScreenDialog::getInstall().addXacNhanOTP(); });
    confirm_ = button(*this, "HomeBtn1", text("82"), left + kButtonW + 20, 320);
    confirm_->onTriggered([this] {
        mainData.playSound("button_click");
        EventGame::getInstall().PushEvent(mainData.player().is_verify ? "ChangePhone" : "RegisterPhone",
                                          {{"mobile", phone_->text()}});
    });
    showState();
}

void XacThucSoDT::showState() {
    const Player& player = mainData.player();
    title_->setMarkup(eng::Markup("<font size='24'>") +
                      ControllLanguage::getInstall().getMarkup(player.is_verify ? "275" : "276") +
                      eng::Markup("</font>"));
    warning_->setText(player.is_verify ? text("271") + " : " + player.phone_number : text("272"));
}

void XacThucSoDT::_addToStage() {
    showState();
    EventGame::getInstall().addListener(onStage_, EventGame::CHANGE_INFO_PLAYER,
                                        [this](const eng::Event&) { showState(); });
}

void XacThucSoDT::_removeFromStage() { onStage_.cancelOwned(); }

XacNhanOTP::XacNhanOTP() {
    auto close = PopupFrame::build(*this, kWidth, kHeight, ControllLanguage::getInstall().getMarkup("349"));
    auto body = eng::make<eng::Label>(ThemeGame::changeStyleText(0x7D1018, 20, "Arial", eng::Align::Center), 600, 0);
    body->field().setWordWrap(true);
    body->setText(text("350"));
    body->setPosition(50, 120);
    addChild(body);
    input_ = PopupFrame::input(kInputW, "", text("274"), "PopupTextList");
    input_->setPosition((kWidth - kInputW) / 2, 230);
    addChild(input_);
    confirm_ = Widgets::skinned("HomeBtn2", 185, 65, text("82"));
    confirm_->setPosition((kWidth - 185) / 2, 330);
    confirm_->onTriggered([this] { mainData.playSound("button_click"); });
    addChild(confirm_);
}

// ----------------------------------------------------------------------------------------- gift code

Giftcode::Giftcode() {
    code_ = field(*this, 140, text("342"));
    confirm_ = button(*this, "HomeBtn1", text("82"), (kTabW - kButtonW) / 2, 230);
    confirm_->onTriggered([this] {
        mainData.playSound("button_click");
        EventGame::getInstall().PushEvent(EventGame::SEND_GIFTCODE, {{"giftcode", code_->text()}});
    });
}

} // namespace game
