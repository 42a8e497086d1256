#pragma once

#include "engine/core/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace game {

/// A spin package of the wheel: its title above its price, on a button that keeps the package's
/// record.
class VongQuayTambaButton final : public eng::Button {
public:
    static constexpr float LINE_W = 140, LINE_H = 30;

    explicit VongQuayTambaButton(eng::Ref<eng::Node> skin = {});

    /// Keeps the record {title, money, nSpin} and shows its title and its price grouped by three.
    void setData(const eng::Json& record);
    [[nodiscard]] const eng::Json& getData() const { return data_; }
    [[nodiscard]] const eng::Label& priceLine() const { return *lbPrice; }

private:
    eng::Json data_ = eng::Json::object();
    eng::Ref<eng::Label> lbTitle, lbPrice;
};

} // namespace game
