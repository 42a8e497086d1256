/*
 * Builds two forms for trading with an agent, one that reports a finished bank transfer and one
 * that offers an amount for sale. Both follow the same path: the constructor lays out an info
 * well, inputs, captcha and confirm button, and the button runs _clickXacNhan. That handler checks
 * the texts first and the captcha second, then pushes an event through EventGame and dispatches
 * CLOSE. The static message and note functions compose the text that the event carries, escaping
 * what the player typed.
 */
#include "game/view/giaodichkim/AgencyDeal.h"

#include "engine/display/NineSlice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/controller/server/sendDataServer/Request.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/model/MainData.h"
#include "game/view/ControllDialog.h"
#include "game/view/dialog/CaptchaField.h"
#include "game/view/dialog/PopupFrame.h"
#include "game/view/giaodichkim/AgencyForm.h"
#include "game/view/giaodichkim/ItemAgency.h"
#include "game/view/widget/Widgets.h"

#include <utility>

namespace game {

namespace {
constexpr std::string_view kDealDigits = "0-9";
constexpr float kDealWellGridEdge = 20;

/// The first empty text of `checks` shows its message and fails.
bool filled(std::initializer_list<std::pair<std::string_view, std::string_view>> checks) {
    for (const auto& [value, missing] : checks)
        if (value.empty()) {
            ControllDialog::getInstall().addMessErr(eng::Markup::escape(missing));
            return false;
        }
    return true;
}

/// A formatted text in white on a dark well at (x, y).
eng::Ref<eng::Label> infoWell(BaseScreen& form, float x, float y, float width, float height, float size,
                              eng::Align align) {
    form.addChild<eng::NineSlice>(BaseScreen::getTexture("ScreenDialogNewBg1"),
                                  eng::Rect{kDealWellGridEdge, kDealWellGridEdge, 50, 50}, width, height)
        ->setPosition(x, y);
    // The text is inset by 16 at the sides and 10 above and below, which is why 32 and 20 come off
    // its size. In the transfer form a well of 520 × 88 leaves 488 × 68 for the text.
    auto text = ThemeGame::promptFactoryLoginLeftMultiLine(width - 32, height - 20);
    text->field().setFormat(ThemeGame::changeStyleText(0xFFFFFF, size, "Arial", align, eng::VAlign::Center));
    text->field().setLeading(6);
    text->setPosition(x + 16, y + 10);
    form.addChild(text);
    return text;
}

std::int64_t wholeOf(const std::string& digits) { return Whole(digits).value(); }
} // namespace

// Bank-transfer confirmation.

namespace {
// The rate's title band is 75 high, its plate the upper 60.
constexpr float kCkInfoY = 92, kCkInfoH = 88, kCkRateY = 188, kCkRateH = 60, kCkInputY = 262, kCkStep = 72;
// The captcha follows two input rows, at 262 + 2 · 72 + 2 = 408. The button stands at 502 and,
// being 62 high, ends at 564 within the form's 600.
constexpr float kCkInputW = 520, kCkCaptchaY = kCkInputY + 2 * kCkStep + 2, kCkConfirmY = kCkCaptchaY + 94;
} // namespace

XacNhanCKNganHang::XacNhanCKNganHang(const Agency& agency) : agency_(agency) {
    auto& language = ControllLanguage::getInstall();
    PopupFrame::build(*this, kWidth, kHeight, language.getMarkup("125"));
    const float x = (kWidth - kCkInputW) / 2;
    info_ = infoWell(*this, x, kCkInfoY, kCkInputW, kCkInfoH, 22, eng::Align::Left);
    // The username and the account name are escaped because they sit between font tags; unescaped,
    // a name holding markup characters could alter the layout around it.
    info_->setMarkup(language.getMarkup("126") + eng::Markup(": <font color='#DFAD2D'>") +
                     eng::Markup::escape(mainData.player().username) + eng::Markup("</font><br/>") +
                     language.getMarkup("127") + eng::Markup(": <font color='#DFAD2D'>") +
                     eng::Markup::escape(agency.bank_account__name) + eng::Markup("</font>"));
    addChild(ThemeGame::createBgTitle(kCkInputW))->setPosition(x, kCkRateY);
    rate_ = Widgets::label(20, 0xFFF3D6, eng::Align::Center, kCkInputW, kCkRateH, true);
    // This line goes in as plain text, so the rate needs no escaping here, unlike in the selling
    // form, where it is part of markup.
    rate_->setText("Giao dịch mua VIZ đơn giá " + ItemAgency::rateText(agency.bank_rate_viz_to_vnd) + " VIZ = 1Đ");
    rate_->setPosition(x, kCkRateY);
    addChild(rate_);
    viz_ = AgencyForm::input(*this, x, kCkInputY, kCkInputW, "Nhập số VIZ đã mua");
    viz_->setRestrict(kDealDigits);
    code_ = AgencyForm::input(*this, x, kCkInputY + kCkStep, kCkInputW, "Nhập mã giao dịch");
    captcha_ =
        AgencyForm::captcha(*this, x, kCkCaptchaY, "89", kCkInputW - CaptchaField::kPictureW - CaptchaField::kGap);
    confirm_ = AgencyForm::confirm(*this, *captcha_, kWidth / 2, kCkConfirmY, [this] { _clickXacNhan(); });
}

// The username and the code are escaped because the message is read as markup. The amount is
// turned into a number and formatted again, so it needs no escaping.
std::string XacNhanCKNganHang::message(std::string_view username, std::int64_t playerId, std::string_view vizText,
                                       std::string_view code) {
    return "Tài khoản " + AgencyForm::escaped(username) + " có ID là " + std::to_string(playerId) + " đã mua " +
           PlayingLogic::format(wholeOf(std::string(vizText))) +
           " VIZ với mã giao dịch ngân hàng là : " + AgencyForm::escaped(code);
}

const std::string& XacNhanCKNganHang::infoText() const { return info_->text(); }
const std::string& XacNhanCKNganHang::rateText() const { return rate_->text(); }

void XacNhanCKNganHang::_clickXacNhan() {
    mainData.playSound("button_click");
    // The captcha is checked only once both texts are filled, because the condition stops at the
    // first failure. On any failure the form stays open with what was typed.
    if (!filled({{viz_->text(), "Số VIZ đã mua không được bỏ trống"},
                 {code_->text(), "Mã giao dịch ngân hàng không được bỏ trống"}}) ||
        !captcha_->checkAnswer())
        return;
    const auto& player = mainData.player();
    // The captcha's id travels with the answer so that the two can be matched. All inputs are read
    // before CLOSE is dispatched, and the form does not wait for a result.
    EventGame::getInstall().PushEvent(
        EventGame::SEND_MESS_TO_PLAYER,
        {{"targetId", agency_.id},
         {"msgTitle", ControllLanguage::getInstall().getData("125")},
         {"msgContent", message(player.username, player.player_id, viz_->text(), code_->text())},
         {"captchaId", captcha_->captchaId()},
         {"captchaDigits", captcha_->answer()}});
    dispatch(CLOSE);
}

// Selling form.

namespace {
constexpr float kSellInfoX = 40, kSellInfoY = 100, kSellInfoW = 330, kSellInfoH = 300;
constexpr float kSellColumnX = 400, kSellColumnW = 460, kSellFirstY = 92, kSellStep = 68;
// The captcha takes the place of a sixth row, at 92 + 5 · 68 = 432. The button at 522 ends at 584,
// still inside the height of 600.
constexpr float kSellCaptchaY = kSellFirstY + 5 * kSellStep, kSellConfirmY = kSellCaptchaY + 90;
} // namespace

XacThucCKViz::XacThucCKViz(const Agency& agency) : agency_(agency) {
    PopupFrame::build(*this, kWidth, kHeight, eng::Markup("Bán Viz cho CTV"));
    info_ = infoWell(*this, kSellInfoX, kSellInfoY, kSellInfoW, kSellInfoH, 24, eng::Align::Center);
    info_->setMarkup(eng::Markup("Chuyển đến:<br/><font color='#DFAD2D'>") +
                     eng::Markup::escape(agency.bank_account__name) +
                     eng::Markup("</font><br/><br/>Giao dịch bán VIZ<br/>Đơn giá ") +
                     eng::Markup::escape(ItemAgency::rateText(agency.bank_rate_viz_to_vnd)) +
                     eng::Markup("<font color='#DFAD2D'> VIZ</font> = 1Đ"));
    // Rows are counted from 0 and lie 68 apart, so the account number in row 4 stands at 92 + 4 ·
    // 68 = 364.
    auto row = [this](int i, std::string_view prompt) {
        return AgencyForm::input(*this, kSellColumnX, kSellFirstY + float(i) * kSellStep, kSellColumnW, prompt);
    };
    viz_ = row(0, "Nhập số VIZ muốn bán");
    viz_->setRestrict(kDealDigits);
    holder_ = row(1, "Nhập tên chủ TK");
    bank_ = row(2, "Nhập tên ngân hàng");
    branch_ = row(3, "Nhập tên chi nhánh");
    number_ = row(4, "Nhập số tài khoản");
    captcha_ = AgencyForm::captcha(*this, kSellColumnX, kSellCaptchaY, "89",
                                   kSellColumnW - CaptchaField::kPictureW - CaptchaField::kGap);
    confirm_ = AgencyForm::confirm(*this, *captcha_, kSellColumnX + kSellColumnW / 2, kSellConfirmY,
                                   [this] { _clickXacNhan(); });
}

// Only the typed values are escaped, while the line breaks between them are real markup. A holder
// typed with an angle bracket therefore shows it and cannot break the lines.
std::string XacThucCKViz::note(std::string_view vizText, std::string_view holder, std::string_view bank,
                               std::string_view branch, std::string_view number) {
    using F = AgencyForm;
    return "Tôi bán " + F::escaped(vizText) + " VIZ<br/>" + "Tên chủ TK : " + F::escaped(holder) + "<br/>" +
           "Tên ngân hàng : " + F::escaped(bank) + "<br/>" + "Tên chi nhánh : " + F::escaped(branch) + "<br/>" +
           "Số TK : " + F::escaped(number) + "<br/>";
}

const std::string& XacThucCKViz::infoText() const { return info_->text(); }

void XacThucCKViz::_clickXacNhan() {
    mainData.playSound("button_click");
    // The branch is left out of the checks, so it may be empty; note still writes its line.
    if (!filled({{viz_->text(), "Số Viz muốn bán không được bỏ trống"},
                 {holder_->text(), "Tên chủ tài khoản không được bỏ trống"},
                 {bank_->text(), "Tên ngân hàng không được bỏ trống"},
                 {number_->text(), "Số tài khoản không được bỏ trống"}}) ||
        !captcha_->checkAnswer())
        return;
    EventGame::getInstall().PushEvent(
        EventGame::TransferMoney,
        {{"targetPlayerId", agency_.id},
         {"moneyAmount", wholeOf(viz_->text())},
         {"note", note(viz_->text(), holder_->text(), bank_->text(), branch_->text(), number_->text())},
         {"captchaId", captcha_->captchaId()},
         {"captchaDigits", captcha_->answer()}});
    dispatch(CLOSE);
}

} // namespace game
