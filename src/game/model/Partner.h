#pragma once

#include "engine/core/Json.h"

#include <cstdint>
#include <string>

namespace game {

/// A seller or buyer listed for the VIZ trading.
struct Partner {
    std::string DienThoai;
    std::string DisplayName;
    /// The bank account holder.
    std::string FullName;
    std::string Email;
    std::int64_t Id = 0;
    std::string SoTK;
    std::string TenNganHang;
    std::string TiGia;
    std::string Username;
    std::string label;
    std::int64_t money = 0;

    /// One entry of the sellers ("128") or buyers ("129") reply.
    static Partner read(eng::JsonView entry);
    /// The record as the controller hands it to the views: its fields under their own names.
    [[nodiscard]] eng::Json record() const;
    /// A record written by `record`.
    static Partner ofRecord(eng::JsonView record);
};

} // namespace game
