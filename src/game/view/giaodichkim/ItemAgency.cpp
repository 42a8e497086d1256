/*
 * Draws one agent as a row and connects its buttons to contact links, the clipboard and the deal
 * dialogs. The base class builds what both kinds of row share and leaves the middle area and the
 * deal action to its two subclasses. Each setup replaces the stored record, and the button
 * handlers read that record when pressed, so a row reused for another agent acts on the one it
 * shows now. Setup must therefore run before the buttons have anything to work with.
 */
#include "game/view/giaodichkim/ItemAgency.h"

#include "engine/core/Context.h"
#include "engine/display/Image.h"
#include "engine/display/NineSlice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/TextInputHost.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/logic/BankAccount.h"
#include "game/controller/logic/Links.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/model/MainData.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/dialog/PopupFrame.h"
#include "game/view/widget/Widgets.h"

#include <sstream>

namespace game {

namespace {
constexpr std::uint32_t kRowGold = 0xDFAD2D;
constexpr float kRowLeftX = 30, kRowNameY = 14, kRowMoneyY = 62, kRowRateY = 104, kRowLeftW = 284;
constexpr float kRowContactX = 778, kRowContactY = 16, kRowContactStep = 58;
constexpr float kRowDealX = 776, kRowDealY = 92, kRowDealW = 166, kRowDealH = 56;
constexpr float kRowBankX = 318, kRowBankW = 392, kRowLineY1 = 18, kRowLineY2 = 88, kRowCopyGap = 6;
constexpr float kRowFieldText = 20, kRowEmblemW = 130;

/// A contact button: opens `link` of the field, or says `missing` when the field is empty.
eng::Ref<eng::Button> contact(std::string_view frame, std::function<void()> press) {
    auto button = Widgets::picture(frame);
    button->onTriggered(std::move(press));
    return button;
}

// `link` turns the raw field into an address and `missing` is the key of a language text. The
// early return keeps an empty field from ever being made into a link.
void openOrSay(const std::string& field, std::string (*link)(std::string_view), std::string_view missing) {
    if (field.empty())
        return ControllDialog::getInstall().addMessErr(ControllLanguage::getInstall().getMarkup(missing));
    Links::open(link(field));
}
} // namespace

std::string ItemAgency::rateText(double rate) {
    std::ostringstream text;
    // The stream's default of six digits would turn 1234567 into 1.23457e+06. Fifteen digits keep
    // it whole, while a sum such as 0.1 + 0.2 still reads 0.3 because the rounding noise lies
    // beyond them and trailing zeros are dropped.
    text.precision(15);
    text << rate;
    return text.str();
}

ItemAgency::ItemAgency(std::string_view deal) {
    addChild<eng::NineSlice>(getTexture("GiaoDichVizBgRow"), eng::Rect{30, 30, 30, 30}, kWidth, kHeight);
    name_ = Widgets::label(26, kRowGold, eng::Align::Left, kRowLeftW, 40, true);
    name_->setPosition(kRowLeftX, kRowNameY);
    addChild(name_);
    auto viz = addChild<eng::Image>(getTexture("GiaoDichVizIconViz"));
    viz->setPosition(kRowLeftX, kRowMoneyY + 2);
    money_ = Widgets::label(24, 0xFFF3D6, eng::Align::Left, kRowLeftW - 44, 36, true);
    money_->setPosition(kRowLeftX + 44, kRowMoneyY);
    addChild(money_);
    rate_ = Widgets::label(20, 0xFFF3D6, eng::Align::Left, kRowLeftW, 40);
    rate_->setPosition(kRowLeftX, kRowRateY);
    addChild(rate_);
    // The handlers capture the row, not a contact: the field is looked up at the press, so they
    // need no rewiring when setup brings another record.
    mail_ = contact("GiaoDichVizBtnMail", [this] { openOrSay(agency_.bank_email, &Links::mailto, "308"); });
    skype_ = contact("GiaoDichVizBtnSkype", [this] { openOrSay(agency_.bank_skype, &Links::skype, "309"); });
    phone_ = contact("GiaoDichVizBtnPhone", [this] { openOrSay(agency_.bank_phone, &Links::tel, "310"); });
    // The three buttons step by 58 from the left: x 778, 836 and 894.
    float x = kRowContactX;
    for (auto* button : {mail_.get(), skype_.get(), phone_.get()}) {
        button->setPosition(x, kRowContactY);
        addChild(eng::Ref<eng::Node>(button));
        x += kRowContactStep;
    }
    deal_ = Widgets::skinned("HomeBtn1", kRowDealW, kRowDealH, deal, 22);
    deal_->setPosition(kRowDealX, kRowDealY);
    // The call is virtual and happens only on a press, after construction has finished, so it
    // reaches the subclass's own action.
    deal_->onTriggered([this] { _clickDeal(); });
    addChild(deal_);
}

// The record is copied, so the row does not depend on the caller's list staying in place; a vector
// that grows may move its elements.
void ItemAgency::setup(const Agency& agency) {
    agency_ = agency;
    name_->setText(agency.bank_account__name);
    money_->setText(PlayingLogic::format(agency.money));
    // The line is markup because "VIZ" has its own colour. The rate is escaped before it is joined
    // in, so that only the fixed pieces here and the language text can carry tags.
    const eng::Markup rate = ControllLanguage::getInstall().getMarkup("311") + eng::Markup(" ") +
                             eng::Markup::escape(rateText(agency.bank_rate_viz_to_vnd)) +
                             eng::Markup(" <font color='#DFAD2D'>VIZ</font> = ") + eng::Markup(" 1Đ");
    rate_->setMarkup(rate);
}

const std::string& ItemAgency::nameLine() const { return name_->text(); }
const std::string& ItemAgency::moneyLine() const { return money_->text(); }
std::string ItemAgency::rateLine() const { return rate_->text(); }

// The bank details use input fields for the sake of selection: they can be marked but not edited.
// The column they fill starts at x 318, right of the shared name and rate labels, which end at 30
// + 284 = 314.
ItemAgencyBuyer::ItemAgencyBuyer() : ItemAgency("Xác nhận CK") {
    auto line = [this](float y, float width) {
        auto field = PopupFrame::input(width, "", "");
        field->setFormat(
            ThemeGame::changeStyleText(0x2A0408, kRowFieldText, "Arial", eng::Align::Left, eng::VAlign::Center));
        field->setEditable(false);
        field->setSelectable(true);
        field->setPosition(kRowBankX, y);
        addChild(field);
        return field;
    };
    // The bank line is 392 + 6 + 52 = 450 wide and ends at x 768, just short of the deal button at
    // 776. The account line stops at 392 to leave room for the copy button at x 716.
    bank_ = line(kRowLineY1, kRowBankW + kRowCopyGap + 52);
    account_ = line(kRowLineY2, kRowBankW);
    copy_ = Widgets::picture("GiaoDichVizBtnCopy");
    copy_->setPosition(kRowBankX + kRowBankW + kRowCopyGap, kRowLineY2 + 4);
    // Copies from the stored record, not from the field, whose text holds the masked number and
    // the holder's name.
    copy_->onTriggered(
        [this] { eng::Context::current().instance<eng::TextInputHost>().setClipboard(agency_.bank_account_number); });
    addChild(copy_);
}

// The base call stores the record that the copy and deal buttons read, and fills the shared
// labels; without it they would keep the previous agent's data. Only the number's masked form goes
// into the visible field.
void ItemAgencyBuyer::setup(const Agency& agency) {
    ItemAgency::setup(agency);
    bank_->setText(agency.bank_name);
    account_->setText(agency.bank_account__name + " - " + BankAccount::mask(agency.bank_account_number));
}

// Passes the whole record on, with the account number unmasked.
void ItemAgencyBuyer::_clickDeal() {
    mainData.playSound("button_click");
    ControllScreenDialog::getInstall().addXacNhanCKNganHang(agency_);
}

ItemAgencySeller::ItemAgencySeller() : ItemAgency(ControllLanguage::getInstall().getData("111")) {
    // Where a sellers-list row shows the bank account, the emblem of a sale.
    auto emblem = addChild<eng::Image>(getTexture("GiaoDichVizIconBan"));
    // Centres the 130 square in the space of the bank lines: x = 318 + (392 − 130) / 2 = 449, y =
    // (165 − 130) / 2 = 17.5.
    emblem->setPosition(kRowBankX + (kRowBankW - kRowEmblemW) / 2, (kHeight - kRowEmblemW) / 2);
    // The emblem is decoration only and must not take touches meant for the row or the list
    // beneath it.
    emblem->setTouchable(false);
}

// Hands over the record of the agent shown at the time of the press, as the other kind of row
// does, but to the selling dialog.
void ItemAgencySeller::_clickDeal() { ControllScreenDialog::getInstall().addXacThucCKViz(agency_); }

} // namespace game
