// The text module through the real GL back end: the ink lies where the text was measured at any
// window scale, and a sample sheet is saved under build/tour for a person to look at.
#include "engine/app/Headless.h"
#include "engine/core/Context.h"
#include "engine/display/Quad.h"
#include "engine/text/TextField.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "platform/Window.h"
#include "platform/gl/GlesBackend.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

using namespace eng;

namespace {

/// A window and its back end, opened for one test.
struct Gl {
    // Declared before the back end and therefore destroyed after it, so the window outlives what
    // draws in it.
    std::unique_ptr<platform::Window> window;
    std::unique_ptr<platform::GlesBackend> backend;
    // The back end is tried only once a window is open; either failure leaves it null with the
    // reason in error. The tests assert on it before use, since a constructor cannot stop a test.
    explicit Gl(int width, int height) {
        std::string error;
        window = platform::openWindow({"text", width, height, false, false}, error);
        if (window) backend = platform::GlesBackend::create(error);
        EXPECT_TRUE(backend) << error;
    }
};

struct Box {
    // Starts inside out, so the first bright pixel sets all four sides. With no ink, right and
    // bottom stay at -1. Both are inclusive pixel positions.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

/// Where pixels brighter than half lie.
Box ink(const std::vector<std::uint8_t>& rgba, int width, int height) {
    // Reads only the first of the four bytes of each pixel, the red one, which is enough for light
    // text on a dark ground.
    Box b;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4] > 128) {
                b.left = std::min(b.left, x), b.right = std::max(b.right, x);
                b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
            }
    return b;
}

// Fills the stage with one sample of each text feature, stacked downwards, with the boxed fields
// side by side in a last row.
void buildSheet(Stage& stage) {
    stage.setBackground(Color::rgb(0x4D080F));
    float y = 20;
    // Places a field at the current y and moves y below it with a gap of 12. The text must be set
    // beforehand, because the field's height decides where the next one goes.
    auto add = [&](Ref<TextField> t) {
        t->setPosition(20, y);
        stage.addChild(Ref<Node>(t));
        y += t->height() + 12;
    };
    auto plain = make<TextField>(TextFormat{.size = 30});
    plain->setText("Nguyễn Thị Ánh — Tiến Lên Miền Nam, Phỏm, Mậu Binh ♠♥♦♣");
    add(plain);
    auto bold = make<TextField>(TextFormat{.size = 30, .bold = true});
    bold->setText("ĐĂNG NHẬP · Ổ Ỗ Ẫ Ặ Ỵ · LỊCH SỬ SLOT");
    add(bold);
    auto glow = make<TextField>(
        TextFormat{.size = 56, .color = Color::rgb(0xFFD968), .bold = true, .glow = {Color::rgb(0x0E0534), 4, 3}});
    glow->setText("NỔ HŨ 1.234.567 VIZ");
    add(glow);
    // Wraps at 1090, which from x = 20 ends at 1110, inside the 1136-wide stage.
    auto markup = make<TextField>(TextFormat{.size = 24}, 1090, 0);
    markup->setWordWrap(true);
    // The argument for {3} carries tags and a {0} of its own, so the sheet shows how inserted text
    // is treated beside real markup.
    markup->setMarkup(Markup("Nạp SMS {0} {1} nhận {2} VIZ với cú pháp:<br/><font color='#FF0000'>{3}</font><br/>"
                             "đến <b>{4}</b>, <font size='30' bold='true'>cỡ 30</font>, "
                             "<font color=\"#66FFFF\" size=\"18\">cỡ 18</font>")("Viettel", "10.000", "8.000",
                                                                                 "NAP <b>vi</b> {0}", "9029"));
    add(markup);
    auto marks = make<TextField>(TextFormat{.size = 30});
    // The escapes are combining marks in UTF-8, placed on letters such as x and q that have no
    // ready-made accented character, so the marks have to be positioned on the base letter.
    marks->setText("Dấu rời: x\xcc\x81 q\xcc\xa3 X\xcc\x81\xcc\xa3 b\xcc\x83\xcc\x81 ǵ");
    add(marks);
    // Small sizes are where stacked accents are hardest to read; the last words also spell their
    // accents as separate marks.
    for (float size : {12.f, 16.f, 20.f}) {
        auto small = make<TextField>(TextFormat{.size = size});
        small->setText("Cỡ " + std::to_string(int(size)) +
                       ": Bài thủ hãy rời game để tránh phát sinh lỗi. "
                       "Tổ hợp: Nguye\xcc\x82\xcc\x83n Thi\xcc\xa3");
        add(small);
    }
    // From here y stays put, and the three boxes share a row: the label spans 20 to 260, the empty
    // input 280 to 640, the filled one 660 to 1020.
    auto label = make<Label>(TextFormat{.align = Align::Center, .valign = VAlign::Center}, 240, 60);
    label->setBackground(make<Quad>(1, 1, Color::rgb(0x0E0103)));
    label->setText("Nhãn giữa hộp");
    label->setPosition(20, y);
    stage.addChild(Ref<Node>(label));
    auto input = make<TextInput>(TextFormat{.color = Color::rgb(0)}, 360);
    input->setBackground(make<Quad>(1, 1, Color::rgb(0xFFFDF6)));
    input->setPrompt("Nhập tên đăng nhập");
    input->setPosition(280, y + 10);
    stage.addChild(Ref<Node>(input));
    // Shows the focused state with part of its text selected, beside the input that shows only its
    // prompt.
    auto typed = make<TextInput>(TextFormat{.color = Color::rgb(0)}, 360);
    typed->setBackground(make<Quad>(1, 1, Color::rgb(0xFFFDF6)));
    typed->setPosition(660, y + 10);
    stage.addChild(Ref<Node>(typed));
    typed->setText("Chào bạn, Nguyễn");
    typed->focus();
    typed->select(0, 4);
}

} // namespace

// Draws one line of text, reads the window's pixels back and compares the ink with the size the
// field reports.
TEST(TextOnGl, InkLiesWhereTheTextWasMeasuredAtAnyScale) {
    for (float scale : {1.f, 2.f}) {
        Context ctx;
        // The window grows with the scale while the stage stays 400 by 100, so at scale 2 the text
        // is drawn into 800 by 200 pixels but keeps its stage coordinates.
        Gl gl(int(400 * scale), int(100 * scale));
        ASSERT_TRUE(gl.backend);
        Headless h(400, 100, gl.backend.get(), scale);
        auto t = h.stage().addChild<TextField>();
        t->setText("Nguyễn Thị Ánh");
        t->setPosition(20, 30);
        h.draw();
        std::vector<std::uint8_t> rgba;
        int w = 0, hh = 0;
        // Pixels exist only after the draw above; the size that comes back is the one used to
        // index them.
        ASSERT_TRUE(gl.backend->readPixels(rgba, w, hh));
        const Box b = ink(rgba, w, hh);
        // Within two window pixels of the measured box across, and inside it down.
        EXPECT_NEAR(float(b.left), 20 * scale, 2 * scale) << scale;
        // The right side is inclusive, so one is added to get the edge of the ink.
        EXPECT_NEAR(float(b.right + 1), (20 + t->textWidth()) * scale, 2 * scale) << scale;
        // At scale 2 the field starts at pixel 60, and ink may begin no higher than 59.
        EXPECT_GE(float(b.top), 30 * scale - 1) << scale;
        EXPECT_LE(float(b.bottom), (30 + t->textHeight()) * scale) << scale;
        // Guards against clipped text: the ink has to cover more than 0.7 of the measured height,
        // which the accents above and the dot below make reachable.
        EXPECT_GT(float(b.bottom - b.top), 0.7f * t->textHeight() * scale) << scale;
    }
}

TEST(TextOnGl, SavesASampleSheet) {
    // The path hangs off the source folder given at build time, so the sheet lands in the same
    // place whatever the working directory.
    const std::filesystem::path folder = std::filesystem::path(NIMBO_SOURCE_DIR) / "build" / "tour";
    std::filesystem::create_directories(folder);
    struct Size {
        int width, height;
        const char* name;
    };
    for (Size s : {Size{1136, 640, "text-1136.png"}, Size{1920, 1080, "text-1920.png"}}) {
        Context ctx;
        Gl gl(s.width, s.height);
        ASSERT_TRUE(gl.backend);
        // The layout is always made for 1136 by 640 and only scaled by width, about 1.69 for the
        // larger window, so both pictures should show the same sheet.
        Headless h(1136, 640, gl.backend.get(), float(s.width) / 1136);
        buildSheet(h.stage());
        // Only the saving is checked here; how the text looks is left to the person who opens the
        // file.
        EXPECT_TRUE(h.savePng((folder / s.name).string())) << s.name;
    }
}
