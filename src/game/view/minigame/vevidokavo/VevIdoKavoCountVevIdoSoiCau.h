#pragma once

#include "game/view/BaseScreen.h"

#include <string>

namespace game {

/// A count badge of the statistics: the side's name on the left and its count on the right, over
/// the badge picture. Built with its values and never changed.
class VevIdoKavoCountVevIdoSoiCau final : public BaseScreen {
public:
    VevIdoKavoCountVevIdoSoiCau(const std::string& txtCua, int count);
    [[nodiscard]] int count() const { return count_; }

private:
    int count_;
};

} // namespace game
