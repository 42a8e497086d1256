#pragma once

#include "engine/text/Markup.h"
#include "game/view/BaseScreen.h"

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class NineSlice;
}

namespace game {

/// The message layer, above everything: the error toast, notices, confirms, the top-up prompt and
/// the jackpot-win popup. One view of each kind at most, the latest on top; opening a kind again
/// replaces it. Every view is scaled to `scaleMin` and centred; the modal kinds show the shadow,
/// which any of their removals hides again. Texts in markup come from the program or were escaped
/// by the caller.
class ControllDialog final : public BaseScreen {
public:
    /// The kind of the Ror Ere chat window, for `shown`.
    static constexpr std::string_view CHAT_VEVIDO = "chat_vevido";
    /// The kind of the wheel's free-spin claim.
    static constexpr std::string_view FREE_WHEEL = "free_wheel";

    ControllDialog();
    ~ControllDialog() override;
    static ControllDialog& getInstall();

    /// A kind and the operation that opens it, given empty arguments where it takes any.
    struct Kind {
        std::string_view name;
        void (*open)(ControllDialog& layer);
    };
    /// Every kind of this layer, for walking them all; a new kind gets its line here.
    static std::span<const Kind> kinds();

    /// The toast, for 3 s; a new one replaces it at once.
    void addMessErr(const eng::Markup& text);
    /// An empty title becomes text 91.
    void addDialogThongBao(const eng::Markup& content, const eng::Markup& title = {});
    /// `callback` runs on OK, while the view is still shown.
    void addDialogXacNhan(const eng::Markup& content, std::function<void()> callback, const eng::Markup& label = {},
                          const eng::Markup& title = {});
    /// The callbacks run after the view has been removed; the close control counts as cancel.
    void addDialogConfirm(const std::string& content, std::function<void()> ok, std::function<void()> cancel);
    void removeDialogConfirm();
    /// OK opens the shop (and, when `isCheckLogin`, sets `isCardPayOn`).
    void addDialogNapTien(const std::string& content);
    /// Grows in from 0.4 of its size and opacity over 0.2 s, under a gold shower.
    void addNoHu(const eng::Markup& content);
    /// The wheel's free-spin claim, replacing an open one, over the shadow.
    void addGetFreeWheel();
    void addChangeAvatar();
    void addCapNhatSDT();
    void addRegisterComplete();
    /// The Ror Ere chat, replacing an open one: at (50, 100) × `scaleMin`, without the shadow, filled
    /// from chat records and dragged by its background, kept at least half on the stage.
    void addDialogChatVevIdo(const std::vector<std::string>& history);
    void removeDialogChatVevIdo();
    /// Removes every view and hides the shadow; a pending toast removal then does nothing.
    void removeAll();

    [[nodiscard]] BaseScreen* shown(std::string_view kind) const;
    [[nodiscard]] bool shadowShown() const;

private:
    void _addToStage() override;
    void _removeFromStage() override;
    void open(std::string_view kind, eng::Ref<BaseScreen> view, bool shadow);
    void remove(std::string_view kind);
    void centre(BaseScreen& view) const;
    /// Puts the chat at `at`, kept at least half on the stage.
    void placeChat(BaseScreen& chat, eng::Point at) const;
    void resize();

    eng::Ref<eng::NineSlice> shadow_;
    std::map<std::string, eng::Ref<BaseScreen>, std::less<>> kinds_;
    eng::TimerId toastTimer_ = 0;
};

} // namespace game
