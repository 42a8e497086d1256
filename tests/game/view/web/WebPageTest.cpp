#include "game/view/EntryFixture.h"

#include "engine/ui/ScrollContainer.h"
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
    ASSERT_EQ(doc.blocks.size(), 10u);
    EXPECT_EQ(doc.blocks[0].kind, Kind::Heading);
    EXPECT_EQ(doc.blocks[0].level, 1);
    EXPECT_EQ(doc.blocks[0].text, "Tiến Lên");
    EXPECT_EQ(doc.blocks[1].text, "Đánh ba bích trước —A");
    EXPECT_EQ(doc.blocks[2].kind, Kind::ListItem);
    EXPECT_EQ(doc.blocks[2].level, 1);
    EXPECT_EQ(doc.blocks[3].level, 2);
    EXPECT_EQ(doc.blocks[4].level, 0);
    EXPECT_EQ(doc.blocks[5].kind, Kind::TableRow);
    EXPECT_TRUE(doc.blocks[5].header);
    EXPECT_EQ(doc.blocks[6].cells, (std::vector<std::string>{"1", "20.000"}));
    EXPECT_EQ(doc.blocks[7].kind, Kind::Picture);
    EXPECT_EQ(doc.blocks[7].src, "/a.png");
    EXPECT_EQ(doc.blocks[9].text, "Hết");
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
    EXPECT_NE(test::EntryFixture::texts(*view).find("Không tải được trang."), std::string::npos);
}
