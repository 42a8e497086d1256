#pragma once

#include "game/view/BaseScreen.h"

#include <string>

namespace game {

class WebPageView;

/// The full-screen web viewer: any page over the whole stage, under a band of 75 × `scaleMin` at
/// the top where its close control stands. It is made for the stage's size and is not scaled.
class AddWebView final : public BaseScreen {
public:
    static constexpr float kBand = 75;
    explicit AddWebView(const std::string& url);

    [[nodiscard]] WebPageView& page() const { return *page_; }

private:
    eng::Ref<WebPageView> page_;
};

} // namespace game
