// The gallery: every control of the kit on one design sheet of 1136 × 640, in the client's own art,
// drawn through the GL back end into an offscreen window and saved as PNG at each size asked for.
//
//     gallery [OUT_DIR]     writes OUT_DIR/gallery-1136x640.png and OUT_DIR/gallery-1920x1080.png
//                           (OUT_DIR defaults to gallery-shots)
#include "engine/app/Headless.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/Context.h"
#include "engine/display/FanMesh.h"
#include "engine/display/Image.h"
#include "engine/display/NineSlice.h"
#include "engine/display/Quad.h"
#include "engine/text/TextField.h"
#include "engine/ui/Check.h"
#include "engine/ui/ControlDefaults.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/List.h"
#include "engine/ui/PickerList.h"
#include "engine/ui/Radio.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TabBar.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/ToggleGroup.h"
#include "platform/Window.h"
#include "platform/desktop/SdlPictures.h"
#include "platform/gl/GlesBackend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

// The GL driver's libraries stay loaded, so that the sanitizers do not report their own leaks.
extern "C" int dlclose(void*) { return 0; }

using namespace eng;

namespace {

// The whole sheet is laid out in these units. `buildSheet` scales one root node to the window, so
// no size or position inside the columns depends on the output size.
constexpr float kDesignW = 1136, kDesignH = 640;
constexpr Color kGold = Color::rgb(0xFFD968), kText = Color::rgb(0xFFF3D6), kInk = Color::rgb(0x2A0408);

/// The art of the sheet, found by symbol name in the loaded atlases.
class Art {
public:
    // Keeps a reference, so the manager has to outlive this object and every lambda that captures
    // it.
    explicit Art(AssetManager& assets) : assets_(assets) {}

    // Callers pass the bare symbol name and the frame suffix is added here: "avatar5" is looked up
    // as "avatar50000". A missing frame is named on stderr and the null texture goes back to the
    // caller.
    Ref<Texture> texture(const std::string& name) const {
        Ref<Texture> t = assets_.getTexture(name + "0000");
        if (!t) std::fprintf(stderr, "gallery: no frame %s\n", name.c_str());
        return t;
    }
    Ref<Image> picture(const std::string& name) const { return make<Image>(texture(name)); }
    // `grid` is the stretchable centre as x, y, width and height. With {20, 20, 43, 21} at 83 ×
    // 61, a border of 20 is left on all four sides, since 20 + 43 + 20 = 83 and 20 + 21 + 20 = 61.
    Ref<NineSlice> panel(const std::string& name, Rect grid, float w, float h, Color color = kWhite) const {
        auto n = make<NineSlice>(texture(name), grid, w, h);
        n->setColor(color);
        return n;
    }
    /// The amber, red and green button skins, drawn small to be stretched by the grid that the
    /// dialogs' skins use.
    Ref<NineSlice> button(const std::string& name, Color color = kWhite) const {
        // Each call makes a new node, so several buttons and states can show one texture without
        // sharing a node. The 60 × 60 is just a starting size, which the button's own `resize`
        // replaces.
        return panel(name, {20, 20, 20, 20}, 60, 60, color);
    }

private:
    AssetManager& assets_;
};

// An empty string is useful too: the label factories of the pickers call this with "" to hand over
// a field that carries the format alone.
Ref<TextField> text(std::string_view s, float size = 22, Color color = kText, bool bold = false,
                    Align align = Align::Left) {
    TextFormat f;
    f.size = size, f.color = color, f.bold = bold, f.align = align;
    auto field = make<TextField>(f);
    field->setText(s);
    return field;
}

/// A small generated picture: a disc or a rounded box, lit from the upper left.
Ref<Texture> generated(RenderBackend& backend, int size, bool disc, bool filled) {
    std::vector<std::uint8_t> px(std::size_t(size * size * 4));
    const float r = float(size) / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Measured from the pixel's centre, which keeps the picture symmetrical: at size 56
            // the first column gives -27.5 and the last 27.5.
            const float dx = float(x) + 0.5f - r, dy = float(y) + 0.5f - r;
            // `d` is 0 in the middle and 1 on the outline, whichever shape is drawn, so the
            // shading below needs no case for each.
            float d = disc ? std::hypot(dx, dy) / r : std::max(std::abs(dx), std::abs(dy)) / r;
            // Rounds the box's corners with circles of radius 0.4 r centred 0.6 r out on both
            // axes. At size 56 the corner pixel lies 10.7 beyond that centre each way, so d = 15.1
            // / 11.2 = 1.35 and it falls outside; in the middle of a side the plain box distance
            // stays the larger.
            if (!disc)
                d = std::max(
                    d, std::hypot(std::max(0.f, std::abs(dx) - r * 0.6f), std::max(0.f, std::abs(dy) - r * 0.6f)) /
                           (r * 0.4f));
            // (1 - d) * r is the distance to the outline in pixels, so the clamp makes a ramp one
            // pixel wide. For a box of 56, the outermost pixel of a side gets 0.5, and whatever
            // lies beyond the outline gets 0.
            const float edge = std::clamp((1 - d) * r, 0.f, 1.f);
            // 0.75 in the middle, rising towards the upper left, where dx + dy is negative, and
            // falling to about 0.4 at the lower right of a disc.
            const float light = std::clamp(0.75f - (dx + dy) / (4 * r), 0.f, 1.f);
            // The outer 22 % of the radius is the gold ring; the rest is dark unless the mark
            // below covers it.
            const bool ring = d > 0.78f;
            float cr = ring ? 0.97f : 0.24f, cg = ring ? 0.78f : 0.03f, cb = ring ? 0.31f : 0.05f;
            // The mark stops at half the radius, so a dark gap stays between it and the ring,
            // which starts at 0.78.
            if (filled && d < 0.5f) cr = 1.f, cg = 0.85f + 0.1f * light, cb = 0.41f;
            // The factor runs from 0.6 to 1.1, so a bright channel can pass 1. The `min` calls
            // below are needed for that: 1.1 * 255 does not fit a byte.
            cr *= 0.6f + 0.5f * light, cg *= 0.6f + 0.5f * light, cb *= 0.6f + 0.5f * light;
            std::uint8_t* p = &px[std::size_t((y * size + x) * 4)];
            const float a = edge;
            // Colours are stored already multiplied by alpha. A half-covered outline pixel
            // therefore holds half its colour, and a pixel outside the shape is four zeros.
            p[0] = std::uint8_t(std::min(1.f, cr) * a * 255), p[1] = std::uint8_t(std::min(1.f, cg) * a * 255);
            p[2] = std::uint8_t(std::min(1.f, cb) * a * 255), p[3] = std::uint8_t(a * 255);
        }
    // The texture data is given the back end's address, so these pictures have to be released
    // while the back end still exists. `render` arranges that.
    auto data = make<TextureData>(&backend, backend.createTexture(size, size, px.data(), true), size, size, false);
    return make<Texture>(data, Rect{0, 0, float(size), float(size)}, 2);
}

/// A section's heading, in gold.
Ref<Node> heading(std::string_view s) { return text(s, 17, kGold, true); }

// The Up skin comes from the constructor; Down and Disabled reuse its picture in another colour,
// the latter partly transparent. A selected button has a picture of its own. All skins start at 60
// × 60 and the button takes its real size from `resize`.
Ref<Button> amberButton(const Art& art, std::string_view label, float w = 116, float h = 52) {
    auto b = make<Button>(art.button("HomeBtn1"));
    b->setSkin(ButtonState::Hover, art.button("HomeBtn3"));
    b->setSkin(ButtonState::Down, art.button("HomeBtn1", Color::rgb(0xC8A070)));
    b->setSkin(ButtonState::Disabled, art.button("HomeBtn1", Color::rgb(0x808080, 0.7f)));
    b->setSelectedSkin(ButtonState::Up, art.button("HomeBtn2"));
    b->resize(w, h);
    b->setPressedScale(0.95f);
    b->setLabel(text(label, 18, Color::rgb(0x4D080F), true, Align::Center));
    b->setLabelOffset(0, -2);
    return b;
}

// What `draw` needs after the sheet is built. Hover, press and an open list are brought about by
// input or a call once the controls are on the stage, so those three controls are handed out here.
struct Sheet {
    Ref<Node> root;
    Ref<Button> hover, pressed;
    Ref<PickerList> openPicker;
    std::vector<Ref<ToggleGroup>> groups; // a view keeps its groups
};

// Builds the column without attaching it and fills in `hover`, `pressed`, `openPicker` and
// `groups` of the sheet. `buildSheet` puts the result into its frame.
Ref<LayoutGroup> leftColumn(const Art& art, RenderBackend& backend, Sheet& sheet) {
    // The side padding of 24 leaves 540 - 48 = 492 for the content, and the rows and boxes of both
    // columns are sized to that width.
    auto col = make<LayoutGroup>(Layout::column(9).pad({24, 22, 24, 22}));
    col->resize(540, 0);

    col->addChild(heading("Nút bấm: thường, di chuột, đang nhấn, tắt, đã chọn"));
    // Five buttons of 92 and four gaps of 8 fill the 492 exactly, so a wider button or a sixth one
    // would overrun the column.
    auto states = col->addChild<LayoutGroup>(Layout::row(8));
    states->addChild(Ref<Node>(amberButton(art, "Thường", 92)));
    // This button and the next look normal until `draw` puts a pointer on them. The disabled and
    // selected states are properties and can be set right here.
    sheet.hover = amberButton(art, "Di chuột", 92);
    states->addChild(Ref<Node>(sheet.hover));
    sheet.pressed = amberButton(art, "Nhấn", 92);
    states->addChild(Ref<Node>(sheet.pressed));
    auto off = amberButton(art, "Tắt", 92);
    off->setEnabled(false);
    states->addChild(Ref<Node>(off));
    auto picked = amberButton(art, "Đã chọn", 92);
    // Replaces the dark label that `amberButton` made with a light one for the selected skin.
    picked->setLabel(text("Đã chọn", 18, kText, true, Align::Center));
    picked->setSelected(true);
    states->addChild(Ref<Node>(picked));

    col->addChild(heading("Biểu tượng bên trái, bên trên, nút hình, khung chín mảnh"));
    auto icons = col->addChild<LayoutGroup>(Layout::row(10).align(Layout::Start, Layout::Center));
    auto left = icons->addChild<Button>(art.button("HomeBtn3"));
    left->resize(150, 56);
    auto avatar = art.picture("avatar5");
    avatar->setScale(0.32f);
    left->setIcon(avatar, IconPosition::Left, 8);
    left->setLabel(text("Hồ sơ", 20, kText, true));
    auto top = icons->addChild<Button>(art.panel("ScreenDialogNewBg1", {24, 24, 20, 20}, 90, 90));
    top->resize(90, 84);
    auto coin = art.picture("HomeBtnMiniGame");
    coin->setScale(0.38f);
    top->setIcon(coin, IconPosition::Top, 2);
    top->setLabel(text("Mini game", 16, kText, false, Align::Center));
    top->setPressedScale(0.95f);
    icons->addChild<Button>(art.picture("PopupBtnClose"));
    auto fb = icons->addChild<Button>(art.picture("HomeBtnLoginFb"));
    fb->setScale(0.6f);

    col->addChild(heading("Thanh thẻ"));
    // A plain node, not a layout, because the panel and the tabs have to lie on top of each other.
    auto strip = col->addChild<Node>();
    strip->addChild(Ref<Node>(art.panel("ScreenDialogNewBgTabHuongDan", {40, 22, 60, 12}, 372, 56)));
    auto tabs = strip->addChild<TabBar>(
        [&art] {
            auto tab = make<Radio>();
            // A fully transparent quad gives the unselected tab its 180 × 46 extent while the
            // strip behind it stays visible.
            tab->setSkin(ButtonState::Up, make<Quad>(180, 46, Color::rgb(0, 0)));
            tab->setSelectedSkin(ButtonState::Up, art.panel("ScreenDialogNewTabActive", {30, 20, 80, 8}, 180, 46));
            tab->resize(180, 46);
            return tab;
        },
        Layout::row(0));
    // Centres the tabs in the strip: two tabs of 180 leave 6 on each side of 372, and a height of
    // 46 leaves 5 above and below in 56.
    tabs->setPosition(6, 5);
    tabs->addTab(text("Hướng dẫn nạp", 18, kInk, true, Align::Center));
    tabs->addTab(text("Câu hỏi thường gặp", 18, kText, false, Align::Center));

    col->addChild(heading("Ô đánh dấu và nút chọn một"));
    auto checks = col->addChild<LayoutGroup>(Layout::row(22).align(Layout::Start, Layout::Center));
    // The arguments are the shape and whether the mark is drawn. Each call generates a new
    // texture, which is cheap enough for the few used here.
    auto box = [&](bool disc, bool on) { return make<Image>(generated(backend, 56, disc, on)); };
    auto remember = checks->addChild<Check>(box(false, false), art.picture("PopupBgCheckDangKyCTV"));
    remember->setLabel(text("Ghi nhớ", 20));
    remember->setSelected(true);
    auto news = checks->addChild<Check>(box(false, false), box(false, true));
    news->setLabel(text("Nhận tin", 20));
    auto currency = make<ToggleGroup>();
    for (auto name : {"VIZ", "XU"}) {
        auto r = checks->addChild<Radio>(box(true, false), box(true, true));
        r->setLabel(text(name, 20, kGold, true));
        currency->add(*r);
    }
    // The group is not a node, so no parent in the tree holds it; its reference travels with the
    // sheet instead.
    sheet.groups.push_back(currency);

    col->addChild(heading("Nhãn có nền và biểu tượng"));
    auto label =
        col->addChild<Label>(TextFormat{.size = 22, .color = kGold, .bold = true, .valign = VAlign::Center}, 300, 44);
    label->setBackground(art.panel("ScreenDialogNewBgTabHuongDan", {30, 14, 80, 4}, 100, 22));
    label->setPadding({14, 0, 14, 0});
    auto money = art.picture("HomeBtnMiniGame");
    money->setScale(0.3f);
    label->setIcon(money, 8);
    label->setText("12.500.000 VIZ");

    col->addChild(heading("Danh sách thả xuống có lời nhắc"));
    auto pickers = col->addChild<LayoutGroup>(Layout::row(14));
    // Makes both pickers alike, so that the sheet can show one closed and one open.
    auto makePicker = [&art] {
        auto p = make<PickerList>(make<Button>(art.panel("PopupInsertText", {20, 20, 43, 21}, 83, 61)));
        p->resize(200, 46);
        p->button().setLabelFactory([] { return text("", 20, kInk, false, Align::Center); });
        p->setRowFactory([] {
            auto row = make<Button>(make<Quad>(10, 36, Color::rgb(0xFFFDF6)));
            row->setSkin(ButtonState::Hover, make<Quad>(10, 36, Color::rgb(0xFFE9A8)));
            row->setSelectedSkin(ButtonState::Up, make<Quad>(10, 36, Color::rgb(0xF7C64E)));
            row->setLabelFactory([] { return text("", 20, kInk, false, Align::Center); });
            return row;
        });
        p->setListBackground(art.panel("PopupBgPopup2", {16, 16, 50, 50}, 85, 85));
        // 108 is the height of three rows of 36, so the six items do not fit at once and the open
        // list has something to scroll.
        p->setListSize(200, 108);
        p->setPrompt("Chọn mức cược");
        p->setItems({"1.000", "2.000", "5.000", "10.000", "20.000", "50.000"});
        return p;
    };
    pickers->addChild(Ref<Node>(makePicker()));
    sheet.openPicker = makePicker();
    // The selection comes after `makePicker` has filled in the items it refers to.
    sheet.openPicker->setSelectedIndex(2);
    pickers->addChild(Ref<Node>(sheet.openPicker));

    return col;
}

// Needs no `Sheet`: every state shown in this column is set by calls made here, with no pointer
// involved.
Ref<LayoutGroup> rightColumn(const Art& art, RenderBackend& backend) {
    auto col = make<LayoutGroup>(Layout::column(9).pad({24, 22, 24, 22}));
    col->resize(540, 0);

    col->addChild(heading("Ô nhập: lời nhắc, biểu tượng, mật khẩu"));
    auto inputs = col->addChild<LayoutGroup>(Layout::row(12));
    // Two inputs of 240 and the gap of 12 make up the 492 of the column.
    auto input = [&](std::string_view prompt, const char* icon) {
        auto in = make<TextInput>(TextFormat{.size = 20, .color = kInk}, 240, 44);
        in->setBackground(art.panel("PopupInsertText", {20, 20, 43, 21}, 83, 61));
        in->setIcon(art.picture(icon), 6);
        in->setPadding({10, 8, 10, 8});
        in->setPrompt(prompt);
        return in;
    };
    auto name = input("Nhập tên đăng nhập", "PopupIconUser");
    name->setText("Nguyễn Thị Ánh");
    inputs->addChild(Ref<Node>(name));
    auto pass = input("Nhập mật khẩu", "PopupIconPass");
    pass->setPassword(true);
    pass->setText("matkhau123");
    inputs->addChild(Ref<Node>(pass));

    col->addChild(heading("Thanh trượt, bước 2, trang 4"));
    auto sliders = col->addChild<LayoutGroup>(Layout::row(18).align(Layout::Start, Layout::Center));
    auto thumb = make<Button>(make<Image>(generated(backend, 68, true, true)));
    auto slider = sliders->addChild<Slider>(Orientation::Horizontal,
                                            art.panel("ScreenDialogNewBgTabHuongDan", {30, 14, 80, 4}, 100, 22), thumb);
    slider->resize(300, 36);
    slider->setRange(0, 1'000'000);
    slider->setStep(2);
    slider->setPage(4);
    auto caption = sliders->addChild<Label>(TextFormat{.size = 20, .color = kGold, .bold = true}, 90, 0);
    // Registered before `setValue` below, because the change event is what gives the caption its
    // text. The slider stores this lambda, so the lambda holds a plain pointer to it; a counted
    // reference would make the slider keep itself alive.
    slider->listen(*slider, events::CHANGE,
                   [caption, s = slider.get()](const Event&) { caption->setText(std::to_string(int(s->value()))); });
    slider->setValue(640'000);
    // The same track art as above with the axes of grid and size swapped, so that the long side
    // stretches vertically.
    auto tall = sliders->addChild<Slider>(Orientation::Vertical,
                                          art.panel("ScreenDialogNewBgTabHuongDan", {14, 30, 4, 80}, 22, 100),
                                          make<Button>(make<Image>(generated(backend, 56, true, true))));
    tall->resize(30, 84);
    tall->setRange(0, 10);
    tall->setValue(7);

    // Added now to stand above the pages, but given its text later, since the page count is known
    // only once the tiles are in. The list's heading below works the same way.
    auto pageHeading = col->addChild<TextField>(TextFormat{.size = 17, .color = kGold, .bold = true});
    auto pages = col->addChild<Node>();
    pages->addChild(Ref<Node>(art.panel("ScreenDialogNewBg1", {24, 24, 20, 20}, 492, 130)));
    // Four tiles of 104 with gaps of 10 take 446 of the 492, and a fifth would need 560. Two rows
    // of 52 take 114 of the 130. That makes eight tiles a page, so the twelve tiles need a second
    // page.
    auto grid = pages->addChild<ScrollContainer>(
        Layout::tiledRows(10).align(Layout::Center, Layout::Center).paged(Layout::Horizontal),
        ScrollContainer::Horizontal);
    grid->resize(492, 130);
    grid->setPaging(true);
    const char* stakes[] = {"1K", "2K", "5K", "10K", "20K", "50K", "100K", "200K", "500K", "1M", "2M", "5M"};
    for (int i = 0; i < 12; ++i) {
        // Gives the last tile of each row of four the other skin: indices 3, 7 and 11.
        auto tile = grid->addChild<Button>(art.button(i % 4 == 3 ? "HomeBtn3" : "HomeBtn1"));
        tile->resize(104, 52);
        tile->setLabel(text(stakes[i], 22, Color::rgb(0x4D080F), true, Align::Center));
        // The last three, "1M", "2M" and "5M", are disabled.
        tile->setEnabled(i < 9);
    }
    pageHeading->setText("Cuộn theo trang, ô giữa trang: trang " + std::to_string(grid->pageIndex() + 1) + "/" +
                         std::to_string(grid->pageCount()));

    auto listHeading = col->addChild<TextField>(TextFormat{.size = 17, .color = kGold, .bold = true});
    auto framed = col->addChild<Node>();
    framed->addChild(Ref<Node>(art.panel("PopupBgPopup2", {16, 16, 50, 50}, 492, 120)));
    auto list = framed->addChild<List>();
    // The frame is 492 × 120 and the list 480 × 108, which leaves a border of 6 all round.
    list->setPosition(6, 6);
    list->resize(480, 108);
    list->setGap(4);
    list->setStretch(true);
    // The first function makes a row and the second fills it for an index. A row view may have
    // shown another index before, so the second has to set everything that depends on `i`, here
    // the height and the text.
    list->setRows(
        [](int) {
            auto row = make<Label>(TextFormat{.size = 18, .color = kInk, .valign = VAlign::Center}, 0, 0);
            row->setBackground(make<Quad>(10, 10, Color::rgb(0xF2E2C0)));
            row->setPadding({12, 0, 12, 0});
            return Ref<Node>(row);
        },
        [](Node& node, int i) {
            // The cast holds because the function above makes nothing but labels.
            auto& row = static_cast<Label&>(node);
            // Every third row is taller: index 1 gets 58 and index 2 gets 30. With uneven heights
            // a row's position cannot be had by multiplying its index.
            row.resize(480, i % 3 == 1 ? 58 : 30);
            row.setText("Hàng " + std::to_string(i + 1) + (i % 3 == 1 ? "  ·  cao gấp đôi" : ""));
        });
    list->setCount(10000);
    // Jumps to the middle of the 10,000 rows before the number of row views is read, so the
    // heading gives the count for a list that has been scrolled.
    list->scrollToIndex(4998);
    listHeading->setText("Danh sách 10.000 hàng cao thấp khác nhau, " + std::to_string(list->rowViews()) +
                         " khung hàng");
    return col;
}

// Later children are drawn over earlier ones, so the order is backdrop, then root; within the
// root, each frame's panel goes in before its column.
Sheet buildSheet(Stage& stage, const Art& art, RenderBackend& backend) {
    stage.setBackground(Color::rgb(0x1E0306));
    std::vector<Point> ring;
    // An ellipse with half-axes of 1100 and 700, in stage units and not scaled with the window.
    // Around its centre it covers a stage of 1136 × 640 completely; at 1920 × 1080 the corners lie
    // outside it and show the background colour.
    for (int i = 0; i < 64; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * float(i) / 64;
        ring.push_back({1100 * std::cos(a), 700 * std::sin(a)});
    }
    auto room =
        stage.addChild<FanMesh>(Point{0, 0}, Color::rgb(0xB81C22), ring, std::vector<Color>{Color::rgb(0x2A0408)});
    room->setPosition(stage.stageWidth() / 2, stage.stageHeight() * 0.45f);

    Sheet sheet;
    sheet.root = stage.addChild<Node>();
    // The smaller ratio keeps the whole sheet visible. For 1920 × 1080 the ratios are 1.690 and
    // 1.6875, so the sheet becomes 1917 × 1080 and the centring below moves it 1.5 to the right.
    const float scale = std::min(stage.stageWidth() / kDesignW, stage.stageHeight() / kDesignH);
    sheet.root->setScale(scale);
    sheet.root->setPosition((stage.stageWidth() - kDesignW * scale) / 2, (stage.stageHeight() - kDesignH * scale) / 2);

    auto title = sheet.root->addChild<TextField>(
        TextFormat{.size = 30, .color = kGold, .bold = true, .align = Align::Center}, kDesignW);
    title->setText("BỘ ĐIỀU KHIỂN");
    title->setGlow(Glow{Color::rgb(0x2A0408), 6, 2});
    title->setY(10);
    // Two frames of 540 and the gap of 16 take 1096, leaving 20 on each side of the design width.
    // The frames start at 54 and are 574 high, so they end at 628 of 640.
    auto panels = sheet.root->addChild<LayoutGroup>(Layout::row(16).align(Layout::Center, Layout::Start));
    panels->resize(kDesignW, 0);
    panels->setY(54);
    // A braced list is evaluated from left to right, so the left column is built first, and it
    // holds both references until the loop ends.
    for (const auto& column : {leftColumn(art, backend, sheet), rightColumn(art, backend)}) {
        auto framed = panels->addChild<Node>();
        framed->addChild(Ref<Node>(art.panel("PopupBgPopup", {50, 50, 52, 52}, 540, 574)));
        framed->addChild(Ref<Node>(column));
    }
    return sheet;
}

// A function of its own, so that the stage, the assets and the sheet are all destroyed on its
// return, before `render` ends the turn and lets the back end go.
bool draw(int width, int height, RenderBackend& backend, const std::string& assetsDir, const std::string& path);

// Renders one size with a context, window and back end of its own. Locals are destroyed in reverse
// order, so the back end goes before the window and the context goes last.
bool render(int width, int height, const std::string& assetsDir, const std::string& path) {
    Context context;
    std::string error;
    auto window = platform::openWindow({"gallery", width, height, false, false}, error);
    if (!window) return std::fprintf(stderr, "gallery: %s\n", error.c_str()), false;
    auto backend = platform::GlesBackend::create(error);
    if (!backend) return std::fprintf(stderr, "gallery: %s\n", error.c_str()), false;
    const bool saved = draw(width, height, *backend, assetsDir, path);
    // What the turn still keeps holds textures, which must go before the back end does.
    context.endTurn();
    return saved;
}

bool draw(int width, int height, RenderBackend& backend, const std::string& assetsDir, const std::string& path) {
    Headless h(float(width), float(height), &backend);

    // `services` holds the addresses of `pictures` and the back end, so both are declared ahead of
    // the manager and outlive it.
    platform::SdlPictures pictures;
    AssetServices services;
    services.backend = &backend;
    services.pictures = &pictures;
    services.root = assetsDir;
    AssetManager assets(services, 2);
    for (const char* atlas : {"SelectGameNew@2x", "SelectGame@2x"}) {
        assets.enqueue(assetsDir + "/spritesheet/" + atlas + ".png");
        assets.enqueue(assetsDir + "/spritesheet/" + atlas + ".xml");
    }
    // Loading advances with the frames run below and the callback ends the wait. The limit of 600
    // frames turns a load that never finishes into an error message instead of a hang.
    bool loaded = false;
    assets.loadQueue(h.stage(), {}, [&] { loaded = true; });
    for (int i = 0; i < 600 && !loaded; ++i) h.frame();
    if (!loaded) return std::fprintf(stderr, "gallery: the atlases did not load from %s\n", assetsDir.c_str()), false;

    Art art(assets);
    Sheet sheet = buildSheet(h.stage(), art, backend);
    // One draw before any pointer input lets the layouts place the buttons, because `centreOf` is
    // asked for their positions next.
    h.draw();
    // The states that a pointer makes: one button under the mouse, one held down by a finger, and
    // the second picker open.
    h.move(Headless::centreOf(*sheet.hover));
    h.stage().pointerDown(1, Headless::centreOf(*sheet.pressed));
    sheet.openPicker->open();
    // Gives the transitions started by the pointer and the opening list time to run before the
    // picture is taken.
    for (int i = 0; i < 30; ++i) h.frame();
    // Saved while the finger is still down; the release that follows would end the pressed state.
    const bool saved = h.savePng(path);
    h.stage().pointerUp(1, Headless::centreOf(*sheet.pressed));
    if (!saved)
        std::fprintf(stderr, "gallery: could not write %s\n", path.c_str());
    else
        std::printf("%s\n", path.c_str());
    return saved;
}

} // namespace

int main(int argc, char** argv) {
    const std::string out = argc > 1 ? argv[1] : "gallery-shots";
    std::error_code error;
    // A directory that already exists is no error here, so repeated runs write into the same
    // place.
    std::filesystem::create_directories(out, error);
    if (error) return std::fprintf(stderr, "gallery: %s: %s\n", out.c_str(), error.message().c_str()), 1;
    bool ok = true;
    // `render` stands to the left of `&&`, so the second size is still drawn when the first has
    // failed, while `ok` stays false for the exit code.
    for (auto [w, h] : {std::pair{1136, 640}, std::pair{1920, 1080}})
        ok = render(w, h, NIMBO_ASSETS_DIR, out + "/gallery-" + std::to_string(w) + "x" + std::to_string(h) + ".png") &&
             ok;
    return ok ? 0 : 1;
}
