/*
 * Drives the layer that shows toasts, confirms, notices and popups above the game, and checks what
 * is up and whether the shade behind it is visible. Each case asks the layer for a message,
 * presses a button by index or taps a point, pumps the client so that time and queued work move
 * on, then looks the message up again by its kind. The screen size, the main data and the picture
 * lookup are shared singletons, so a case that depends on them sets them before the call that
 * reads them.
 */
#include "game/ClientFixture.h"

#include "engine/display/NineSlice.h"
#include "engine/display/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "game/controller/event/EventGame.h"
#include "game/model/MainData.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/GameAssets.h"
#include "game/view/ScreenSize.h"
#include "game/view/dialog/DialogNoHu.h"
#include "game/view/dialog/MessageError.h"

#include <gtest/gtest.h>

using game::ControllDialog;

struct MessageLayer : ::testing::Test {
    // Declared before the layer reference: members are built in this order, so the client exists
    // by the time the layer singleton is fetched.
    test::ClientFixture client;
    ControllDialog& layer = ControllDialog::getInstall();
    void SetUp() override { client.startLayers(); }
    /// Presses the n-th button of a dialog in the order they were added: the close control first.
    void press(eng::Node& dialog, int n) {
        int seen = 0;
        // Only buttons move the counter, because seen++ runs after the cast has succeeded. With n
        // = 2, labels and pictures are passed over and the third button is pressed.
        for (const auto& child : dialog.children())
            if (auto* button = dynamic_cast<eng::Button*>(child.get()); button && seen++ == n) {
                button->dispatch(eng::events::TRIGGERED);
                client.pump();
                // The press may have removed the dialog and its children, so the loop must not
                // take another step.
                return;
            }
        // FAIL leaves this helper but not the calling case, which runs on with the failure
        // recorded.
        FAIL() << "no button " << n;
    }
};

TEST_F(MessageLayer, ASecondToastReplacesTheFirstAndKeepsItsOwnThreeSeconds) {
    layer.addMessErr(eng::Markup("one"));
    // The toasts start 1000 ms apart. After the later 2500 ms the first would be 3500 ms old and
    // the second is 2500 ms old; 600 ms more takes the second to 3100 ms, past its limit.
    client.pump(1000);
    layer.addMessErr(eng::Markup("two<br/>lines"));
    auto* second = dynamic_cast<game::MessageError*>(layer.shown("toast"));
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(second->width(), 1010);
    EXPECT_GT(second->height(), 40); // taller by its second line
    client.pump(2500);               // the first one's 3 s are over
    EXPECT_EQ(layer.shown("toast"), second);
    client.pump(600);
    EXPECT_EQ(layer.shown("toast"), nullptr);
    EXPECT_FALSE(layer.shadowShown());
}

TEST_F(MessageLayer, ATapOnTheToastReachesTheButtonUnderIt) {
    int ok = 0;
    layer.addDialogConfirm("sure?", [&] { ++ok; }, {});
    eng::Button* button = nullptr;
    // The button is found by hand because press() dispatches straight to it and would succeed even
    // if the toast swallowed taps. A real tap has to pass hit testing.
    int seen = 0;
    for (const auto& child : layer.shown("confirm")->children())
        if (auto* b = dynamic_cast<eng::Button*>(child.get()); b && seen++ == 2) button = b; // OK
    ASSERT_NE(button, nullptr);
    layer.addMessErr(eng::Markup("the form has an error"));
    auto* toast = layer.shown("toast");
    const eng::Point at = eng::Headless::centreOf(*button);
    // Only y changes. With the button's centre at y = 400 and a toast 40 high, the toast goes to
    // 380 and its middle meets the centre.
    toast->setPosition(toast->x(), at.y - toast->height() / 2); // the toast lies over the OK button
    // Without this check a toast lying beside the button would let the case pass while proving
    // nothing.
    ASSERT_TRUE(toast->boundsIn(nullptr).contains(at));
    client.headless.tap(at);
    client.pump();
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(layer.shown("confirm"), nullptr);
}

TEST_F(MessageLayer, ConfirmsReportOneChoiceAndTheShadowFollowsAnyRemoval) {
    int ok = 0, cancel = 0;
    // The notice goes up first so that something remains on the layer when the confirm closes;
    // that is what separates "a dialog was removed" from "the layer is empty".
    layer.addDialogThongBao(eng::Markup("notice"));
    layer.addDialogConfirm(
        "sure?", [&] { ++ok; }, [&] { ++cancel; });
    EXPECT_TRUE(layer.shadowShown());
    auto* confirm = layer.shown("confirm");
    ASSERT_NE(confirm, nullptr);
    press(*confirm, 2); // OK
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancel, 0);
    EXPECT_EQ(layer.shown("confirm"), nullptr);
    EXPECT_NE(layer.shown("notice"), nullptr);
    EXPECT_FALSE(layer.shadowShown()); // hidden even though the notice stays

    for (int control : {1, 0}) { // Cancel, then the close control
        layer.addDialogConfirm(
            "again?", [&] { ++ok; }, [&] { ++cancel; });
        press(*layer.shown("confirm"), control);
    }
    // Cancel and the close control both run the second callback, once each, which makes 2, while
    // ok keeps the 1 from the first confirm.
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancel, 2);

    int confirmed = 0;
    // The callback adds 1 only if the dialog is still up when it runs, so the final count of 1
    // proves both that OK was reported and that it was reported before the removal.
    layer.addDialogXacNhan(eng::Markup("sms?"), [&] { confirmed += layer.shown("xac_nhan") != nullptr; });
    press(*layer.shown("xac_nhan"), 0); // the close control: no choice
    EXPECT_EQ(confirmed, 0);
    layer.addDialogXacNhan(eng::Markup("sms?"), [&] { confirmed += layer.shown("xac_nhan") != nullptr; });
    press(*layer.shown("xac_nhan"), 1); // OK runs while the view is still shown
    EXPECT_EQ(confirmed, 1);
}

TEST_F(MessageLayer, TheTopUpPromptOpensTheShopAndMarksTheCardPayOnlyWhenChecked) {
    auto& data = game::MainData::getInstall();
    // The unchecked round goes first, so the flag is seen off before the checked round turns it
    // on.
    for (bool checked : {false, true}) {
        data.isCheckLogin = checked;
        layer.addDialogNapTien("top up?");
        press(*layer.shown("nap_tien"), 2);
        EXPECT_EQ(layer.shown("nap_tien"), nullptr);
        EXPECT_EQ(data.isCardPayOn(), checked);
    }
    EXPECT_NE(game::ControllScreenDialog::getInstall().shown("cua_hang"), nullptr);
}

TEST_F(MessageLayer, TheJackpotPopupGrowsInUnderGoldAndIsRebuiltOnAResize) {
    layer.addNoHu(eng::Markup("Chúc mừng"));
    auto* popup = dynamic_cast<game::DialogNoHu*>(layer.shown("no_hu"));
    ASSERT_NE(popup, nullptr);
    const eng::Point corner = popup->position();
    EXPECT_FLOAT_EQ(popup->scaleX(), 0.4f);
    client.pump(250);
    EXPECT_FLOAT_EQ(popup->scaleX(), 1);
    EXPECT_EQ(popup->position(), corner); // it grew out of its corner
    eng::ParticleSystem* gold = nullptr;
    // A std::function, since the lambda has to call itself by name to walk the whole tree. If
    // several particle systems were found, the last one visited would be kept.
    std::function<void(eng::Node&)> look = [&](eng::Node& n) {
        if (auto* p = dynamic_cast<eng::ParticleSystem*>(&n)) gold = p;
        for (const auto& c : n.children()) look(*c);
    };
    look(*popup);
    ASSERT_NE(gold, nullptr);
    const eng::Ref<eng::ParticleSystem> keep(gold); // to look at it once the popup has gone
    EXPECT_TRUE(gold->isEmitting());

    // Size and scale are written before RESIZE is pushed, because the handlers lay out from them.
    // The push is handled at once: the rebuilt popup is looked up without a pump. A toast 40 high
    // would land at y = (960 - 40) / 2 = 460.
    game::ScreenSize::getInstall() = {1704, 960};
    game::MainData::getInstall().scaleMin = 1.5;
    layer.addMessErr(eng::Markup("later"));
    game::EventGame::getInstall().PushEvent(game::EventGame::RESIZE);
    auto* rebuilt = dynamic_cast<game::DialogNoHu*>(layer.shown("no_hu"));
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_NE(rebuilt, popup);
    EXPECT_EQ(rebuilt->getContent(), eng::Markup("Chúc mừng"));
    auto* toast = layer.shown("toast");
    EXPECT_FLOAT_EQ(toast->y(), (960 - toast->height()) / 2); // centred down as well
    client.pump();
    EXPECT_FALSE(gold->isEmitting()); // the old popup's shower stopped with it

    layer.removeAll();
    // The child that stays is the shadow, which the layer keeps at index 0 and hides.
    EXPECT_EQ(layer.numChildren(), 1);
    EXPECT_FALSE(layer.shadowShown());
    client.pump(4000); // the removed toast's timer does nothing
    layer.addDialogThongBao(eng::Markup("after"));
    EXPECT_NE(layer.shown("notice"), nullptr);
}

TEST(ControllDialogEarly, AMessageAskedForBeforeThePicturesCameGetsItsShadeOnceStacked) {
    test::ClientFixture client;
    client.headless.stage().setStageSize(1280, 720);
    game::ScreenSize::getInstall().width = 1280;
    game::ScreenSize::getInstall().height = 720;
    auto& layer = ControllDialog::getInstall(); // a store's notice, before the pictures are in
    // Asked for before startLayers(), so the layer has to hold the notice and fit its shade later.
    layer.addDialogThongBao(eng::Markup::escape("billing service not supported"));
    auto shade =
        eng::make<eng::Texture>(eng::make<eng::TextureData>(nullptr, 0, 64, 64, false), eng::Rect{0, 0, 64, 64});
    game::GameAssets::getInstall().setLookup(
        [&](std::string_view name) { return name == "PopupShadow0000" ? shade : eng::Ref<eng::Texture>(); });
    client.startLayers();
    auto* shadow = dynamic_cast<eng::NineSlice*>(layer.childAt(0));
    ASSERT_NE(shadow, nullptr);
    EXPECT_TRUE(layer.shadowShown());
    EXPECT_EQ(shadow->texture(), shade);
    EXPECT_FLOAT_EQ(shadow->width(), 1280);
    EXPECT_NE(layer.shown("notice"), nullptr);
    // The lookup captures the local texture by reference and sits in a singleton, so it is emptied
    // before this case returns.
    game::GameAssets::getInstall().setLookup({});
}
