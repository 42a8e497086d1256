/*
 * Builds the window's frame once and fills a single content node with the nodes of the chosen tab.
 * A list tab starts as an empty scroller and sends its request; the reply is routed by `callId` to
 * the builder of that list, which first checks that its tab still shows. The refs to a tab's nodes
 * are null while that tab is not built, and the methods use this as their test. Player changes
 * rewrite the account texts in place, without a rebuild.
 */
#include "game/view/screendialognew/thongtincanhan/ScreenDialogThongTinCaNhan.h"

#include "engine/display/NineSlice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollContainer.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/logic/Links.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/AccountRequests.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/log/Console.h"
#include "game/model/MainData.h"
#include "game/view/ControllDialog.h"
#include "game/view/dialog/DialogTabs.h"
#include "game/view/dialog/PopupFrame.h"
#include "game/view/screendialognew/thongtincanhan/ScreenDialogCaNhanItemHistory.h"
#include "game/view/screendialognew/thongtincanhan/ScreenDialogCaNhanItemMail.h"
#include "game/view/widget/Avatar.h"
#include "game/view/widget/Widgets.h"

#include <functional>

namespace game {

namespace {
constexpr float kInfoTabW = 200, kInfoTabGap = 4;
constexpr float kInfoX = PopupFrame::kLargePanelX, kInfoY = PopupFrame::kLargePanelY;
constexpr float kInfoW = PopupFrame::kLargePanelW, kInfoH = PopupFrame::kLargePanelH;
constexpr float kAvatarBox = 110, kLeft = 250, kBalanceW = 250, kBalanceH = 56, kButtonW = 220, kButtonH = 62;
constexpr eng::Rect kBalanceGrid{44, 20, 16, 16};
constexpr std::uint32_t kInfoInk = 0x38070C;
// The keys are the ones `_clickTab`, `_changeInfo` and the list builders compare with, so a key
// changed here must change there too.
constexpr std::string_view kInfoTabs[][2] = {{"0", "Tài khoản"}, {"1", "Hộp thư"}, {"2", "Lịch sử giao dịch"}};

// Makes a balance well and hands its label back through `text`, so that `_changeInfo` can write
// the amount later.
eng::Ref<eng::Button> balance(std::string_view skin, eng::Ref<eng::Label>& text) {
    // The coin stands in the grid's left column, which keeps its size as the well stretches.
    auto button = eng::make<eng::Button>(eng::make<eng::NineSlice>(BaseScreen::getTexture(skin), kBalanceGrid));
    button->resize(kBalanceW, kBalanceH);
    text = Widgets::label(24, 0xFFD968, eng::Align::Right, kBalanceW - 70, kBalanceH, true);
    button->setLabel(text);
    button->setLabelOffset(20, 0);
    return button;
}

// A message that carries `method` is not taken as the answer to a request, whatever else it holds.
bool isReply(eng::JsonView message) { return !message.has("method"); }
} // namespace

ScreenDialogThongTinCaNhan::ScreenDialogThongTinCaNhan() {
    PopupFrame::buildLarge(*this, "THÔNG TIN CÁ NHÂN");
    PopupFrame::tabStrip(*this, 3 * kInfoTabW + 2 * kInfoTabGap + 12);
    tabs_ = addChild<DialogTabs>(DialogTabs::large(kInfoTabW), kInfoTabGap);
    for (const auto& tab : kInfoTabs) tabs_->addTab(std::string(tab[0]), tab[1]);
    // The three tabs and two gaps take 3 * 200 + 2 * 4 = 608, and half of the remaining width goes
    // to the left of them.
    tabs_->setPosition((PopupFrame::kLargeW - (3 * kInfoTabW + 2 * kInfoTabGap)) / 2, PopupFrame::kLargeTabY);
    listen(*tabs_, eng::events::CHANGE, [this](const eng::Event&) {
        const std::string key = tabs_->selectedKey();
        // An empty key or the tab already shown is ignored, so such a change neither rebuilds the
        // content nor sends its request again.
        if (!key.empty() && key != idxTab_) _clickTab(key);
    });
    PopupFrame::contentPanel(*this, kInfoX, kInfoY, kInfoW, kInfoH, false);
    // The node sits at the panel's corner, so the tabs place their children relative to the panel
    // and not to the window.
    content_ = addChild<eng::Node>();
    content_->setPosition(kInfoX, kInfoY);
}

ScreenDialogThongTinCaNhan::~ScreenDialogThongTinCaNhan() = default;

void ScreenDialogThongTinCaNhan::_addToStage() {
    addEventServer();
    EventGame::getInstall().addListener(onStage_, EventGame::CHANGE_INFO_PLAYER,
                                        [this](const eng::Event&) { _changeInfo(); });
    // The tab opens last, once the listeners are in place, because opening a list tab sends a
    // request at once. `idxTab_` survives leaving the stage, so the window comes back on the tab
    // it was left on, with fresh content.
    _clickTab(idxTab_);
}

void ScreenDialogThongTinCaNhan::_removeFromStage() {
    removeEventServer();
    // Drops the player listener, so that coming back to the stage does not add a second one.
    onStage_.cancelOwned();
}

void ScreenDialogThongTinCaNhan::_clickTab(const std::string& key) {
    idxTab_ = key;
    content_->removeChildren();
    // The refs are cleared together with the nodes. A ref left set would make a late reply or
    // player change write into nodes that are no longer on show, and the accessors would hand
    // those out.
    scrollHistory = nullptr;
    avatar_ = nullptr;
    name_ = id_ = viz_ = xu_ = phone_ = nullptr;
    avatarButton_ = vizButton_ = xuButton_ = phoneButton_ = logout_ = nullptr;
    if (key == "0") addInfo();
    if (key == "1") addMail();
    if (key == "2") addHistory();
}

// Lays out the account tab. The texts that follow the player's data are left blank here and filled
// by the closing `_changeInfo`, the same path that later changes take.
void ScreenDialogThongTinCaNhan::addInfo() {
    content_
        ->addChild<eng::NineSlice>(getTexture("ScreenDialogNewBg2"), eng::Rect{20, 20, 20, 20}, kInfoW - 20, kInfoH - 8)
        ->setPosition(10, 8);
    const Player& player = mainData.player();
    auto face = eng::make<eng::Node>();
    avatar_ = face->addChild<Avatar>();
    // Brings the avatar to 110 units whatever its native size is.
    avatar_->setScale(kAvatarBox / Avatar::kSize);
    avatarButton_ = content_->addChild<eng::Button>(face);
    avatarButton_->setPressedScale(0.95f);
    avatarButton_->setPosition(80, 60);
    avatarButton_->onTriggered([] { ControllDialog::getInstall().addChangeAvatar(); });
    auto hint = Widgets::label(16, 0x8F5010, eng::Align::Center, 150, 24);
    hint->setText("Đổi ảnh đại diện");
    // The hint is centred under the avatar: 60 + 150 / 2 and 80 + 110 / 2 are both 135.
    hint->setPosition(60, 60 + kAvatarBox + 8);
    content_->addChild(hint);

    name_ = Widgets::label(30, kInfoInk, eng::Align::Left, 540, 42, true);
    name_->setPosition(kLeft, 40);
    content_->addChild(name_);
    id_ = Widgets::label(22, 0x6A0C14, eng::Align::Left, 540, 32);
    id_->setPosition(kLeft, 86);
    id_->setText("ID: " + std::to_string(player.player_id));
    content_->addChild(id_);
    vizButton_ = balance("ScreenDialogNewBgMoney", viz_);
    vizButton_->setPosition(kLeft, 136);
    content_->addChild(vizButton_);
    xuButton_ = balance("ScreenDialogNewBgVizCuong", xu_);
    xuButton_->setPosition(kLeft + kBalanceW + 30, 136);
    content_->addChild(xuButton_);
    phone_ = Widgets::label(22, kInfoInk, eng::Align::Left, 540, 36);
    phone_->setPosition(kLeft, 214);
    content_->addChild(phone_);

    phoneButton_ =
        Widgets::skinned("ScreenDialogNewBtnSend", kButtonW, kButtonH, player.is_verify ? "Đổi SĐT" : "Cập nhật SĐT");
    phoneButton_->setPosition(kLeft, 280);
    phoneButton_->onTriggered([] { ControllDialog::getInstall().addCapNhatSDT(); });
    content_->addChild(phoneButton_);
    logout_ = Widgets::skinned("ScreenDialogNewButtonSignout", kButtonW, kButtonH, "Đăng xuất");
    // The logout button starts at 250 + 220 + 60 = 530, in line with the second balance at 250 +
    // 250 + 30.
    logout_->setPosition(kLeft + kButtonW + 60, 280);
    logout_->onTriggered([this] { _clickSigout(); });
    content_->addChild(logout_);
    // Must come after all the nodes are made, since it checks `name_` alone and then uses the
    // avatar, balance and phone refs too.
    _changeInfo();
}

void ScreenDialogThongTinCaNhan::showPhoneLine() {
    const Player& player = mainData.player();
    // The number shows only for a verified player; otherwise text "258" stands in its place, even
    // if a number is known.
    phone_->setText("SĐT: " + (player.is_verify ? player.phone_number : ControllLanguage::getInstall().getData("258")));
}

void ScreenDialogThongTinCaNhan::_changeInfo() {
    // The event can come on any tab. `name_` answers for all the account refs, which are set and
    // cleared together.
    if (idxTab_ != "0" || !name_) return;
    const Player& player = mainData.player();
    showPhoneLine();
    avatar_->setAvatar(player.avatar_url);
    name_->setText(player.username);
    viz_->setText(PlayingLogic::reduceMoney(player.money));
    xu_->setText(PlayingLogic::reduceMoney(player.test_money));
}

// Joins name, id, both balances, the phone line and the phone button's caption with "|"; empty
// while the account tab is not built.
std::string ScreenDialogThongTinCaNhan::accountTexts() const {
    if (!name_) return {};
    std::string caption;
    // The button's caption is looked up by walking its node tree; if several labels are found, the
    // last one visited wins.
    std::function<void(const eng::Node&)> find = [&](const eng::Node& node) {
        if (auto* label = dynamic_cast<const eng::Label*>(&node)) caption = label->text();
        for (const auto& child : node.children()) find(*child);
    };
    find(*phoneButton_);
    return name_->text() + "|" + id_->text() + "|" + viz_->text() + "|" + xu_->text() + "|" + phone_->text() + "|" +
           caption;
}

void ScreenDialogThongTinCaNhan::_clickSigout() {
    mainData.playSound("button_click");
    // Nothing is sent until the player confirms. The callback captures nothing, so it does not
    // depend on this window still existing.
    ControllDialog::getInstall().addDialogConfirm(ControllLanguage::getInstall().getData("4"),
                                                  [] {
                                                      // Cleared first, so that the close the server answers with is no
                                                      // lost connection.
                                                      MainData::getInstall().ktLogin = false;
                                                      ClientToServer::getInstall().senData(SendLogout::begin());
                                                  },
                                                  {});
}

void ScreenDialogThongTinCaNhan::addMail() {
    scrollHistory = content_->addChild<eng::ScrollContainer>(
        eng::Layout::column(10).align(eng::Layout::Center, eng::Layout::Start).pad({0, 12, 0, 12}),
        eng::ScrollContainer::Vertical);
    scrollHistory->resize(kInfoW, kInfoH);
    // Requested at every visit; the scroller stays empty until reply "12" fills it.
    ClientToServer::getInstall().senData(SendGetInboxMessages::begin(0, 100));
}

void ScreenDialogThongTinCaNhan::buildListMessage(eng::JsonView results) {
    // The player may have changed tabs while the request was under way, and `scrollHistory` is
    // shared by both lists, so the tab key decides whether this reply belongs here.
    if (idxTab_ != "1" || !scrollHistory) return;
    // The list may already hold cards, as when "181" asks for the inbox again; without this the
    // messages would show twice.
    scrollHistory->removeChildren();
    results.forEach([this](eng::JsonView message) {
        auto card = scrollHistory->addChild<ScreenDialogCaNhanItemMail>();
        card->setData(message.raw());
    });
}

void ScreenDialogThongTinCaNhan::addHistory() {
    // The header is a sibling of the scroller and not a row in it, so it stays in place while the
    // entries scroll.
    auto header = content_->addChild<ScreenDialogCaNhanItemHistory>();
    header->setTitle();
    header->setPosition((kInfoW - ScreenDialogCaNhanItemHistory::kWidth) / 2, 10);
    scrollHistory = content_->addChild<eng::ScrollContainer>(
        eng::Layout::column(10).align(eng::Layout::Center, eng::Layout::Start).pad({0, 0, 0, 10}),
        eng::ScrollContainer::Vertical);
    scrollHistory->resize(kInfoW, kInfoH - 70);
    // The header takes 10 to 60, so the list starts 6 below it; its height of `kInfoH` - 70 then
    // leaves 4 free at the bottom.
    scrollHistory->setY(66);
    ClientToServer::getInstall().senData(SendGetPurchaseHistory::begin(0, 100));
}

void ScreenDialogThongTinCaNhan::buildDataNaptien(eng::JsonView results) {
    if (idxTab_ != "2" || !scrollHistory) return;
    scrollHistory->removeChildren();
    results.forEach([this](eng::JsonView entry) {
        // These entries are left out of the list; the others keep the order of the reply.
        if (entry["card_code"].str() == "start_game") return;
        scrollHistory->addChild<ScreenDialogCaNhanItemHistory>()->setData(entry.raw());
    });
}

// Passes over pushes and the replies to other requests, then handles each known id. A refused
// reply is only logged, and a list already shown stays as it was.
void ScreenDialogThongTinCaNhan::_getData(const eng::Event& event) {
    const eng::JsonView message = event.view();
    if (!isReply(message)) return;
    const std::string callId = message["callId"].str();
    if (callId != "12" && callId != "181" && callId != "43" && callId != "103" && callId != "106") return;
    if (!message["success"].boolean())
        return Console::log("reply " + callId + " refused: " + message["error"]["message"].str());
    const eng::JsonView data = message["data"];
    if (callId == "12") return buildListMessage(data["results"]);
    if (callId == "43") return buildDataNaptien(data["results"]);
    // Asks for the inbox again instead of editing the list; the answer comes back as "12" and is
    // dropped there if another tab shows by then.
    if (callId == "181") return ClientToServer::getInstall().senData(SendGetInboxMessages::begin(0, 100));
    // The phone answer: the server prepares the SMS link, which opens only as a link of a known kind.
    fmt_ = data["fmt"].str();
    const eng::Markup text = eng::Markup::trusted(data["msg"].str());
    if (!mainData.isMobile) return ControllDialog::getInstall().addDialogThongBao(text);
    // The link is copied into the callback, so the dialog opens the one it was shown with even if
    // a later reply changes `fmt_` or this window is gone.
    const std::string link = fmt_;
    ControllDialog::getInstall().addDialogXacNhan(
        text,
        [link] {
            if (Links::openable(link)) Links::open(link);
        },
        ControllLanguage::getInstall().getMarkup("84"));
}

} // namespace game
