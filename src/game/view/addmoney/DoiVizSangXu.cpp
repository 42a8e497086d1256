/*
 * Turns a typed VIZ amount into a bounded number, previews the XU it gives and pushes the exchange
 * request. Each change of the input runs through amountOf into money_, and both the preview and
 * _confirm read money_ rather than the text. The balance label is separate: showBalance fills it
 * on building, on entering the stage and at each player-info event while the panel is on stage.
 */
#include "game/view/addmoney/DoiVizSangXu.h"

#include "engine/display/NineSlice.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/model/MainData.h"
#include "game/view/addmoney/TopUpParts.h"
#include "game/view/dialog/PopupFrame.h"
#include "game/view/widget/Widgets.h"

#include <charconv>

namespace game {

namespace {
constexpr eng::Rect kXuGrid{20, 20, 20, 20};
constexpr float kXuInset = 24, kXuLeftW = 370, kXuBarH = 56, kXuRightX = 420, kXuRightW = 306, kXuFieldH = 61;
} // namespace

DoiVizSangXu::DoiVizSangXu() {
    auto& texts = ControllLanguage::getInstall();
    TopUpParts::catchTaps(*this);
    // The panel sits in the middle of the space under the strip.
    auto& box = *addChild<eng::Node>();
    box.setPosition((TopUpParts::kPanelW - kWidth) / 2, (TopUpParts::kPanelH - kHeight) / 2);
    box.addChild<eng::NineSlice>(getTexture("DialogBgPopup2"), eng::Rect{20, 20, 45, 45}, kWidth, kHeight);
    // The inset is taken off at the top and the bottom: 500 - 2 * 24 = 452.
    const float columnH = kHeight - 2 * kXuInset;
    box.addChild<eng::NineSlice>(getTexture("DialogBgPopup3"), kXuGrid, kXuLeftW, columnH)
        ->setPosition(kXuInset, kXuInset);
    // One bar at each end of the left column: the rate's at y 24 and the balance's at 24 + 452 -
    // 56 = 420.
    for (float y : {kXuInset, kXuInset + columnH - kXuBarH})
        box.addChild<eng::NineSlice>(getTexture("AddMoneyBgBar"), kXuGrid, kXuLeftW, kXuBarH)->setPosition(kXuInset, y);
    auto rate = ThemeGame::promptFactoryLoginCenter(kXuLeftW, kXuBarH);
    rate->setMarkup(texts.getMarkup("78").fill({kXuPerViz}));
    rate->setPosition(kXuInset, kXuInset);
    box.addChild(rate);
    auto tiers = TopUpParts::textBlock(texts.getMarkup("79"), kXuLeftW - 36, 5);
    tiers->setPosition(kXuInset + 18, kXuInset + kXuBarH + 18);
    box.addChild(tiers);
    balance_ = ThemeGame::promptFactoryLoginCenter(kXuLeftW, kXuBarH);
    balance_->setPosition(kXuInset, kXuInset + columnH - kXuBarH);
    box.addChild(balance_);

    // A running position down the right column. It starts at 32; each caption moves it by 36, so
    // the input sits at 68, the second caption at 68 + 61 + 26 = 155 and the preview at 191.
    float y = kXuInset + 8;
    // Captures y by reference: calling it places a caption and leaves y where the box under that
    // caption belongs.
    auto field = [&](std::string_view caption) {
        auto label = Widgets::label(22, 0x38070C, eng::Align::Left, kXuRightW, 32, true);
        label->setText(texts.getData(caption));
        label->setPosition(kXuRightX, y);
        box.addChild(label);
        y += 36;
    };
    field("80");
    input_ = PopupFrame::input(kXuRightW, "", "Nhập số VIZ muốn đổi", "DialogBgNhapText");
    input_->setRestrict("0-9");
    input_->setPosition(kXuRightX, y);
    box.addChild(input_);
    listen(*input_, eng::events::CHANGE, [this](const eng::Event&) { _changeInput(); });
    y += kXuFieldH + 26;
    field("81");
    preview_ = Widgets::label(26, 0x38070C, eng::Align::Center, kXuRightW, kXuFieldH, true);
    preview_->setBackground(eng::make<eng::NineSlice>(getTexture("DialogBgNhapText"), kXuGrid, kXuRightW, kXuFieldH));
    preview_->setText("0 XU");
    preview_->setPosition(kXuRightX, y);
    box.addChild(preview_);
    constexpr float kXuConfirmW = 195, kXuConfirmH = 66;
    confirm_ = Widgets::skinned("DialogBtnXacNhan", kXuConfirmW, kXuConfirmH, texts.getData("82"));
    confirm_->setPosition(kXuRightX + (kXuRightW - kXuConfirmW) / 2, kHeight - kXuInset - 16 - kXuConfirmH);
    confirm_->onTriggered([this] { _confirm(); });
    box.addChild(confirm_);
    showBalance();
}

DoiVizSangXu::~DoiVizSangXu() = default;

// Reads the digits as a number and caps it at the balance. With a balance of 100, "40" gives 40,
// "250" gives 100, "007" gives 7, and empty text gives 0. A negative balance counts as 0.
std::int64_t DoiVizSangXu::amountOf(std::string_view typed, std::int64_t balance) {
    if (typed.empty()) return 0;
    std::int64_t amount = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), amount);
    // Digits beyond the 64-bit range are more than any balance.
    if (error == std::errc::result_out_of_range || amount > balance) return std::max<std::int64_t>(balance, 0);
    // The whole text has to be digits; a number followed by anything else gives 0.
    if (error != std::errc() || end != typed.data() + typed.size()) return 0;
    return amount;
}

void DoiVizSangXu::_changeInput() {
    const std::int64_t balance = mainData.player().money;
    money_ = amountOf(input_->text(), balance);
    // Rewrites the field only when the amount equals the balance and the text differs from it.
    // With a balance of 100, "250" becomes "100" while "007" stays as typed. Empty text is left
    // alone, so the player can clear the field. Once the text matches the number the condition
    // fails, so a change raised by setText would not rewrite it again.
    if (!input_->text().empty() && std::to_string(money_) != input_->text() &&
        money_ == std::max<std::int64_t>(balance, 0))
        input_->setText(std::to_string(money_));
    // The preview is computed from the capped amount: "250" with a balance of 100 shows the XU for
    // 100 VIZ, which is 1000.
    preview_->setText(PlayingLogic::format(money_ * kXuPerViz) + " XU");
}

void DoiVizSangXu::_confirm() {
    mainData.playSound("button_click");
    EventGame::getInstall().PushEvent(EventGame::CHANGE_VIZ_TO_XU, {{"value", money_}});
}

void DoiVizSangXu::_addToStage() {
    // Owned by onStage_, which _removeFromStage cancels; without that, each return to the stage
    // would add another listener.
    EventGame::getInstall().addListener(onStage_, EventGame::CHANGE_INFO_PLAYER,
                                        [this](const eng::Event&) { showBalance(); });
    // The record may have changed while the panel was off stage and not listening, so the label is
    // refreshed here as well.
    showBalance();
}

void DoiVizSangXu::_removeFromStage() { onStage_.cancelOwned(); }

void DoiVizSangXu::showBalance() {
    balance_->setMarkup(
        ControllLanguage::getInstall().getMarkup("77").fill({PlayingLogic::format(mainData.player().money)}));
}

std::string DoiVizSangXu::preview() const { return preview_->text(); }
std::string DoiVizSangXu::balance() const { return balance_->text(); }

} // namespace game
