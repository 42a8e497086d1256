/*
 * Keeps popups as children above one shared shade, with kinds_ mapping each kind's name to its
 * open view. Most add methods build a view, attach its callbacks and pass it to open, which
 * replaces a view of the same kind; the toast is placed by its own method and leaves on a timer.
 * CLOSE events, the timer and direct calls end in remove, which drops the map entry and the child
 * together. While the layer is on the stage, a resize event scales and places the open views
 * again.
 */
#include "game/view/ControllDialog.h"
#include "game/view/thongtincanhan/ChangeAvatar.h"
#include "game/view/thongtincanhan/ScreenDialogCapNhatSDT.h"

#include "engine/display/Image.h"
#include "engine/display/NineSlice.h"
#include "engine/display/Touch.h"
#include "game/controller/event/EventGame.h"
#include "game/model/MainData.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/PopupShadow.h"
#include "game/view/ScreenSize.h"
#include "game/view/Singleton.h"
#include "game/view/dialog/DialogConfirm.h"
#include "game/view/dialog/DialogNoHu.h"
#include "game/view/dialog/DialogThongBao.h"
#include "game/view/dialog/DialogXacNhan.h"
#include "game/view/dialog/MessageError.h"
#include "game/view/login/DialogRegisterComplete.h"
#include "game/view/minigame/vevidokavo/VevIdoKavoChat.h"
#include "game/view/slotgame/vongquaytamba/VongQuayTambaNhanLuotQuay.h"

#include <algorithm>

namespace game {

namespace {

constexpr std::string_view kToast = "toast", kNotice = "notice", kXacNhan = "xac_nhan", kConfirm = "confirm",
                           kNapTien = "nap_tien", kNoHu = "no_hu", kChangeAvatar = "change_avatar",
                           kCapNhatSDT = "cap_nhat_sdt", kChat = ControllDialog::CHAT_VEVIDO,
                           kFreeWheel = ControllDialog::FREE_WHEEL, kRegisterComplete = "register_complete";
/// Where the Ror Ere chat opens, in design units.
constexpr eng::Point kChatAt{50, 100};
/// The kinds that dim and block what lies below.
constexpr std::string_view kModal[] = {kNotice, kXacNhan, kConfirm, kNapTien, kNoHu, kChangeAvatar, kFreeWheel};

constexpr eng::Millis kToastMs = 3000;
constexpr float kToastTop = 520;
constexpr float kGrowFrom = 0.4f;
constexpr double kGrowSeconds = 0.2;

// kModal must agree with the shadow argument passed to open: a kind opened with true but not
// listed there would leave the shade up after its removal.
bool isModal(std::string_view kind) {
    for (auto k : kModal)
        if (k == kind) return true;
    return false;
}

} // namespace

// The shade is added first and so is child 0; removeAll and resize both start at child 1 to pass
// it over.
ControllDialog::ControllDialog() : shadow_(makePopupShadow()) { addChild(shadow_); }

ControllDialog::~ControllDialog() = default;

ControllDialog& ControllDialog::getInstall() { return layerInstance<ControllDialog>(); }

std::span<const ControllDialog::Kind> ControllDialog::kinds() {
    // Static storage keeps the returned span valid after the call. The lambdas capture nothing,
    // which lets them convert to the plain function pointer in Kind.
    static constexpr Kind kKinds[] = {
        {kToast, [](ControllDialog& d) { d.addMessErr({}); }},
        {kNotice, [](ControllDialog& d) { d.addDialogThongBao({}); }},
        {kXacNhan, [](ControllDialog& d) { d.addDialogXacNhan({}, {}); }},
        {kConfirm, [](ControllDialog& d) { d.addDialogConfirm({}, {}, {}); }},
        {kNapTien, [](ControllDialog& d) { d.addDialogNapTien({}); }},
        {kNoHu, [](ControllDialog& d) { d.addNoHu({}); }},
        {kFreeWheel, [](ControllDialog& d) { d.addGetFreeWheel(); }},
        {kChangeAvatar, [](ControllDialog& d) { d.addChangeAvatar(); }},
        {kCapNhatSDT, [](ControllDialog& d) { d.addCapNhatSDT(); }},
        {kRegisterComplete, [](ControllDialog& d) { d.addRegisterComplete(); }},
        {kChat, [](ControllDialog& d) { d.addDialogChatVevIdo({}); }},
    };
    return kKinds;
}

void ControllDialog::_addToStage() {
    // Made before the start (a store's notice can come that early), the shade is fitted now.
    fitPopupShadow(*shadow_);
    listen(EventGame::getInstall(), EventGame::RESIZE, &ControllDialog::resize);
}

void ControllDialog::_removeFromStage() {
    unlisten(EventGame::getInstall(), EventGame::RESIZE, &ControllDialog::resize);
}

void ControllDialog::open(std::string_view kind, eng::Ref<BaseScreen> view, bool shadow) {
    // Must come before the shade is shown, since removing a modal kind hides it: in the other
    // order, a notice would open without its shade.
    remove(kind);
    if (shadow) shadow_->setVisible(true);
    scaleMvMin(*view);
    // The listener outlives this call, so it captures an owned string rather than the view of the
    // caller's characters.
    const std::string key(kind);
    listen(*view, CLOSE, [this, key](const eng::Event&) { remove(key); });
    // Comes after the scaling, so that the view is measured at the size it will be shown in.
    centre(*view);
    addChild(view);
    kinds_[key] = std::move(view);
}

void ControllDialog::remove(std::string_view kind) {
    // The shadow goes even when another modal view stays.
    if (isModal(kind)) shadow_->setVisible(false);
    auto it = kinds_.find(kind);
    if (it == kinds_.end()) return;
    // Holds the view past the erase, so the pointer given to removeChild is still valid.
    eng::Ref<BaseScreen> view = std::move(it->second);
    kinds_.erase(it);
    removeChild(view.get());
}

void ControllDialog::centre(BaseScreen& view) const {
    const auto& size = ScreenSize::getInstall();
    // On a stage 1280 wide, a view 400 wide gets x = (1280 - 400) / 2 = 440.
    view.setPosition((size.width - view.width()) / 2, (size.height - view.height()) / 2);
}

void ControllDialog::addMessErr(const eng::Markup& text) {
    remove(kToast);
    // Otherwise the timer of the toast just replaced would take the new one away before its own 3
    // seconds are up.
    cancelTimer(toastTimer_);
    auto toast = eng::make<MessageError>();
    scaleMvMin(*toast);
    toast->setContent(text);
    // Centred across but at a fixed design height: with scaleMin 0.5 the top is at 520 × 0.5 =
    // 260.
    toast->setPosition((ScreenSize::getInstall().width - toast->width()) / 2, kToastTop * float(mainData.scaleMin));
    addChild(toast);
    kinds_[std::string(kToast)] = toast;
    toastTimer_ = after(kToastMs, [this] {
        toastTimer_ = 0;
        remove(kToast);
    });
}

void ControllDialog::addDialogThongBao(const eng::Markup& content, const eng::Markup& title) {
    open(kNotice, eng::make<DialogThongBao>(content, title), true);
}

void ControllDialog::addDialogXacNhan(const eng::Markup& content, std::function<void()> callback,
                                      const eng::Markup& label, const eng::Markup& title) {
    auto view = eng::make<DialogXacNhan>(content, label, title);
    // An empty callback gets no listener, because calling an empty std::function throws.
    if (callback) listen(*view, DialogXacNhan::OK, [callback](const eng::Event&) { callback(); });
    open(kXacNhan, view, true);
}

void ControllDialog::addDialogConfirm(const std::string& content, std::function<void()> ok,
                                      std::function<void()> cancel) {
    auto view = eng::make<DialogConfirm>(content);
    if (ok) listen(*view, DialogConfirm::OK, [ok](const eng::Event&) { ok(); });
    if (cancel) listen(*view, DialogConfirm::CANCLE, [cancel](const eng::Event&) { cancel(); });
    open(kConfirm, view, true);
}

void ControllDialog::removeDialogConfirm() { remove(kConfirm); }

// Reuses DialogConfirm under a kind of its own, so opening it does not replace an ordinary confirm
// that is already there.
void ControllDialog::addDialogNapTien(const std::string& content) {
    auto view = eng::make<DialogConfirm>(content);
    listen(*view, DialogConfirm::CANCLE, [this](const eng::Event&) { remove(kNapTien); });
    listen(*view, DialogConfirm::OK, [this](const eng::Event&) {
        remove(kNapTien);
        if (mainData.isCheckLogin) mainData.setIsCardPayOn(true);
        ControllScreenDialog::getInstall().addMoney();
    });
    open(kNapTien, view, true);
}

void ControllDialog::addNoHu(const eng::Markup& content) {
    auto view = eng::make<DialogNoHu>();
    view->setContent(content);
    open(kNoHu, view, true);
    // It grows out of its top-left corner, which stays where the centred popup has it.
    const auto scale = float(mainData.scaleMin);
    // Set after open, which gives the popup its full scale and centres it; set earlier, this would
    // be overwritten. With scaleMin 0.5 the popup starts at 0.4 × 0.5 = 0.2 and grows to 0.5.
    view->setScale(kGrowFrom * scale);
    view->setAlpha(kGrowFrom);
    tween(*view, kGrowSeconds).scale(scale).alpha(1);
}

void ControllDialog::addGetFreeWheel() { open(kFreeWheel, eng::make<VongQuayTambaNhanLuotQuay>(), true); }
void ControllDialog::addChangeAvatar() { open(kChangeAvatar, eng::make<ChangeAvatar>(), true); }
void ControllDialog::addCapNhatSDT() { open(kCapNhatSDT, eng::make<ScreenDialogCapNhatSDT>(), false); }
void ControllDialog::addRegisterComplete() { open(kRegisterComplete, eng::make<DialogRegisterComplete>(), false); }
void ControllDialog::addDialogChatVevIdo(const std::vector<std::string>& history) {
    auto chat = eng::make<VevIdoKavoChat>();
    open(kChat, chat, false);
    const auto scale = float(mainData.scaleMin);
    // Replaces the centred position that open has just set: with scaleMin 0.5 the chat starts at
    // (25, 50).
    chat->setPosition(kChatAt.x * scale, kChatAt.y * scale);
    chat->setHistory(history);
    // A raw pointer, because the handler belongs to the chat's own background: a Ref captured
    // there would let the chat keep itself alive.
    VevIdoKavoChat* raw = chat.get();
    chat->bgChat->onTouch([this, raw](const eng::Touch& touch) {
        if (touch.phase != eng::TouchPhase::Moved) return;
        // Measured against this layer, the chat's parent, in whose coordinates the chat's x and y
        // are given.
        const eng::Point by = touch.movement(this);
        placeChat(*raw, {raw->x() + by.x, raw->y() + by.y});
    });
}

void ControllDialog::placeChat(BaseScreen& chat, eng::Point at) const {
    const auto& size = ScreenSize::getInstall();
    const float halfW = chat.width() / 2, halfH = chat.height() / 2;
    // For a chat 300 wide on a stage 1280 wide, x stays between -150 and 1130, so at least 150
    // remain visible at either side. The lower bound cannot pass the upper one while the stage
    // size is not negative, as std::clamp requires.
    chat.setPosition(std::clamp(at.x, -halfW, size.width - halfW), std::clamp(at.y, -halfH, size.height - halfH));
}
void ControllDialog::removeDialogChatVevIdo() { remove(kChat); }

void ControllDialog::removeAll() {
    shadow_->setVisible(false);
    while (numChildren() > 1) removeChildAt(1);
    kinds_.clear();
    // The toast has gone with the other children, so its timer has nothing left to remove.
    cancelTimer(toastTimer_);
    toastTimer_ = 0;
}

// Null when no view of this kind is open. The pointer is borrowed from kinds_, so it should not be
// kept beyond the view's removal.
BaseScreen* ControllDialog::shown(std::string_view kind) const {
    auto it = kinds_.find(kind);
    return it == kinds_.end() ? nullptr : it->second.get();
}

bool ControllDialog::shadowShown() const { return shadow_->visible(); }

void ControllDialog::resize() {
    // The views are collected first because addNoHu below removes and adds children, which would
    // shift the indexes of a loop running over them directly. The references also keep a replaced
    // popup alive until the loop is done.
    std::vector<eng::Ref<BaseScreen>> views;
    for (int i = 1; i < numChildren(); ++i)
        if (auto* view = dynamic_cast<BaseScreen*>(childAt(i))) views.emplace_back(view);
    for (auto& view : views) {
        if (auto* noHu = dynamic_cast<DialogNoHu*>(view.get())) {
            // Built anew rather than rescaled, as a growth still running would go on towards the
            // old scale. The new popup plays its growth from the start.
            addNoHu(noHu->getContent());
            continue;
        }
        if (view.get() == shown(kChat)) {
            // The chat stays beside the Ror Ere window where it was opened or dragged to; centred,
            // it would lie over the bowl.
            const float before = view->scaleX();
            scaleMvMin(*view);
            // The position follows the change of scale: from 0.5 to 1 the factor is 2, and a chat
            // at (25, 50) moves to (50, 100). An old scale of zero would give no usable ratio, so
            // the position is then kept.
            const float by = before > 0 ? view->scaleX() / before : 1;
            placeChat(*view, {view->x() * by, view->y() * by});
            continue;
        }
        scaleMvMin(*view);
        centre(*view);
    }
    // The shade was left out of the loop and is fitted to the new stage by itself.
    fitPopupShadow(*shadow_);
}

} // namespace game
