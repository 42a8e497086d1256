/*
 * Builds the whole panel in its constructor from a layout of centre points and a frame prefix,
 * then hands the shared pieces to the base class, which runs the play. What remains here is the
 * look of two states: the check box follows auto mode, and the lever's pull is replayed at the
 * start of each spin. The other buttons open dialogs or raise CLOSE for the window around the
 * panel.
 */
#include "game/view/slotgame/bacaytamba/CardSlotPanel.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/game/minigame/CardSlotFamilies.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/model/MainData.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/slotgame/bacaytamba/CardSlotLooks.h"
#include "game/view/widget/Widgets.h"

#include <array>

namespace game {

namespace {
constexpr float kCardJackpotW = 260, kCardJackpotH = 40, kCardFloatingW = 450, kCardAutoText = 20;
constexpr std::uint32_t kCardJackpotColour = 0xFFD968, kCardAutoColour = 0xFFF3D6;

} // namespace

std::string CardSlotPanel::frame(std::string_view role) const {
    return std::string(layout_.prefix) + std::string(role);
}

CardSlotPanel::CardSlotPanel(const SlotFamily& family, const CardPanelLayout& layout, eng::Ref<CardReelsView> reels)
    : CardSlotBase(family), layout_(layout) {
    // Added first, so the background lies beneath all the other pieces.
    addChild<eng::Image>(getTexture(frame("Bg")));
    addChild(eng::Ref<eng::Node>(reels));
    reels->setPosition(layout_.reelsAt);

    auto jackpot = Widgets::add(
        *this, Widgets::label(30, kCardJackpotColour, eng::Align::Center, kCardJackpotW, kCardJackpotH, true));
    // The label is placed by its corner, so half its size comes off the centre point: a centre of
    // 275, 112 puts the 260 by 40 label at 145, 92.
    jackpot->setPosition(layout_.jackpot.x - kCardJackpotW / 2, layout_.jackpot.y - kCardJackpotH / 2);

    auto stepper = addChild<CardStakeStepper>(
        CardSlotFamilies::stakesOf(family, eng::JsonView(mainData.objBetSlot)),
        CardStakeStepper::Looks{.minus = frame("BtnTruTien"), .plus = frame("BtnCongTien"), .labelWidth = 150});
    cardslot::centre(*stepper, layout_.stepper);

    // The lever is the spin button; while a spin runs its pull shows in the button's place.
    auto spin = Widgets::add(*this, Widgets::picture(frame("BtnQuay")));
    lever_ = eng::make<eng::MovieClip>(cardslot::numberedFrames(frame("CanGat"), LEVER_FRAMES), LEVER_FPS);
    // Without looping, the eight frames at 45 a second play one pull in about 0.18 seconds,
    // however long the spin takes.
    lever_->setLoop(false);
    lever_->stop();
    // The base class disables the button for the length of a spin, and that alone swaps the clip
    // in and out.
    spin->setSkin(eng::ButtonState::Disabled, eng::Ref<eng::Node>(lever_));
    cardslot::centre(*spin, layout_.lever);

    // The selected look is the same box with the tick laid over it, so the box does not shift when
    // toggled.
    auto tick = eng::make<eng::Node>();
    tick->addChild<eng::Image>(getTexture(frame("CheckBox")));
    tick->addChild<eng::Image>(getTexture(frame("IconCheckAuto")));
    checkAuto = Widgets::add(*this, eng::make<eng::Check>(eng::make<eng::Image>(getTexture(frame("CheckBox"))), tick));
    checkAuto->setLabelFactory([] {
        auto field = eng::make<eng::TextField>();
        field->setFormat(ThemeGame::changeStyleText(kCardAutoColour, kCardAutoText, "Arial", eng::Align::Left));
        return field;
    });
    checkAuto->setText(ControllLanguage::getInstall().getData("348"));
    cardslot::centre(*checkAuto, layout_.autoCheck);
    // A toggle by the player sets ktAuto_ directly, since the box already shows it. If the click
    // then finds too little money, setAuto(false) clears the box through showAuto.
    listen(*checkAuto, eng::events::CHANGE, [this](const eng::Event&) {
        if (syncing_) return;
        mainData.playSound("button_click");
        ktAuto_ = checkAuto->selected();
        if (ktAuto_) _clickQuay();
    });

    auto win = addChild<SlotHKMoneyWin>();
    // Only x is centred, by half of the 450 width; y is used as it stands, so 275, 190 gives a
    // position of 50, 190.
    win->setPosition(layout_.floatingWin.x - kCardFloatingW / 2, layout_.floatingWin.y);

    btnTop = Widgets::add(*this, Widgets::picture(frame("BtnTop")));
    btnLichSu = Widgets::add(*this, Widgets::picture(frame("BtnLichSu")));
    btnLuatChoi = Widgets::add(*this, Widgets::picture(frame("BtnLuatChoi")));
    btnClose = Widgets::add(*this, Widgets::picture("PopupBtnClose"));
    for (int i = 0; i < 3; ++i) {
        eng::Button* b = std::array{btnTop.get(), btnLichSu.get(), btnLuatChoi.get()}[std::size_t(i)];
        // With buttons at 342 and a step of 64, the centres fall at 342, 406 and 470.
        cardslot::centre(*b, {layout_.buttons.x + layout_.buttonStep * float(i), layout_.buttons.y});
    }
    cardslot::centre(*btnClose, layout_.close);
    btnTop->onTriggered([this] {
        mainData.playSound("button_click");
        ControllScreenDialog::getInstall().addSlotTop(this->family().topType);
    });
    btnLichSu->onTriggered([this] {
        mainData.playSound("button_click");
        ControllScreenDialog::getInstall().addSlotTop(this->family().historyType);
    });
    btnLuatChoi->onTriggered([this] {
        mainData.playSound("button_click");
        // The rules picture takes the place of an open top list or history.
        ControllScreenDialog::getInstall().remove("slot_top", 1);
        ControllScreenDialog::getInstall().addSlotTambaHelp(std::string(this->family().helpPicture));
    });
    btnClose->onTriggered([this] {
        if (layout_.closeSound) mainData.playSound("button_click");
        dispatch(CLOSE);
    });
    // Comes last because it moves the reels' reference away, and all the pieces it wires must
    // exist by now.
    attach(std::move(reels), stepper, spin, jackpot, win);
}

void CardSlotPanel::showAuto() {
    // The guard keeps a change made by code from being taken for the player's, which would play
    // the click and could start a spin.
    syncing_ = true;
    checkAuto->setSelected(ktAuto_);
    syncing_ = false;
}

void CardSlotPanel::setPlaying(bool on) {
    CardSlotBase::setPlaying(on);
    if (!on) return;
    // The clip does not loop, so each spin must rewind it before playing.
    lever_->setCurrentFrame(0);
    lever_->play();
}

} // namespace game
