#include "engine/ui/Slider.h"
#include "engine/app/Headless.h"
#include "engine/core/Context.h"
#include "engine/display/Quad.h"
#include "engine/ui/PickerList.h"

#include <gtest/gtest.h>

using namespace eng;

TEST(Slider, SnapsToStepsMovesByPagesAndFiresOnlyOnAChange) {
    Context ctx;
    Headless h;
    auto thumb = make<Button>(make<Quad>(34, 34));
    auto slider = h.stage().addChild<Slider>(Orientation::Horizontal, make<Quad>(10, 8), thumb);
    slider->setPosition(100, 100);
    slider->resize(335, 34);
    slider->setRange(0, 7);
    slider->setStep(2);
    slider->setPage(4);
    std::vector<double> heard;
    h.stage().listen(*slider, events::CHANGE, [&](const Event&) { heard.push_back(slider->value()); });

    slider->setValue(2.9); // a step from the minimum
    slider->setValue(2.2); // the same step: nothing
    EXPECT_EQ(heard, (std::vector<double>{2}));
    slider->setValue(100); // the end, though not a whole step
    EXPECT_EQ(slider->value(), 7);
    EXPECT_FLOAT_EQ(thumb->x(), 335 - 34);
    slider->setValue(0);
    // A touch on the thumb alone changes nothing; dragging it to the far end gives the maximum.
    heard.clear();
    h.press({117, 117});
    h.frame();
    EXPECT_TRUE(heard.empty());
    h.move({130, 117}); // not a whole step yet
    EXPECT_TRUE(heard.empty());
    h.move({1000, 117});
    h.release({1000, 117});
    EXPECT_EQ(heard, (std::vector<double>{7}));
    // A tap on the track beside the thumb moves a page towards it.
    h.tap({110, 117});
    EXPECT_EQ(slider->value(), 4); // 7 - 4, snapped to a step
    // A new range keeps the value within it.
    slider->setRange(0, 2);
    EXPECT_EQ(slider->value(), 2);

    // Vertical: the minimum at the bottom.
    auto tall = h.stage().addChild<Slider>(Orientation::Vertical);
    tall->resize(30, 200);
    tall->setRange(0, 10);
    tall->setValue(10);
    EXPECT_FLOAT_EQ(tall->thumb().y(), 0);
    tall->setValue(0);
    EXPECT_FLOAT_EQ(tall->thumb().y(), 170);
}

TEST(PickerList, ShowsThePromptOpensAListAndChooses) {
    Context ctx;
    Headless h;
    auto picker = h.stage().addChild<PickerList>(make<Button>(make<Quad>(200, 40)));
    picker->setPosition(100, 100);
    picker->setRowFactory([] { return make<Button>(make<Quad>(200, 30)); });
    picker->setPrompt("Chọn mức cược");
    picker->setItems({"1.000", "2.000", "5.000"});
    int changes = 0;
    h.stage().listen(*picker, events::CHANGE, [&](const Event&) { ++changes; });
    EXPECT_EQ(picker->button().text(), "Chọn mức cược");
    EXPECT_TRUE(h.tap(picker->button()));
    ASSERT_TRUE(picker->isOpen());
    Node* second = picker->list()->rowAt(1);
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(second->boundsIn(nullptr).y, 140 + 30); // under the picker
    EXPECT_TRUE(h.tap(*second));
    EXPECT_FALSE(picker->isOpen());
    EXPECT_EQ(picker->selectedIndex(), 1);
    EXPECT_EQ(picker->button().text(), "2.000");
    EXPECT_EQ(changes, 1);
    // Choosing the chosen one again, or tapping beside the list, changes nothing.
    h.tap(picker->button());
    h.tap(*picker->list()->rowAt(1));
    h.tap(picker->button());
    h.tap({1000, 600});
    EXPECT_FALSE(picker->isOpen());
    EXPECT_EQ(changes, 1);
    picker->setSelectedIndex(-1);
    EXPECT_EQ(picker->button().text(), "Chọn mức cược");
    EXPECT_EQ(changes, 2);
}
