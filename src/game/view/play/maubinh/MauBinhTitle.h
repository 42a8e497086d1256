#pragma once

#include "engine/display/Image.h"
#include "game/view/BaseScreen.h"

#include <string_view>

namespace game {

/// The title plate under a Mậu Binh fan: the hand of a row, a foul, a sweep or a white win. Each
/// operation replaces the picture; a type it does not know shows none.
class MauBinhTitle : public BaseScreen {
public:
    MauBinhTitle();

    /// The plate with the hand of a row (the hand type of the row's score), centred.
    void showTitleChi(int type);
    /// The plate with the foul, centred.
    void showBinhLung();
    /// The three-row win (n above 0) or loss, resting on the plate's bottom edge; the plate as it is.
    void showSapHam(std::int64_t n);
    /// The sweep of everyone (n above 0) or being swept, placed like `showSapHam`.
    void showSapLang(std::int64_t n);
    /// The white win of that type, placed like `showSapHam`, without the plate.
    void showWhiteType(std::string_view type);

    [[nodiscard]] bool plateShown() const { return plate_->visible(); }
    /// The name of the picture shown, "" for none.
    [[nodiscard]] const std::string& picture() const { return picture_; }

    /// The picture names of the hand types 0 to 9.
    static std::string_view handPicture(int type);

private:
    void setPicture(std::string_view name, bool onBottomEdge);

    eng::Ref<eng::Image> plate_;
    eng::Ref<eng::Image> image_;
    std::string picture_;
};

} // namespace game
