/*
 * Runs the shop dialog, whose four tabs share one content node that is emptied and rebuilt on each
 * tab change. Items and agents are requested when their tab opens with an empty cached list; the
 * reply comes back as an event, is stored whichever tab is open, and is drawn at once only if its
 * own tab is showing. Packs go to the in-app purchase, and gift codes go to the game server, whose
 * answer arrives in _getData. Server messages and events are handled only while the dialog is on
 * the stage.
 */
#include "game/view/screendialognew/cuahang/ScreenDialogCuaHang.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "game/controller/device/GoogleInapp.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/http/ControllHttpServer.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/CashierRequests.h"
#include "game/log/Console.h"
#include "game/model/MainData.h"
#include "game/view/ControllDialog.h"
#include "game/view/dialog/DialogTabs.h"
#include "game/view/dialog/PopupFrame.h"
#include "game/view/dialog/TileGrid.h"
#include "game/view/screendialognew/cuahang/RadioSms.h"
#include "game/view/screendialognew/cuahang/ScreenCuaHangItemDoiXu.h"
#include "game/view/widget/Widgets.h"

namespace game {

// Each pack gives the dollars, the VIZ and the store product id; the first one's tile reads "1
// USD" over "18.000 VIZ".
const ScreenDialogCuaHang::Pack ScreenDialogCuaHang::kPacks[4] = {
    {1, 18000, "goi1do"}, {2, 36000, "goi2do"}, {3, 54000, "goi3do"}, {4, 72000, "goi4do"}};

namespace {
constexpr float kShopTabW = 180, kShopTabGap = 4;
constexpr float kPanelX = PopupFrame::kLargePanelX, kPanelY = PopupFrame::kLargePanelY;
constexpr float kPanelW = PopupFrame::kLargePanelW, kPanelH = PopupFrame::kLargePanelH;
constexpr float kPackW = 217, kPackH = 253, kPackScale = 0.68f, kPackGapX = 30, kPackGapY = 14;
constexpr float kAgentHeaderY = 10, kAgentListY = 62;
constexpr std::string_view kGiftCall = "111";
// The first string of each pair is the key that showTab compares, the second is the visible label.
constexpr std::string_view kTabs[][2] = {{"0", "In-app"}, {"1", "Đổi điểm xu"}, {"2", "Đại lý"}, {"3", "Nhận quà"}};
} // namespace

ScreenDialogCuaHang::ScreenDialogCuaHang() {
    PopupFrame::buildLarge(*this, "CỬA HÀNG");
    // Four tabs of 180 and three gaps of 4 take 732, and the strip is 12 wider, 744.
    PopupFrame::tabStrip(*this, 4 * kShopTabW + 3 * kShopTabGap + 12);
    tabs_ = addChild<DialogTabs>(DialogTabs::large(kShopTabW), kShopTabGap);
    for (const auto& tab : kTabs) tabs_->addTab(std::string(tab[0]), tab[1]);
    tabs_->setPosition((PopupFrame::kLargeW - (4 * kShopTabW + 3 * kShopTabGap)) / 2, PopupFrame::kLargeTabY);
    listen(*tabs_, eng::events::CHANGE, [this](const eng::Event&) {
        const std::string key = tabs_->selectedKey();
        // An empty key or the key of the open tab is ignored, so the current page is not rebuilt
        // and a half-typed gift code is not lost.
        if (!key.empty() && key != idxTab_) showTab(key);
    });
    PopupFrame::contentPanel(*this, kPanelX, kPanelY, kPanelW, kPanelH);
    content_ = addChild<eng::Node>();
    content_->setPosition(kPanelX, kPanelY);
    tabs_->select("0");
    // The direct call builds the first page whether or not the selection above raised a CHANGE
    // that got past the listener's check.
    showTab("0");
}

ScreenDialogCuaHang::~ScreenDialogCuaHang() = default;

void ScreenDialogCuaHang::_addToStage() {
    addEventServer();
    auto& bus = EventGame::getInstall();
    bus.addListener(onStage_, EventGame::GetShopItems, [this](const eng::Event& e) {
        // Anything but an array is stored as an empty one, so buildItems can always loop over it,
        // and the next visit to the tab asks again.
        items_ = e.view()["data"].isArray() ? e.view()["data"].raw() : eng::Json::array();
        if (idxTab_ == "1") buildItems();
    });
    bus.addListener(onStage_, EventGame::GetSellingAgencies, [this](const eng::Event& e) {
        // Clearing first makes a repeated reply replace the list instead of doubling it.
        agents_.clear();
        e.view()["data"].forEach([this](eng::JsonView entry) { agents_.push_back(SellingAgent::from(entry)); });
        if (idxTab_ == "2") buildAgents();
    });
}

void ScreenDialogCuaHang::_removeFromStage() {
    removeEventServer();
    // The bus callbacks capture this dialog, so they are cancelled as it leaves the stage;
    // _addToStage registers them anew.
    onStage_.cancelOwned();
}

void ScreenDialogCuaHang::_getData(const eng::Event& event) {
    eng::JsonView message = event.view();
    // The gift reply is recognised by its callId and by having no method field; every other
    // message is left alone here.
    if (message.has("method") || message["callId"].str() != kGiftCall) return;
    if (!message["success"].boolean())
        return Console::log("use_gift_code refused: " + message["error"]["message"].str());
    // The operators' own text, markup and all.
    ControllDialog::getInstall().addDialogThongBao(eng::Markup::trusted(message["data"]["msg"].str()));
}

void ScreenDialogCuaHang::showTab(const std::string& key) {
    idxTab_ = key;
    // Both pointers refer to the page about to be removed. Cleared, they let the null checks in
    // the build and send methods see that no such page is open.
    grid_ = nullptr;
    gift_ = nullptr;
    content_->removeChildren();
    if (key == "0") addInApp();
    if (key == "1") addItems();
    if (key == "2") addAgents();
    if (key == "3") addGiftCode();
}

void ScreenDialogCuaHang::addInApp() {
    // The grid scrolls downwards, so it does not centre its rows itself: it is placed as tall as they are, in
    // the middle of the panel, clear of the panel's rim.
    const float blockH = 2 * kPackH * kPackScale + kPackGapY;
    grid_ = content_->addChild<TileGrid>(TileGrid::fixedRows(2, kPackGapX, kPackGapY), kPanelW, blockH);
    // Two rows of 253 × 0.68 = 172.04 and one gap of 14 make a block 358.08 high, centred here in
    // the panel.
    grid_->setY((kPanelH - blockH) / 2);
    for (const auto& pack : kPacks) {
        auto tile = eng::make<RadioSms>(kPackW, kPackH, "CaNhanBgChon", "CaNhanBgChonHover");
        // The tile is laid out at its full 217 by 253 and scaled as a whole, so its texts shrink
        // in proportion with it.
        tile->setScale(kPackScale);
        tile->setMenhGia(pack.usd, "USD");
        tile->setMoney(pack.viz, "VIZ");
        tile->productId = pack.productId;
        grid_->addTile(tile);
    }
    listen(*grid_, eng::events::CHANGE, [this](const eng::Event&) { _choosePack(); });
}

// With no grid, no choice or a tile of another type this passes null, which buyPack ignores.
void ScreenDialogCuaHang::_choosePack() { buyPack(grid_ ? dynamic_cast<RadioSms*>(grid_->chosen()) : nullptr); }

void ScreenDialogCuaHang::buyPack(const RadioSms* tile) {
    if (!tile) return;
    auto& data = MainData::getInstall();
    data.playSound("button_click");
    // On any other platform value the tap only plays the sound.
    if (data.flatform == "and") GoogleInapp::getInstall().purchaseLevelPack(tile->productId);
}

void ScreenDialogCuaHang::addItems() {
    grid_ = content_->addChild<TileGrid>(TileGrid::rows(14, 40), kPanelW - 20, kPanelH - 24);
    grid_->setPosition(10, 12);
    // The grid already exists when the request goes out, so the reply's listener has somewhere to
    // put the tiles. A cached list is drawn without a request.
    if (items_.empty()) return ControllHttpServer::getInstall().getShopItem();
    buildItems();
}

// Callers must know that the items tab is open: the null check alone cannot tell, since the packs
// and agents use the same grid pointer.
void ScreenDialogCuaHang::buildItems() {
    if (!grid_) return;
    // The same grid can be filled more than once, so the old tiles go first.
    grid_->clearTiles();
    for (const auto& item : items_) {
        auto tile = eng::make<ScreenCuaHangItemDoiXu>();
        tile->setData(item);
        grid_->addTile(tile);
    }
}

void ScreenDialogCuaHang::addAgents() {
    auto header = content_->addChild<ScreenCuaHangItemDaiLy>();
    header->setTitle();
    // The header stands outside the grid and stays put while the rows scroll. It ends at 10 + 48 =
    // 58, four above the list.
    header->setPosition((kPanelW - ScreenCuaHangItemDaiLy::kWidth) / 2, kAgentHeaderY);
    grid_ = content_->addChild<TileGrid>(
        TileGrid::Shape{eng::Layout::column(5).align(eng::Layout::Center, eng::Layout::Start),
                        eng::ScrollContainer::Vertical, false},
        kPanelW, kPanelH - kAgentListY - 10);
    grid_->setY(kAgentListY);
    if (agents_.empty()) return ControllHttpServer::getInstall().getSellerAgencies();
    buildAgents();
}

// As with the items, the caller makes sure that the agents tab is the open one.
void ScreenDialogCuaHang::buildAgents() {
    if (!grid_) return;
    grid_->clearTiles();
    for (const auto& agent : agents_) {
        auto row = eng::make<ScreenCuaHangItemDaiLy>();
        row->setData(agent);
        grid_->addTile(row);
    }
}

void ScreenDialogCuaHang::addGiftCode() {
    constexpr float kInputW = 420, kButtonW = 185, kButtonH = 61, kRowY = 170;
    auto title = Widgets::label(26, 0x38070C, eng::Align::Center, kPanelW, 40, true);
    title->setText("Nhập mã nhận quà");
    title->setY(kRowY - 70);
    content_->addChild(title);
    gift_ = PopupFrame::input(kInputW, "", "Nhập mã");
    gift_->setRestrict("A-Za-z0-9");
    gift_->setMaxChars(30);
    // The field, a gap of 20 and the button form one block of 625, which is centred in the panel.
    const float rowX = (kPanelW - kInputW - 20 - kButtonW) / 2;
    gift_->setPosition(rowX, kRowY);
    content_->addChild(gift_);
    // Enter and the button share one send method, so both get the same check for an empty field.
    listen(*gift_, eng::events::ENTER, [this](const eng::Event&) { _sendGiftCode(); });
    auto send = Widgets::skinned("ScreenDialogNewBtnSend", kButtonW, kButtonH, "Xác nhận");
    send->setPosition(rowX + kInputW + 20, kRowY);
    send->onTriggered([this] { _sendGiftCode(); });
    content_->addChild(send);
}

void ScreenDialogCuaHang::_sendGiftCode() {
    if (!gift_ || gift_->text().empty()) return;
    ClientToServer::getInstall().senData(SendUseGiftCode::begin(gift_->text()));
    // Emptying the field at once means that a second press sends nothing until a code is typed
    // again.
    gift_->setText("");
}

} // namespace game
