/*
 * Builds the Viettel card panel and keeps the strip of value tiles, the parallel list amounts_ and
 * the chosen currentMoney_ in step. Each showing subscribes to the event bus and then asks for the
 * rates; the reply goes to onRates, which refills tiles and amounts and resets the choice. A tap
 * on a tile turns its index into an amount, and _confirm adds that amount to the card members that
 * NapTheForm collects. Server replies come in by two paths: screen data over the bus, and calls
 * that NapTheForm hands on to onOtherReply.
 */
#include "game/view/addmoney/NapTheCaoVietTel.h"

#include "engine/display/Image.h"
#include "engine/display/NineSlice.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/TextInput.h"
#include "game/Config/ConfigRequestServer.h"
#include "game/Config/ConfigVendor.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/http/ControllHttpServer.h"
#include "game/model/MainData.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllLoading.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/addmoney/ItemMenhGia.h"
#include "game/view/addmoney/TopUpParts.h"
#include "game/view/dialog/CaptchaField.h"
#include "game/view/dialog/FormCheck.h"
#include "game/view/dialog/TileGrid.h"
#include "game/view/widget/Widgets.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {
constexpr float kVtStripY = 56, kVtArrowGap = 12;
constexpr float kVtFormX = 96, kVtFormY = 124, kVtFormW = 440;
constexpr float kVtRatesX = 600, kVtRatesY = 124, kVtRatesW = 470, kVtRatesH = 430, kVtRatesTop = 62;
constexpr std::uint32_t kVtHeaderInk = 0xFEDF00;
constexpr std::string_view kVtViettelCall = "176";
} // namespace

// The beforeRetry hook takes the loading overlay down before the captcha block asks again by
// itself after a refusal.
NapTheCaoVietTel::NapTheCaoVietTel()
    : NapTheForm({.field = "PopupInsertText",
                  .confirm = "HomeBtn1",
                  .confirmW = 195,
                  .confirmH = 58,
                  .width = kVtFormW,
                  .beforeRetry = [] { ControllLoading::getInstall().hideLoading(); }}) {
    TopUpParts::catchTaps(*this);
    TopUpParts::warningBar(*this, "299");

    // Centres the strip in the panel: (1136 - 770) / 2 = 183, so the right arrow starts at 183 +
    // 770 + 12 = 965.
    const float stripX = (TopUpParts::kPanelW - kStripW) / 2;
    values_ = addChild<TileGrid>(TileGrid::pagedColumns(20, 0), kStripW, kValueH);
    values_->setPosition(stripX, kVtStripY);
    // A tile's index is also its place in amounts_. An index outside that list leaves the amount
    // as it was, without a sound.
    listen(*values_, eng::events::CHANGE, [this](const eng::Event&) {
        const int index = values_->chosenIndex();
        if (index < 0 || index >= int(amounts_.size())) return;
        mainData.playSound("button_click");
        currentMoney_ = amounts_[std::size_t(index)];
    });
    listen(*values_, eng::events::SCROLL, [this](const eng::Event&) { showArrows(); });
    left_ = Widgets::picture("HomeLeftArrow");
    right_ = Widgets::picture("HomeRightArrow");
    // Both arrows share one setup: the step is -1 or 1, and its sign also picks the side of the
    // strip. The left arrow needs its own width subtracted so that its right edge ends 12 short of
    // the strip.
    for (auto [arrow, step] : {std::pair{&left_, -1}, std::pair{&right_, 1}}) {
        const auto bounds = (*arrow)->localBounds();
        const float x = step < 0 ? stripX - kVtArrowGap - bounds.width : stripX + kStripW + kVtArrowGap;
        (*arrow)->setPosition(x, kVtStripY + (kValueH - bounds.height) / 2);
        (*arrow)->onTriggered([this, s = step] { turnPage(s); });
        addChild(*arrow);
    }
    // Nothing lies before the first page; showArrows decides from the first scroll or rates reply
    // on.
    left_->setVisible(false);

    placeForm(kVtFormX, kVtFormY);

    addChild<eng::NineSlice>(getTexture("PopupBgPopup2"), eng::Rect{20, 20, 45, 45}, kVtRatesW, kVtRatesH)
        ->setPosition(kVtRatesX, kVtRatesY);
    // The yellow headings sit on a dark band across the top of the paper.
    addChild<eng::NineSlice>(getTexture("AddMoneyBgBar"), eng::Rect{20, 20, 20, 20}, kVtRatesW - 24, 48)
        ->setPosition(kVtRatesX + 12, kVtRatesY + 12);
    // Headings and currency icon are laid out from the row width of ItemMenhGia, so they stay over
    // the columns of the rows below if that width changes.
    const float rowsX = kVtRatesX + (kVtRatesW - ItemMenhGia::kWidth) / 2;
    auto money = Widgets::label(22, kVtHeaderInk, eng::Align::Left, ItemMenhGia::kValueW, 40, true);
    money->setText("VNĐ");
    money->setPosition(rowsX, kVtRatesY + 16);
    addChild(money);
    auto bonus = Widgets::label(22, kVtHeaderInk, eng::Align::Center, ItemMenhGia::kBonusW, 40, true);
    bonus->setText("K.Mại");
    bonus->setPosition(rowsX + ItemMenhGia::kValueW, kVtRatesY + 16);
    addChild(bonus);
    auto viz = addChild<eng::Image>(getTexture("PopupIconViz"));
    viz->setPosition(rowsX + ItemMenhGia::kWidth - viz->localBounds().width, kVtRatesY + 18);
    rates_ = addChild<eng::ScrollContainer>(eng::Layout::column(2).align(eng::Layout::Center, eng::Layout::Start),
                                            eng::ScrollContainer::Vertical);
    // The list gets what the paper leaves under the headings: 430 - 62 - 16 = 352 high and 470 -
    // 40 = 430 wide.
    rates_->resize(kVtRatesW - 40, kVtRatesH - kVtRatesTop - 16);
    rates_->setPosition(kVtRatesX + 20, kVtRatesY + kVtRatesTop);
}

NapTheCaoVietTel::~NapTheCaoVietTel() = default;

// The listeners are in place before the rates are requested, so the reply finds one. An amount
// picked in an earlier showing does not carry over.
void NapTheCaoVietTel::_addToStage() {
    NapTheForm::_addToStage();
    auto& bus = EventGame::getInstall();
    bus.addListener(onStage_, EventGame::CHANGE_DATA_SCREEN, [this](const eng::Event& e) { onScreenData(e.view()); });
    bus.addListener(onStage_, EventGame::GetRateCardVTComplete,
                    [this](const eng::Event& e) { onRates(e.view()["data"]); });
    currentMoney_ = 0;
    ControllHttpServer::getInstall().getRateCardVT();
}

// The bus outlives the panel's showing; cancelling the owner ends both subscriptions, and the next
// showing makes them anew.
void NapTheCaoVietTel::_removeFromStage() {
    NapTheForm::_removeFromStage();
    onStage_.cancelOwned();
}

// Rebuilds everything that depends on the reply, so a repeated reply replaces the old rows and
// tiles instead of adding to them. The rate rows keep the service's order; only the buttons are
// sorted.
void NapTheCaoVietTel::onRates(eng::JsonView reply) {
    rates_->removeChildren();
    reply["rate"].forEach([this](eng::JsonView entry) {
        auto row = eng::make<ItemMenhGia>(true);
        row->setData(entry["v"].i64(), entry["k"].i64(), entry["b"].num());
        rates_->addChild(row);
    });
    // The service's own note, markup and all.
    if (!reply["note"].str().empty())
        rates_->addChild(
            TopUpParts::textBlock(eng::Markup::trusted(reply["note"].str()), rates_->boxWidth(), 0, 0x38070C));

    std::vector<std::pair<std::int64_t, std::string>> buttons;
    reply["button"].forEachMember(
        [&buttons](std::string_view label, eng::JsonView value) { buttons.emplace_back(value.i64(), label); });
    // A map has no order: the values go from the smallest up.
    std::stable_sort(buttons.begin(), buttons.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    values_->clearTiles();
    amounts_.clear();
    // Tile and amount are added in the same pass, which keeps both lists the same length and
    // order.
    for (const auto& [amount, label] : buttons) {
        values_->addTile(eng::make<NameTile>(label, kValueW, kValueH));
        amounts_.push_back(amount);
    }
    values_->clearChoice();
    // Zero stands for no choice, so _confirm refuses until a tile of the new set is picked.
    currentMoney_ = 0;
    showArrows();
}

void NapTheCaoVietTel::onScreenData(eng::JsonView screen) {
    const std::string type = screen["type"].str();
    const eng::JsonView data = screen["data"];
    if (type == ConfigRequestServer::loangNgoangPayCardResponse)
        ControllScreenDialog::getInstall().addMoneyStep2(data["captchaImage"].str(), data["id_giaodich"].str());
    if (type == ConfigRequestServer::loadCaptcha) askCaptcha();
}

// Only a refused Viettel call acts here; a successful one changes nothing in this panel.
void NapTheCaoVietTel::onOtherReply(std::string_view callId, bool success) {
    if (callId == kVtViettelCall && !success) askCaptcha();
}

// With three pages, page 0 shows only the right arrow, page 1 both and page 2 only the left. With
// one page or none both stay hidden.
void NapTheCaoVietTel::showArrows() {
    const int pages = values_->pageCount(), page = values_->pageIndex();
    left_->setVisible(page > 0);
    right_->setVisible(page < pages - 1);
}

void NapTheCaoVietTel::turnPage(int step) {
    // The inner max keeps the upper bound at 0 when there are no pages; std::clamp needs a lower
    // bound that is not above the upper one.
    const int page = std::clamp(values_->pageIndex() + step, 0, std::max(0, values_->pageCount() - 1));
    values_->scrollToPage(page, 0);
    showArrows();
}

void NapTheCaoVietTel::_confirm() {
    // The amount is checked apart from the text fields and first, so a missing value is reported
    // alone.
    if (currentMoney_ == 0)
        return ControllDialog::getInstall().addMessErr(ControllLanguage::getInstall().getMarkup("300"));
    const bool filled = FormCheck()
                            .require(serialInput().text(), "298")
                            .require(codeInput().text(), "296")
                            .require(captcha().answer(), "280")
                            .passes();
    if (!filled) return;
    eng::Json card = cardFields(ConfigVendor::VIETTEL);
    card["money"] = currentMoney_;
    EventGame::getInstall().PushEvent(EventGame::ADD_MONEY_WITH_CARD_VT, std::move(card));
}

} // namespace game
