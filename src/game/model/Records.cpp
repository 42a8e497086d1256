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

} // namespace game
