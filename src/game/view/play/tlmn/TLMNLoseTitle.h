#pragma once

#include "engine/display/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "game/controller/playgame/TLMNRules.h"
#include "game/view/BaseScreen.h"

#include <array>
#include <string>
#include <vector>

namespace game {

/// The banners beside a losing seat: the penalties left in its hand, or that it was caught without a
/// single play. Each banner exists once, so each kind shows at most once.
class TLMNLoseTitle : public BaseScreen {
public:
    TLMNLoseTitle();
    void setCong();
    /// Banners for the penalty keys of a result, in their order; unknown keys show nothing.
    void setTitle(const std::vector<std::string>& keys);
    /// Shows these banners, in this order.
    void setBanners(const std::vector<TLMNLoseBanner>& banners);
    /// The banners shown, top to bottom.
    [[nodiscard]] std::vector<TLMNLoseBanner> shown() const;

private:
    eng::Ref<eng::LayoutGroup> column_;
    std::array<eng::Ref<eng::Image>, 5> banners_;
};

} // namespace game
