#pragma once

#include "engine/core/Json.h"
#include "engine/core/Owner.h"
#include "game/view/BaseScreen.h"
#include "game/view/screendialognew/cuahang/ScreenCuaHangItemDaiLy.h"

#include <string>
#include <vector>

namespace eng {
class TextInput;
}

namespace game {

class DialogTabs;
class RadioSms;
class TileGrid;

/// The shop, "CỬA HÀNG", where every top-up entry leads: four tabs, always all four. "0" the four
/// store packs (bought through the store billing bridge on Android only), "1" the shop items of the
/// HTTP API, "2" the agents who sell VIZ, "3" redeeming a gift code. Each list is fetched on the
/// first visit of its tab and again on every visit while it is empty; a list that arrives while
/// another tab shows is kept for the next visit. A tab's content is rebuilt at each visit. While on
/// the stage the shop hears the two HTTP events and the gift-code reply ("111"); nothing after.
class ScreenDialogCuaHang final : public BaseScreen {
public:
    struct Pack {
        std::int64_t usd, viz;
        const char* productId;
    };
    static const Pack kPacks[4];

    ScreenDialogCuaHang();
    ~ScreenDialogCuaHang() override;

    /// A pack tile chosen: the click, and on Android the purchase of its product; nothing for none.
    static void buyPack(const RadioSms* tile);

    [[nodiscard]] const std::string& idxTab() const { return idxTab_; }
    [[nodiscard]] DialogTabs& tabs() const { return *tabs_; }
    /// The current tab's content.
    [[nodiscard]] eng::Node& content() const { return *content_; }
    /// The grid of the in-app or items tab, the agents' list, or null on another tab.
    [[nodiscard]] TileGrid* grid() const { return grid_.get(); }
    [[nodiscard]] eng::TextInput* giftInput() const { return gift_.get(); }
    void _sendGiftCode();

protected:
    void _addToStage() override;
    void _removeFromStage() override;
    void _getData(const eng::Event& event) override;

private:
    void showTab(const std::string& key);
    void addInApp();
    void addItems();
    void buildItems();
    void addAgents();
    void buildAgents();
    void addGiftCode();
    void _choosePack();

    std::string idxTab_ = "0";
    eng::Ref<DialogTabs> tabs_;
    eng::Ref<eng::Node> content_;
    eng::Ref<TileGrid> grid_;
    eng::Ref<eng::TextInput> gift_;
    eng::Json items_ = eng::Json::array();
    std::vector<SellingAgent> agents_;
    eng::Owner onStage_;
};

} // namespace game
