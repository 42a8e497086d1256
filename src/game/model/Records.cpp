/*
 * Copies seller, buyer and agency data field by field between JSON and structs. A server reply
 * becomes an Agency or a Partner through `read`; `record` and `ofRecord` carry a Partner to JSON
 * and back, and `from` turns a Partner into an Agency. The server's key names matter only in the
 * two `read` functions.
 */
#include "game/model/Agency.h"
#include "game/model/Partner.h"

namespace game {

Agency Agency::read(eng::JsonView e, int idx) {
    Agency a;
    a.id = e["player_id"].i64();
    a.bank_account__name = e["bank_account__name"].str();
    a.bank_account_number = e["bank_account_number"].str();
    a.bank_address = e["address"].str();
    a.bank_email = e["email"].str();
    a.bank_name = e["bank_name"].str();
    a.bank_rate_viz_to_vnd = e["rate_viz_to_vnd"].num();
    a.bank_skype = e["skype"].str();
    a.money = e["money"].i64();
    a.bank_phone = e["phone_number"].str();
    a.idx = idx;
    return a;
}

// `label` stays empty, as it is not taken from the reply; SoTK and FullName come from longer
// server keys.
Partner Partner::read(eng::JsonView e) {
    Partner p;
    p.DienThoai = e["DienThoai"].str();
    p.DisplayName = e["DisplayName"].str();
    p.Email = e["Email"].str();
    p.Id = e["Id"].i64();
    p.SoTK = e["SoTaiKhoanNganHang"].str();
    p.TenNganHang = e["TenNganHang"].str();
    p.TiGia = e["TiGia"].str();
    p.Username = e["Username"].str();
    p.FullName = e["TenChuTaiKhoan"].str();
    p.money = e["Money"].i64();
    return p;
}

// The keys must match those in `ofRecord`, not the server's: the account number is "SoTK" here but
// "SoTaiKhoanNganHang" in a reply.
eng::Json Partner::record() const {
    return {{"DienThoai", DienThoai},
            {"DisplayName", DisplayName},
            {"FullName", FullName},
            {"Email", Email},
            {"Id", Id},
            {"SoTK", SoTK},
            {"TenNganHang", TenNganHang},
            {"TiGia", TiGia},
            {"Username", Username},
            {"label", label},
            {"money", money}};
}

Partner Partner::ofRecord(eng::JsonView r) {
    Partner p;
    p.DienThoai = r["DienThoai"].str();
    p.DisplayName = r["DisplayName"].str();
    p.FullName = r["FullName"].str();
    p.Email = r["Email"].str();
    p.Id = r["Id"].i64();
    p.SoTK = r["SoTK"].str();
    p.TenNganHang = r["TenNganHang"].str();
    p.TiGia = r["TiGia"].str();
    p.Username = r["Username"].str();
    p.label = r["label"].str();
    p.money = r["money"].i64();
    return p;
}

// A Partner has no postal address or skype, so those two fields keep their defaults.
Agency Agency::from(const Partner& p, int idx) {
    Agency a;
    a.id = p.Id;
    a.bank_account__name = p.FullName;
    a.bank_account_number = p.SoTK;
    a.bank_name = p.TenNganHang;
    a.bank_email = p.Email;
    a.bank_phone = p.DienThoai;
    // TiGia is text while the agency's rate is a number, so it is wrapped as JSON for `num()` to
    // convert; the temporary lives just long enough for this expression.
    a.bank_rate_viz_to_vnd = eng::JsonView(eng::Json(p.TiGia)).num();
    a.money = p.money;
    a.idx = idx;
    return a;
}

} // namespace game
