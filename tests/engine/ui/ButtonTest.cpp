#include "engine/app/Headless.h"
#include "engine/core/Context.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "engine/ui/Check.h"
#include "engine/ui/Radio.h"
#include "engine/ui/TabBar.h"
#include "engine/ui/ToggleGroup.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

Ref<Node> skin(std::uint32_t color) { return make<Quad>(100, 40, Color::rgb(color)); }

struct Counter {
    int triggered = 0, changed = 0;
    void watch(Node& owner, EventDispatcher& source) {
        owner.listen(source, events::TRIGGERED, [this](const Event&) { ++triggered; });
        owner.listen(source, events::CHANGE, [this](const Event&) { ++changed; });
    }
};

} // namespace

TEST(Button, SkinsFollowTheStateAndATapTriggersOnReleaseOverIt) {
    Context ctx;
    Headless h;
    auto b = h.stage().addChild<Button>(skin(0x111111));
    auto down = skin(0x222222), hover = skin(0x333333), off = skin(0x444444), picked = skin(0x555555);
    b->setSkin(ButtonState::Down, down);
    b->setSkin(ButtonState::Hover, hover);
    b->setSkin(ButtonState::Disabled, off);
    b->setSelectedSkin(ButtonState::Up, picked);
    b->setPressedScale(0.9f);
    b->setPosition(50, 50);
    Counter seen;
    seen.watch(h.stage(), *b);
    EXPECT_FLOAT_EQ(b->boxWidth(), 100); // sized by its Up skin

    h.move({60, 60});
    EXPECT_EQ(b->currentSkin(), hover.get());
    h.press({60, 60});
    EXPECT_EQ(b->currentSkin(), down.get());
    EXPECT_FLOAT_EQ(b->width(), 100); // it shrinks inside its box, which stays
    h.move({400, 400});               // off it: looks up, and a release there does nothing
    EXPECT_EQ(b->state(), ButtonState::Up);
    h.release({400, 400});
    EXPECT_EQ(seen.triggered, 0);
    // The skin swapped under the finger does not lose the touch.
    h.tap({60, 60});
    EXPECT_EQ(seen.triggered, 1);

    b->setSelected(true);
    h.move({400, 400});
    EXPECT_EQ(b->currentSkin(), picked.get());
    EXPECT_EQ(seen.changed, 1);
    // A selected button without a selected Down skin shows the plain Down one.
    h.press({60, 60});
    EXPECT_EQ(b->currentSkin(), down.get());
    h.release({60, 60});

    b->setEnabled(false);
    EXPECT_EQ(b->currentSkin(), off.get());
    h.tap({60, 60});
    EXPECT_EQ(seen.triggered, 2);
}

TEST(Button, WithoutASkinItTakesTouchesAndPlacesLabelAndIcon) {
    Context ctx;
    Headless h;
    auto b = h.stage().addChild<Button>();
    b->resize(200, 60);
    int taps = 0;
    b->onTriggered([&] { ++taps; });
    EXPECT_TRUE(h.tap(*b));
    EXPECT_EQ(taps, 1);

    auto label = make<Quad>(80, 20), icon = make<Quad>(30, 30);
    b->setLabel(label);
    b->setIcon(icon, IconPosition::Left, 10);
    b->setLabelOffset(0, 3);
    // One block of 30 + 10 + 80 centred in 200.
    EXPECT_FLOAT_EQ(icon->bounds().x, 40);
    EXPECT_FLOAT_EQ(icon->bounds().y, 15);
    EXPECT_FLOAT_EQ(label->bounds().x, 80);
    EXPECT_FLOAT_EQ(label->bounds().y, 20 + 3);
    b->setIcon(icon, IconPosition::Top, 0);
    EXPECT_FLOAT_EQ(icon->bounds().x, 85);
    EXPECT_FLOAT_EQ(icon->bounds().y, 5);
    EXPECT_FLOAT_EQ(label->bounds().y, 35 + 3);

    // A frame animation as skin plays while it shows.
    std::vector<Ref<Texture>> frames(3);
    auto clip = make<MovieClip>(frames, 10);
    b->setSkin(ButtonState::Up, clip);
    EXPECT_EQ(b->currentSkin(), clip.get());
    EXPECT_TRUE(clip->onStage());
}

TEST(ToggleGroup, SelectionRules) {
    Context ctx;
    Headless h;
    auto group = make<ToggleGroup>();
    auto row = h.stage().addChild<LayoutGroup>(Layout::row(10));
    std::vector<Ref<Radio>> radios;
    for (int i = 0; i < 3; ++i) {
        radios.push_back(row->addChild<Radio>(skin(0x101010), skin(0xFFFFFF)));
        group->add(*radios.back());
    }
    int changes = 0;
    h.stage().listen(*group, events::CHANGE, [&](const Event&) { ++changes; });
    // The first member selected itself as it joined.
    EXPECT_EQ(group->selectedIndex(), 0);
    EXPECT_TRUE(radios[0]->selected());
    // Choosing the chosen one raises nothing and keeps it.
    h.tap(*radios[0]);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(radios[0]->selected());
    h.tap(*radios[2]);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(radios[0]->selected());
    EXPECT_EQ(group->selectedItem(), radios[2].get());
    // A change from code raises it too, and so does a toggle selected by itself.
    group->setSelectedIndex(1);
    EXPECT_EQ(changes, 2);
    radios[0]->setSelected(true);
    EXPECT_EQ(group->selectedIndex(), 0);
    EXPECT_FALSE(radios[1]->selected());
    EXPECT_EQ(changes, 3);
    // Code may clear it even while a selection is required; a tap may not.
    group->setSelectedIndex(-1);
    EXPECT_EQ(group->selectedIndex(), -1);
    EXPECT_FALSE(radios[0]->selected());
    EXPECT_EQ(changes, 4);
    // A removed toggle leaves the group; a destroyed one leaves it too.
    group->setSelectedIndex(2);
    group->remove(*radios[2]);
    EXPECT_EQ(group->selectedIndex(), -1);
    EXPECT_EQ(group->size(), 2);
    radios[1]->removeFromParent();
    radios.pop_back(), radios.pop_back();
    ctx.endTurn();
    EXPECT_EQ(group->size(), 1);

    // Where no selection is required, nothing selects itself and a check box toggles off again.
    auto loose = make<ToggleGroup>();
    loose->setRequiresSelection(false);
    auto check = h.stage().addChild<Check>(skin(0x101010), skin(0xFFFFFF));
    check->setPosition(0, 200);
    loose->add(*check);
    EXPECT_EQ(loose->selectedIndex(), -1);
    h.tap(*check);
    EXPECT_EQ(loose->selectedIndex(), 0);
    h.tap(*check);
    EXPECT_EQ(loose->selectedIndex(), -1);
}

TEST(TabBar, OneTabIsChosenAndEachChangeIsReported) {
    Context ctx;
    Headless h;
    auto tabs = h.stage().addChild<TabBar>(
        [] {
            auto tab = make<Radio>();
            tab->setSkin(ButtonState::Up, skin(0x333333));
            tab->setSelectedSkin(ButtonState::Up, skin(0xAAAAAA));
            return tab;
        },
        Layout::row(4));
    for (auto name : {"Nạp", "Hỏi", "Quà"}) tabs->addTab(name);
    EXPECT_EQ(tabs->tabAt(1)->text(), "Hỏi");
    std::vector<int> chosen;
    h.stage().listen(*tabs, events::CHANGE, [&](const Event&) { chosen.push_back(tabs->selectedIndex()); });
    EXPECT_EQ(tabs->selectedIndex(), 0);
    EXPECT_FLOAT_EQ(tabs->tabAt(2)->x(), 208);
    h.tap(*tabs->tabAt(1));
    h.tap(*tabs->tabAt(1));
    tabs->setSelectedIndex(2);
    EXPECT_EQ(chosen, (std::vector{1, 2}));
}
