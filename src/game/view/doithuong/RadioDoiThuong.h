#pragma once

#include "engine/core/Json.h"
#include "engine/ui/Radio.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace eng {
class Label;
}

namespace game {

class LoadImageFromUrl;

/// The prize tile, 217 × 253, a selectable tile of its user's toggle group: a picture area at the top
/// (a carrier's plate for "VIETTEL", "VINAPHONE" and "MOBIFONE", else the picture at the address that
/// `type` holds), the name line, and the price on a plate. A record with `km` above 0 shows the price
/// after that discount.
class RadioDoiThuong final : public eng::Radio {
public:
    static constexpr float kWidth = 217, kHeight = 253;
    RadioDoiThuong();
    ~RadioDoiThuong() override;

    void setData(std::string_view name, double price, std::string_view type, const eng::Json& record = {});
    /// The face value of a card tile.
    std::int64_t faceValue = 0;
    [[nodiscard]] std::int64_t getMoney() const { return faceValue; }
    [[nodiscard]] const std::string& getVendor() const { return type_; }
    [[nodiscard]] const eng::Json& getData() const { return record_; }
    [[nodiscard]] double money() const { return money_; }
    [[nodiscard]] std::string nameLine() const;
    [[nodiscard]] std::string priceLine() const;
    /// The price as shown: less `km` of the record when it is above 0.
    [[nodiscard]] static double shownPrice(double money, const eng::Json& record);

private:
    eng::Ref<eng::Node> plate_;
    eng::Ref<LoadImageFromUrl> picture_;
    eng::Ref<eng::Label> name_, price_;
    std::string type_;
    double money_ = 0;
    eng::Json record_ = eng::Json::object();
};

} // namespace game
