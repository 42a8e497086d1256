#pragma once

#include "engine/core/Json.h"
#include "game/view/BaseScreen.h"

#include <string>

namespace game {

class ColumnRow;

/// A row of the purchase history: the amount of the entry's `card_code` ("kind_amount") in đồng, its
/// time and its kind; `setTitle` makes it the header. A piece missing from the code shows empty.
class ScreenDialogCaNhanItemHistory final : public BaseScreen {
public:
    static constexpr float kWidth = 800, kHeight = 50;
    ScreenDialogCaNhanItemHistory();

    void setTitle();
    void setData(const eng::Json& entry);
    [[nodiscard]] ColumnRow& row() const { return *row_; }
    /// The columns of an entry: amount, time, kind.
    [[nodiscard]] static std::vector<std::string> columns(eng::JsonView entry);

protected:
    [[nodiscard]] eng::Rect contentBounds() const override { return {0, 0, kWidth, kHeight}; }
    [[nodiscard]] bool hasContent() const override { return true; }

private:
    eng::Ref<ColumnRow> row_;
};

} // namespace game
