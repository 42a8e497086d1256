/*
 * Checks how a web page is turned into a document of blocks and how a view shows it. The first
 * test parses an HTML string and resolves picture addresses without any client. The other two put
 * a view on a headless stage, call load() and pump the client before looking at the result.
 * Without a platform frame the view ends up with parsed blocks to scroll; with one, the address
 * and the view's box on the stage are handed to the frame, and a fake records them.
 */
#include "game/view/EntryFixture.h"

#include "engine/ui/ScrollContainer.h"
#include "game/PlatformServices.h"
#include "game/view/web/WebPageDocument.h"
#include "game/view/web/WebPageView.h"

#include <gtest/gtest.h>

using game::WebPageDocument;
using Kind = WebPageDocument::Block::Kind;

TEST(WebPageDocument, ReadsHeadingsListsTablesAndPicturesAndDropsScripts) {
    const auto doc =
        WebPageDocument::parse("<html><head><title>Luật &amp; chơi</title><style>p{color:red}</style>"
                               "<script>alert('<p>x</p>')</script></head><body><h1>Tiến   Lên</h1>"
                               "<p>Đánh <b>ba bích</b> trước&nbsp;&#8212;&#x41;</p><!-- <p>hidden</p> -->"
                               "<ol><li>Một</li><li>Hai</li></ol><ul><li>Chấm</li></ul>"
                               "<table><tr><th>Gói</th><th>Giá</th></tr><tr><td>1</td><td>20.000</td></tr></table>"
                               "<img alt='Hình' src=\"/a.png\"><img src='javascript:x'><p>Hết</body>");
    EXPECT_EQ(doc.title, "Luật & chơi");
    // The ten include block 8, the picture with the javascript: source, which sits between
    // "/a.png" and the last paragraph.
    ASSERT_EQ(doc.blocks.size(), 10u);
    EXPECT_EQ(doc.blocks[0].kind, Kind::Heading);
    EXPECT_EQ(doc.blocks[0].level, 1);
    EXPECT_EQ(doc.blocks[0].text, "Tiến Lên");
    // Inline tags leave no break in the text, and both decimal and hexadecimal references are
    // decoded: &#8212; is the dash and &#x41; is A.
    EXPECT_EQ(doc.blocks[1].text, "Đánh ba bích trước —A");
    EXPECT_EQ(doc.blocks[2].kind, Kind::ListItem);
    // For a list item, level is its number in an ordered list, counted from 1, and 0 in a bulleted
    // one.
    EXPECT_EQ(doc.blocks[2].level, 1);
    EXPECT_EQ(doc.blocks[3].level, 2);
    EXPECT_EQ(doc.blocks[4].level, 0);
    EXPECT_EQ(doc.blocks[5].kind, Kind::TableRow);
    EXPECT_TRUE(doc.blocks[5].header);
    EXPECT_EQ(doc.blocks[6].cells, (std::vector<std::string>{"1", "20.000"}));
    EXPECT_EQ(doc.blocks[7].kind, Kind::Picture);
    EXPECT_EQ(doc.blocks[7].src, "/a.png");
    EXPECT_EQ(doc.blocks[9].text, "Hết");
    // A leading slash keeps only scheme, host and port; a plain relative path replaces what
    // follows the last slash, so /x/ stays.
    EXPECT_EQ(WebPageDocument::resolve("http://h:1/x/rule.html?a", "/a.png"), "http://h:1/a.png");
    EXPECT_EQ(WebPageDocument::resolve("http://h:1/x/rule.html", "b/c.png"), "http://h:1/x/b/c.png");
    EXPECT_EQ(WebPageDocument::resolve("http://h:1/x", "javascript:alert(1)"), "");
    EXPECT_EQ(WebPageDocument::resolve("http://h:1/x", "file:///etc/passwd"), "");
    EXPECT_TRUE(WebPageDocument::parse("<p unclosed").blocks.empty());
}

TEST(WebPageView, FetchesThePageAndScrolls) {
    test::EntryFixture client;
    auto view = client.headless.stage().addChild<game::WebPageView>(400, 200);
    view->load("http://127.0.0.1:2095/huong-dan");
    client.pump(200);
    EXPECT_FALSE(view->loading());
    EXPECT_GT(view->document().blocks.size(), 5u);
    EXPECT_GT(view->scroller().maxScroll().y, 0);
    view->scroller().scrollToEnd();
    EXPECT_GT(view->scroller().scrollY(), 0);
    view->load("http://127.0.0.1:2095/no-such-page");
    client.pump(200);
    // A failed load is reported as text inside the view itself.
    EXPECT_NE(test::EntryFixture::texts(*view).find("Không tải được trang."), std::string::npos);
}

namespace {
/// What the browser's iframe is told.
struct FakeFrame final : platform::WebView {
    // Kept outside the frame so that it can still be read once the frame is destroyed; it must
    // outlive the frame.
    struct Seen {
        std::string url;
        eng::Rect place{};
        bool gone = false;
    };
    explicit FakeFrame(Seen& into) : seen(into) {}
    ~FakeFrame() override { seen.gone = true; }
    void load(const std::string& url) override { seen.url = url; }
    void place(float x, float y, float w, float h) override { seen.place = {x, y, w, h}; }
    Seen& seen;
};
} // namespace

TEST(WebPageView, APlatformPageFollowsTheBoxAndGoesWithTheView) {
    test::EntryFixture client;
    FakeFrame::Seen seen;
    game::PlatformServices::getInstall().openWebView = [&] { return std::make_unique<FakeFrame>(seen); };
    auto holder = client.headless.stage().addChild<eng::Node>();
    holder->setPosition(100, 50);
    holder->setScale(0.5f);
    auto view = holder->addChild<game::WebPageView>(400, 200);
    view->setPosition(20, 10);
    view->load("http://127.0.0.1:2095/huong-dan");
    client.pump(50);
    EXPECT_TRUE(view->framed());
    EXPECT_FALSE(view->loading()) << "the platform fetches the page, not the client";
    EXPECT_EQ(seen.url, "http://127.0.0.1:2095/huong-dan");
    // Position and size both take the holder's scale: 100 + 20 * 0.5 = 110, 50 + 10 * 0.5 = 55,
    // and 400 by 200 becomes 200 by 100.
    EXPECT_EQ((std::vector<float>{seen.place.x, seen.place.y, seen.place.width, seen.place.height}),
              (std::vector<float>{110, 55, 200, 100}));
    holder->setPosition(0, 0);
    holder->setScale(1);
    client.pump(50);
    EXPECT_EQ((std::vector<float>{seen.place.x, seen.place.y, seen.place.width, seen.place.height}),
              (std::vector<float>{20, 10, 400, 200}));
    holder->setVisible(false);
    client.pump(50);
    EXPECT_TRUE(seen.place.isEmpty()) << "hidden with its dialog";
    holder->setVisible(true);
    client.pump(50);
    EXPECT_FALSE(seen.place.isEmpty());
    holder->removeFromParent();
    // No pump comes between the removal and this check, so the frame has to be hidden during the
    // removal itself.
    EXPECT_TRUE(seen.place.isEmpty()) << "hidden off the stage";
    view.reset();
    holder.reset();
    client.pump(50);
    EXPECT_TRUE(seen.gone) << "removed with the view";
}
