/*
 * Collects the receiver's details for one item and asks the server to sell it. The constructor
 * keeps its own copy of the item's record, which supplies the name and price shown, the id sent
 * and the id that an answer is matched against. Confirm runs the checks and sends; the outcome
 * arrives later in _getData, which listens while the form is on the stage and closes it on
 * success.
 */
#include "game/view/doithuong/DoiThuongXacThucMuaVatPham.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/CashierRequests.h"
#include "game/view/ControllDialog.h"
#include "game/view/dialog/FormCheck.h"
#include "game/view/dialog/PopupFrame.h"
#include "game/view/doithuong/RadioDoiThuong.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
constexpr float kLabelX = 50, kLabelW = 150, kInputX = 210, kInputW = 420, kFirstRowY = 160, kRowStep = 76;
constexpr float kAddressH = 175, kFormConfirmW = 185, kFormConfirmH = 66;
constexpr std::uint32_t kFormInk = 0x38070C;
} // namespace

DoiThuongXacThucMuaVatPham::DoiThuongXacThucMuaVatPham(const eng::Json& item) : item_(item) {
    auto& language = ControllLanguage::getInstall();
    PopupFrame::build(*this, kWidth, kHeight, language.getMarkup("101"));
    // The view reads the member, not the constructor's argument.
    const eng::JsonView record(item_);
    // The same calculation as on the prize tile, so the form and the tile agree on the price after
    // discount.
    const double shown = RadioDoiThuong::shownPrice(record["money"].num(), item_);
    auto line = Widgets::label(22, kFormInk, eng::Align::Center, kWidth - 80, 40, true);
    line->setText(ControllLanguage::fill(language.getData("102"), {record["name"].str(), PlayingLogic::format(shown)}));
    line->setPosition(40, 96);
    addChild(line);
    // Adds a label and an input side by side and returns the input for its member. Both texts are
    // given as language keys. It captures by reference, so it must not outlive the constructor.
    auto row = [&](std::string_view labelText, std::string_view prompt, float y) {
        auto label = Widgets::label(22, kFormInk, eng::Align::Left, kLabelW, 61, true);
        label->setText(language.getData(labelText));
        label->setPosition(kLabelX, y);
        addChild(label);
        auto input = PopupFrame::input(kInputW, "", language.getData(prompt));
        input->setPosition(kInputX, y);
        addChild(input);
        return input;
    };
    name_ = row("7", "278", kFirstRowY);
    phone_ = row("12", "274", kFirstRowY + kRowStep);
    // The rows start at 160, 236 and 312. The address box is 175 - 30 = 145 high and ends at 457,
    // above the button at 600 - 66 - 24 = 510.
    address_ = row("277", "279", kFirstRowY + 2 * kRowStep);
    address_->setMultiline(true);
    address_->resize(kInputW, kAddressH - 30);
    confirm_ = Widgets::skinned("HomeBtn1", kFormConfirmW, kFormConfirmH, language.getData("82"));
    confirm_->setPosition((kWidth - kFormConfirmW) / 2, kHeight - kFormConfirmH - 24);
    confirm_->onTriggered([this] { _clickXacNhan(); });
    addChild(confirm_);
}

void DoiThuongXacThucMuaVatPham::_clickXacNhan() {
    // A failed check returns before anything is sent, and the typed texts stay as they are.
    if (!FormCheck()
             .require(name_->text(), "26")
             .require(phone_->text(), "27")
             .require(address_->text(), "28")
             .passes())
        return;
    ClientToServer::getInstall().senData(
        SendBuyShopItem::begin(eng::JsonView(item_)["id"].i64(), name_->text(), phone_->text(), address_->text()));
}

// Acts on a successful answer with callId "162" and no "method"; other messages are ignored and
// leave the form open. An item_id in the answer must equal this item's id, while an answer without
// one is taken as it is.
void DoiThuongXacThucMuaVatPham::_getData(const eng::Event& event) {
    const eng::JsonView message = event.view();
    if (message.has("method") || message["callId"].str() != "162" || !message["success"].boolean()) return;
    // Only this item's purchase closes this form.
    if (message["data"].has("item_id") && message["data"]["item_id"].i64() != eng::JsonView(item_)["id"].i64()) return;
    const eng::Markup done = ControllLanguage::getInstall().getMarkup("13").fill({eng::JsonView(item_)["name"].str()});
    ControllDialog::getInstall().addMessErr(done);
    // Comes last, after item_ has been read for the notice, since a listener may take the form
    // down.
    dispatch(CLOSE);
}

} // namespace game
