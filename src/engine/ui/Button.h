#pragma once

#include "engine/text/Markup.h"
#include "engine/text/TextField.h"
#include "engine/ui/Control.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class ButtonState : std::uint8_t { Up, Hover, Down, Disabled };
enum class IconPosition : std::uint8_t { Left, Top };

/// A control that raises TRIGGERED when a touch that began on it is released over it; a touch that
/// a scroll area took over does not trigger it. It wears a skin per state, selected or not (a
/// picture, a nine-slice, a frame animation or any node), stretched to its box; a missing skin
/// falls back to the unselected one of that state and then to the Up one. Without an explicit size
/// it takes the size of its Up skin, or else of its label and icon. With no skin at all it still
/// takes touches on its box. While pressed its face shrinks to `pressedScale` about its centre; the
/// box stays, so a layout around it does not move.
///
///     auto ok = addChild<Button>(skin("HomeBtn1"));
///     ok->resize(185, 70);
///     ok->setPressedScale(0.95f);
///     ok->onTriggered([this] { _onOk(); });
class Button : public Control {
public:
    explicit Button(Ref<Node> upSkin = {});

    void setSkin(ButtonState state, Ref<Node> skin);
    void setSelectedSkin(ButtonState state, Ref<Node> skin);
    [[nodiscard]] Node* skin(ButtonState state, bool selected = false) const;
    /// The skin on show now.
    [[nodiscard]] Node* currentSkin() const { return shown_.get(); }
    [[nodiscard]] ButtonState state() const { return state_; }

    /// Any node as the label, centred in the box and moved by the offset.
    void setLabel(Ref<Node> label);
    [[nodiscard]] Node* label() const { return label_.get(); }
    /// Shows a text as the label, in a text field from the button's label factory (or the
    /// context's default one) unless the label is a text field already.
    void setText(std::string_view plain);
    void setMarkup(const Markup& markup);
    /// The label's text, or empty when it shows none.
    [[nodiscard]] std::string text() const;
    void setLabelFactory(std::function<Ref<TextField>()> factory) { labelFactory_ = std::move(factory); }
    void setLabelOffset(float x, float y);
    /// Any node as the icon, left of the label or above it, `gap` apart; a selected icon, when
    /// given, shows instead while selected.
    void setIcon(Ref<Node> icon, IconPosition position = IconPosition::Left, float gap = 6);
    void setSelectedIcon(Ref<Node> icon);
    [[nodiscard]] Node* icon() const { return iconShown_.get(); }
    void setPressedScale(float scale);

    /// Shows the selected skins and icon; raises CHANGE when it changes.
    void setSelected(bool selected);
    [[nodiscard]] bool selected() const { return selected_; }

    /// Calls fn on TRIGGERED until this button goes.
    void onTriggered(std::function<void()> fn);

protected:
    /// Runs on a release over the button, before TRIGGERED is raised.
    virtual void triggered() {}
    void layout() override;
    void enabledChanged() override;
    void onStageChange(bool entered) override;

private:
    struct Slot {
        Ref<Node> node;
        float width = 0, height = 0; // its own size, before the box stretched it
    };
    void handleTouch(const Touch& touch);
    void setState(ButtonState state);
    void showParts();
    [[nodiscard]] const Slot* pick(ButtonState state) const;
    static Slot slotOf(Ref<Node> node);
    TextField& textLabel();

    std::array<Slot, 4> skins_, selectedSkins_;
    std::function<Ref<TextField>()> labelFactory_;
    Ref<Node> face_;
    Ref<Node> shown_, label_, icon_, selectedIcon_, iconShown_;
    ButtonState state_ = ButtonState::Up;
    IconPosition iconPosition_ = IconPosition::Left;
    Point labelOffset_;
    float iconGap_ = 6, pressedScale_ = 1;
    int touchId_ = -1;
    bool selected_ = false;
};

} // namespace eng
