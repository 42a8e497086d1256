/*
 * Shows a page in one of two ways, settled in the constructor: a platform frame kept over the box,
 * or a column of nodes built from fetched text. Without a frame, `load` starts the fetch, its
 * callback passes the body to `show`, and `show` parses it and has `addBlock` turn each block into
 * nodes under `scroll_`. `url_` ties these steps together: the callback drops an answer whose
 * address no longer matches it, and pictures are resolved against it. `table_` and `tableHeight_`
 * carry a table from one row to the next.
 */
#include "game/view/web/WebPageView.h"

#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/display/Mask.h"
#include "engine/display/Quad.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollContainer.h"
#include "game/PlatformServices.h"
#include "game/log/Console.h"
#include "game/model/MainData.h"
#include "game/view/widget/Widgets.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr float kPagePad = 16, kPageGap = 10, kBullet = 28, kCellPad = 8;
constexpr float kHeadingSizes[] = {34, 30, 26, 22, 20, 18};
constexpr std::uint32_t kPageInk = 0x2A0408, kHeadingInk = 0x7D1018, kRule = 0xC9821C, kHeaderCell = 0xF3DFB0;
// The limit handed to the HTTP request: 1 << 20 = 1,048,576 bytes.
constexpr std::size_t kPageBytes = 1 << 20;
} // namespace

WebPageView::WebPageView(float width, float height) : width_(width), height_(height) {
    scroll_ = addChild<eng::ScrollContainer>(
        eng::Layout::column(kPageGap).pad({kPagePad, kPagePad, kPagePad, kPagePad}), eng::ScrollContainer::Vertical);
    scroll_->resize(width, height);
    setMask(eng::Mask::rectangle({0, 0, width, height}));
    if (const auto& open = PlatformServices::getInstall().openWebView) frame_ = open();
    // The frame is not a node of the tree, so a move or a hidden ancestor does not carry over to
    // it; the box is checked again on each frame.
    if (frame_) onEnterFrame([this](double) { placeFrame(); });
}

void WebPageView::_addToStage() { placeFrame(); }

void WebPageView::_removeFromStage() {
    if (!frame_) return;
    // `placed_` is zeroed along with the frame, so that `placeFrame` sees a difference and places
    // it again when the view returns.
    frame_->place(0, 0, 0, 0);
    placed_ = {};
}

void WebPageView::placeFrame() {
    if (!frame_) return;
    bool shown = onStage();
    // A view can be visible itself under a hidden ancestor, so the whole chain of parents must be
    // visible.
    for (const eng::Node* n = this; shown && n; n = n->parent()) shown = n->visible();
    eng::Rect box{};
    if (shown) {
        // The box comes from two opposite corners, ordered by `min` and `abs` because a mirrored
        // ancestor can swap them: x at 300 and 100 gives a box at 100, 200 wide.
        const eng::Point a = localToGlobal({0, 0}), b = localToGlobal({width_, height_});
        box = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    // This runs on each frame, so the platform is called only when the box has changed.
    if (box.x == placed_.x && box.y == placed_.y && box.width == placed_.width && box.height == placed_.height) return;
    placed_ = box;
    frame_->place(box.x, box.y, box.width, box.height);
}

WebPageView::~WebPageView() { cancel(); }

void WebPageView::cancel() {
    if (!request_) return;
    if (auto* http = PlatformServices::getInstall().http) http->cancel(request_);
    request_ = 0;
}

void WebPageView::load(const std::string& url) {
    // The old fetch ends first, since its id in `request_` is about to be overwritten.
    cancel();
    url_ = url;
    scroll_->removeChildren();
    if (frame_) return frame_->load(url);
    auto* http = PlatformServices::getInstall().http;
    if (!http) return showNotice("Không tải được trang.");
    platform::HttpRequest request;
    request.url = url;
    request.maxBytes = kPageBytes;
    // The callback holds the view weakly, so an answer that outlives the view finds null and is
    // dropped.
    eng::WeakRef<WebPageView> self(this);
    request_ = http->request(request, [self, url](const platform::HttpResponse& answer) {
        auto* view = self.get();
        if (!view || view->url_ != url) return;
        // Cleared before anything is shown, so that listeners to the change event already find
        // `loading()` false.
        view->request_ = 0;
        if (!answer.ok()) {
            Console::log("web page " + url + ": " + answer.error);
            return view->showNotice("Không tải được trang.");
        }
        view->show(url, answer.body);
    });
}

void WebPageView::show(const std::string& url, std::string_view html) {
    // Set before the blocks are added, because `addPicture` resolves relative addresses against
    // it.
    url_ = url;
    document_ = WebPageDocument::parse(html);
    scroll_->removeChildren();
    // The old table has just left the column; a page that opens with a row would otherwise add it
    // to that detached node.
    table_.reset();
    for (const auto& block : document_.blocks) addBlock(block);
    scroll_->scrollToStart();
    dispatch(eng::events::CHANGE);
}

void WebPageView::showNotice(std::string_view text) {
    // The label is half the view's height with its text centred in it: in a view 400 high, the
    // text sits about 100 below the label's top.
    auto label = Widgets::label(20, kPageInk, eng::Align::Center, width_ - 2 * kPagePad, height_ / 2);
    label->setText(text);
    scroll_->addChild(label);
}

void WebPageView::addBlock(const WebPageDocument::Block& block) {
    using Kind = WebPageDocument::Block::Kind;
    // Rows that follow one another make one table, without the column's gap between them.
    if (block.kind != Kind::TableRow) table_.reset();
    const float textW = width_ - 2 * kPagePad;
    switch (block.kind) {
    case Kind::Heading: {
        // Clamping keeps the index inside the six sizes: level 1 gives 34, level 6 gives 18, and a
        // level of 0 is treated as 1.
        auto label = Widgets::label(kHeadingSizes[std::clamp(block.level, 1, 6) - 1], kHeadingInk, eng::Align::Left,
                                    textW, 0, true);
        label->field().setWordWrap(true);
        label->setText(block.text);
        scroll_->addChild(label);
        break;
    }
    case Kind::Paragraph: {
        auto label = Widgets::label(20, kPageInk, eng::Align::Left, textW, 0);
        label->field().setWordWrap(true);
        label->setText(block.text);
        scroll_->addChild(label);
        break;
    }
    case Kind::ListItem: {
        auto row = eng::make<eng::Node>();
        // The mark is right-aligned in 28 - 6 = 22, so numbers of different lengths end at the
        // same edge, 6 before the text.
        auto mark = Widgets::label(20, kHeadingInk, eng::Align::Right, kBullet - 6, 0, true);
        mark->setText(block.level > 0 ? std::to_string(block.level) + "." : "•");
        row->addChild(mark);
        auto label = Widgets::label(20, kPageInk, eng::Align::Left, textW - kBullet, 0);
        label->field().setWordWrap(true);
        label->setText(block.text);
        label->setX(kBullet);
        row->addChild(label);
        scroll_->addChild(row);
        break;
    }
    case Kind::TableRow:
        addRow(block);
        break;
    case Kind::Picture:
        addPicture(block);
        break;
    }
}

void WebPageView::addRow(const WebPageDocument::Block& block) {
    const float rowW = width_ - 2 * kPagePad;
    // A row without cells counts as one, which avoids a division by zero. With a width of 432,
    // `rowW` is 400 and four cells get 100 each, 84 of it for text.
    const float cellW = rowW / float(std::max<std::size_t>(block.cells.size(), 1));
    auto row = eng::make<eng::Node>();
    // Cells wait here until the tallest one has set `rowH`, since the header's background needs
    // that height and must be added beneath them.
    std::vector<eng::Ref<eng::Label>> cells;
    float rowH = 0;
    for (std::size_t i = 0; i < block.cells.size(); ++i) {
        auto cell = Widgets::label(18, kPageInk, eng::Align::Left, cellW - 2 * kCellPad, 0, block.header);
        cell->field().setWordWrap(true);
        cell->setText(block.cells[i]);
        cell->setPosition(float(i) * cellW + kCellPad, kCellPad);
        rowH = std::max(rowH, cell->height() + 2 * kCellPad);
        cells.push_back(cell);
    }
    if (block.header) row->addChild<eng::Quad>(rowW, rowH, eng::Color::rgb(kHeaderCell));
    for (auto& cell : cells) row->addChild(cell);
    // The grid: a rule under the row and between its cells.
    row->addChild<eng::Quad>(rowW, 1, eng::Color::rgb(kRule))->setY(rowH - 1);
    for (std::size_t i = 1; i < block.cells.size(); ++i)
        row->addChild<eng::Quad>(1, rowH, eng::Color::rgb(kRule))->setX(float(i) * cellW);
    if (!table_) {
        table_ = eng::make<eng::Node>();
        tableHeight_ = 0;
        scroll_->addChild(table_);
    }
    // Rows stack by their summed heights: after rows of 36 and 60, the third starts at 96.
    row->setY(tableHeight_);
    tableHeight_ += rowH;
    table_->addChild(row);
}

void WebPageView::addPicture(const WebPageDocument::Block& block) {
    const std::string src = WebPageDocument::resolve(url_, block.src);
    auto* store = MainData::getInstall().assets;
    if (src.empty() || !store) return;
    // Added empty before the load, so the picture keeps its place in the page however late it
    // arrives.
    auto image = scroll_->addChild<eng::Image>();
    const float maxW = width_ - 2 * kPagePad;
    // A newer page may remove the image while its texture is still loading, hence the weak
    // reference.
    eng::WeakRef<eng::Image> weak(image);
    store->loadTexture(*this, src, [weak, maxW](eng::Ref<eng::Texture> texture) {
        auto* picture = weak.get();
        if (!picture || !texture) return;
        picture->setTexture(texture);
        const float w = picture->width(), h = picture->height();
        // Only pictures that are too wide shrink, in proportion: 800 × 600 with `maxW` 400 becomes
        // 400 × 300.
        if (w > maxW && w > 0) picture->resize(maxW, h * maxW / w);
    });
}

} // namespace game
