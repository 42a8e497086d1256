#pragma once

#include "game/view/BaseScreen.h"
#include "game/view/web/WebPageDocument.h"
#include "platform/WebView.h"

#include <cstdint>
#include <memory>
#include <string>

namespace eng {
class ScrollContainer;
}

namespace game {

/// A web page inside the client, in a box of `width` × `height`. Where the platform has web views
/// (the browser) the page is the platform's, kept over the box wherever the box is drawn, hidden
/// while the view is off the stage or hidden, and removed with the view. Elsewhere the view fetches
/// the address over HTTP and shows its headings, paragraphs, lists, tables and pictures in a
/// scrolling column, in dark text for a paper panel; pictures load over http(s) only, with the asset
/// store's caps. Each `load` replaces the page; the fetch ends with the view.
class WebPageView final : public BaseScreen {
public:
    WebPageView(float width, float height);
    ~WebPageView() override;

    void load(const std::string& url);
    /// Shows a page's text as if it had been fetched from `url`, then dispatches "change".
    void show(const std::string& url, std::string_view html);

    [[nodiscard]] const std::string& url() const { return url_; }
    [[nodiscard]] const WebPageDocument& document() const { return document_; }
    [[nodiscard]] eng::ScrollContainer& scroller() const { return *scroll_; }
    [[nodiscard]] bool loading() const { return request_ != 0; }
    /// Whether the platform shows the page (then `document()` stays empty).
    [[nodiscard]] bool framed() const { return frame_ != nullptr; }

protected:
    void _addToStage() override;
    void _removeFromStage() override;

private:
    void addBlock(const WebPageDocument::Block& block);
    void addRow(const WebPageDocument::Block& block);
    void addPicture(const WebPageDocument::Block& block);
    void showNotice(std::string_view text);
    void cancel();
    /// Keeps the platform's page over the box as the box is drawn now.
    void placeFrame();

    float width_, height_;
    std::string url_;
    WebPageDocument document_;
    eng::Ref<eng::ScrollContainer> scroll_;
    /// The table that rows go into, and its height so far.
    eng::Ref<eng::Node> table_;
    float tableHeight_ = 0;
    std::uint64_t request_ = 0;
    std::unique_ptr<platform::WebView> frame_;
    /// Where the platform's page was last put; all zero while it is hidden.
    eng::Rect placed_{};
};

} // namespace game
