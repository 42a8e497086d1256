#pragma once

#include "engine/core/Json.h"
#include "game/view/BaseScreen.h"
#include "game/view/GameAssets.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class NineSlice;
}

namespace game {

struct Agency;
struct DataEvent;

/// The popup layer: the large dialogs of every subsystem on two stacked layers, each with its own
/// shadow that dims and blocks what lies below. Layer 2 holds the dialogs opened from within a
/// layer-1 dialog. One dialog of each kind at most: opening a kind again replaces it. Every dialog
/// is scaled to `scaleMin` and centred when opened and on each resize. No dialog removes itself: the
/// layer removes one on its "close_screen". A dialog keeps the atlases that were held when it
/// opened (those of the screen and windows under it) until it goes.
class ControllScreenDialog final : public BaseScreen {
public:
    ControllScreenDialog();
    ~ControllScreenDialog() override;
    static ControllScreenDialog& getInstall();

    /// How a kind is opened; the defaults are the common rule.
    struct Rule {
        int layer = 1;
        bool shadow = true;
        bool scaled = true;
        std::string_view closeEvent = BaseScreen::CLOSE;
    };
    /// The common rule for kind `kind`: replaces the dialog of that kind, shows the layer's shadow,
    /// scales, listens for the close event, centres and adds on top.
    void open(std::string_view kind, eng::Ref<BaseScreen> dialog, Rule rule);
    /// Hides the shadow of `shadowLayer` (0: none, for the web page viewer) and takes the kind's
    /// dialog off, when one is shown.
    void remove(std::string_view kind, int shadowLayer);
    /// Removes every dialog of both layers and hides both shadows; children added to this layer
    /// directly stay.
    void removeAll();
    [[nodiscard]] BaseScreen* shown(std::string_view kind) const;
    [[nodiscard]] eng::Node& layer(int number) const { return number == 2 ? *layer2_ : *layer1_; }
    [[nodiscard]] bool shadowShown(int number) const;

    /// A kind and the operation that opens it, given empty arguments where it takes any (the Ror Ere
    /// chart one round, as it opens on none of them).
    struct Kind {
        std::string_view name;
        void (*open)(ControllScreenDialog& layer);
    };
    /// Every kind of this layer, for walking them all; a new kind gets its line here.
    static std::span<const Kind> kinds();

    // The kinds, one operation each.
    void addLogin();
    void addRegister();
    void addScreenHuongDan();
    void addScreenCuaHang();
    void addMoney() { addScreenCuaHang(); }
    void addScreenThongTinCaNhan();
    void addInfoUser();
    void addChangeViz();
    void addDoiThuong();
    void addSlotTop(int typeCode);
    void addSlotTambaHelp(const std::string& pictureName);
    void addCreateTableLobby();
    void addVaoBan();
    void addDialogMail();
    void addView(const std::string& url);
    void addEventInGame();
    void addSoiCau(const eng::Json& history);
    void addTopVevIdoKavo();
    void addDuDoan();
    void addMiniGameZUVUZ();
    void addChartZurAvo(const eng::Json& history, const std::string& round);
    void addChartVevIdo(const eng::Json& history, const std::string& round);
    void addDoiTichLuy();
    void addDieuKienXacThuc();
    void addXacNhanCKNganHang(const Agency& agency);
    void addXacThucCKViz(const Agency& agency);
    void addXacNhanOTP();
    void addEventTop(const DataEvent& event);
    void addEventGhepTranh();
    void addResetPassWord();
    void addXacThucKH(const eng::Json& item);
    void addDTTNH();
    void addGiaoDichViz();
    void addDangKyDaiLy();
    void addMoneyStep2(const std::string& captchaPng, const std::string& transactionId);
    /// The place of the top-up dialog; no control of the client opens it.
    void addDialogAddMoney();

private:
    struct Shown {
        eng::Ref<BaseScreen> dialog;
        Rule rule;
        /// The atlases held when it opened, for what it looks up later.
        std::vector<GameAssets::Hold> holds;
    };
    void _addToStage() override;
    void _removeFromStage() override;
    void resize();
    void place(BaseScreen& dialog, bool scaled) const;

    eng::Ref<eng::Node> layer1_, layer2_;
    eng::Ref<eng::NineSlice> shadow1_, shadow2_;
    std::map<std::string, Shown, std::less<>> kinds_;
};

} // namespace game
