/*
 * Turns touches into button states, and states into the parts on show. `handleTouch` follows one
 * finger at a time through `touchId_` (-1 when there is none) and calls `setState`, which scales
 * the face and calls `showParts`; that swaps skin and icon and asks for a layout. Skin, icon and
 * label hang on `face_`, not on the button itself, so the setters ask for a new layout themselves.
 */
#include "engine/ui/Button.h"

#include "engine/display/Touch.h"
#include "engine/ui/ControlDefaults.h"
#include "engine/ui/Layout.h"

namespace eng {

namespace {

/// The button that a touch on `target` belongs to: the nearest one above it.
const Button* buttonOf(Node* target) {
    for (Node* n = target; n; n = n->parent())
        if (auto* b = dynamic_cast<const Button*>(n)) return b;
    return nullptr;
}

} // namespace

Button::Button(Ref<Node> upSkin) : face_(make<Node>()) {
    // With `face_` closed to touches the box itself must catch them, or `hitTest` would return
    // null.
    setCatchesTouches(true);
    // The parts never take a touch themselves: a skin swapped under a finger would lose it.
    face_->setTouchable(false);
    Node::addChild(face_);
    listen(*this, events::TOUCH, [this](const Event& e) {
        if (e.touch) handleTouch(*e.touch);
    });
    if (upSkin) setSkin(ButtonState::Up, std::move(upSkin));
}

Button::Slot Button::slotOf(Ref<Node> node) {
    Slot s;
    if (node) {
        // The bounds are read before `layout` stretches the node, as later they would give the
        // stretched size. A null node leaves an empty slot that `pick` passes over.
        Rect b = node->bounds();
        s.width = b.width, s.height = b.height;
    }
    s.node = std::move(node);
    return s;
}

void Button::setSkin(ButtonState state, Ref<Node> skin) {
    skins_[std::size_t(state)] = slotOf(std::move(skin));
    showParts();
}

void Button::setSelectedSkin(ButtonState state, Ref<Node> skin) {
    selectedSkins_[std::size_t(state)] = slotOf(std::move(skin));
    showParts();
}

// A selected button in Down tries selected Down, plain Down, selected Up and plain Up, in that
// order; an unselected one tries only the two plain ones. The result is null when none of those is
// set.
const Button::Slot* Button::pick(ButtonState state) const {
    const auto i = std::size_t(state), up = std::size_t(ButtonState::Up);
    if (selected_) {
        if (selectedSkins_[i].node) return &selectedSkins_[i];
        if (selectedSkins_[up].node && !skins_[i].node) return &selectedSkins_[up];
    }
    if (skins_[i].node) return &skins_[i];
    if (skins_[up].node) return &skins_[up];
    return nullptr;
}

Node* Button::skin(ButtonState state, bool selected) const {
    return (selected ? selectedSkins_ : skins_)[std::size_t(state)].node.get();
}

void Button::setLabel(Ref<Node> label) {
    if (label_) label_->removeFromParent();
    label_ = std::move(label);
    if (label_) face_->addChild(label_);
    invalidateLayout();
}

TextField& Button::textLabel() {
    if (auto* field = dynamic_cast<TextField*>(label_.get())) return *field;
    // The button's own factory goes first. If the default one is empty too, a plain field is made,
    // since calling an empty `std::function` throws.
    auto& factory = labelFactory_ ? labelFactory_ : ControlDefaults::get().label;
    Ref<TextField> field = factory ? factory() : make<TextField>();
    setLabel(field);
    return *field;
}

void Button::setText(std::string_view plain) {
    textLabel().setText(plain);
    invalidateLayout();
}

void Button::setMarkup(const Markup& markup) {
    textLabel().setMarkup(markup);
    invalidateLayout();
}

std::string Button::text() const {
    auto* field = dynamic_cast<TextField*>(label_.get());
    return field ? field->text() : std::string();
}

void Button::setLabelOffset(float x, float y) {
    labelOffset_ = {x, y};
    invalidateLayout();
}

void Button::setIcon(Ref<Node> icon, IconPosition position, float gap) {
    icon_ = std::move(icon);
    iconPosition_ = position, iconGap_ = gap;
    showParts();
}

void Button::setSelectedIcon(Ref<Node> icon) {
    selectedIcon_ = std::move(icon);
    showParts();
}

void Button::setPressedScale(float scale) {
    pressedScale_ = scale;
    face_->setScale(state_ == ButtonState::Down ? pressedScale_ : 1);
}

void Button::setSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    // The new look is in place before CHANGE goes out, so listeners see the button as it now is.
    showParts();
    dispatch(events::CHANGE);
}

void Button::onTriggered(std::function<void()> fn) {
    listen(*this, events::TRIGGERED, [fn = std::move(fn)](const Event&) { fn(); });
}

void Button::setState(ButtonState state) {
    if (!enabled()) state = ButtonState::Disabled;
    if (state_ == state) return;
    state_ = state;
    face_->setScale(state_ == ButtonState::Down ? pressedScale_ : 1);
    showParts();
}

void Button::showParts() {
    const Slot* slot = pick(state_);
    Ref<Node> skin = slot ? slot->node : Ref<Node>();
    // A node that serves several states stays attached instead of being taken off and put back.
    // Index 0 keeps the skin beneath label and icon.
    if (shown_ != skin) {
        if (shown_) face_->removeChild(shown_.get());
        shown_ = skin;
        if (shown_) face_->addChildAt(shown_, 0);
    }
    Ref<Node> icon = selected_ && selectedIcon_ ? selectedIcon_ : icon_;
    if (iconShown_ != icon) {
        if (iconShown_) face_->removeChild(iconShown_.get());
        iconShown_ = icon;
        if (iconShown_) face_->addChild(iconShown_);
    }
    // Runs even when no node was swapped: `setIcon` may have changed only the gap or position, and
    // a skin set again may have a new size.
    invalidateLayout();
}

void Button::layout() {
    // The Up skin gives the size whatever state is on show, so hovering or pressing does not
    // resize the box.
    const Slot* up = pick(ButtonState::Up);
    Node* label = label_.get();
    Node* icon = iconShown_.get();
    Rect lb = label ? label->bounds() : Rect{}, ib = icon ? icon->bounds() : Rect{};
    // The label and icon side by side or one above the other, as one block.
    const bool left = iconPosition_ == IconPosition::Left;
    const float gap = label && icon ? iconGap_ : 0;
    const float blockW = left ? ib.width + gap + lb.width : std::max(ib.width, lb.width);
    const float blockH = left ? std::max(ib.height, lb.height) : ib.height + gap + lb.height;
    if (up)
        setMeasuredSize(up->width, up->height);
    else
        setMeasuredSize(blockW, blockH);
    // Read after `setMeasuredSize`, which may just have changed them. Pivot and position are the
    // same point, so at scale 1 the face's coordinates match the button's, and a press shrinks it
    // about the centre.
    const float w = boxWidth(), h = boxHeight();
    face_->setPivot(w / 2, h / 2);
    face_->setPosition(w / 2, h / 2);
    if (shown_) {
        shown_->setPosition(0, 0);
        stretchTo(*shown_, w, h);
    }
    // With an icon 20 wide, a gap of 6 and a label 50 wide side by side, `blockW` is 76; in a box
    // 100 wide the icon starts at 12 and the label at 38.
    const float x = (w - blockW) / 2, y = (h - blockH) / 2;
    if (icon) placeAt(*icon, left ? Point{x, (h - ib.height) / 2} : Point{(w - ib.width) / 2, y});
    if (label) {
        Point at =
            left ? Point{x + ib.width + gap, (h - lb.height) / 2} : Point{(w - lb.width) / 2, y + ib.height + gap};
        placeAt(*label, at + labelOffset_);
    }
}

void Button::enabledChanged() {
    // Forgetting the finger makes the later release of a press in progress do nothing.
    touchId_ = -1;
    state_ = enabled() ? ButtonState::Up : ButtonState::Disabled;
    face_->setScale(1);
    showParts();
}

void Button::onStageChange(bool entered) {
    if (entered) return;
    // The stage forgets a press of a node that leaves it, so the button does too.
    touchId_ = -1;
    setState(ButtonState::Up);
}

void Button::handleTouch(const Touch& t) {
    if (!enabled() || buttonOf(t.target) != this) return;
    switch (t.phase) {
    case TouchPhase::Hover:
        if (touchId_ < 0) setState(ButtonState::Hover);
        break;
    case TouchPhase::Out:
        if (touchId_ < 0) setState(ButtonState::Up);
        break;
    case TouchPhase::Began:
        if (touchId_ >= 0) return;
        touchId_ = t.id;
        setState(ButtonState::Down);
        break;
    case TouchPhase::Moved:
        // Off the button the press is kept, so sliding back on shows Down again and a release
        // there still triggers.
        if (t.id == touchId_) setState(t.isOver(this) ? ButtonState::Down : ButtonState::Up);
        break;
    case TouchPhase::Ended: {
        if (t.id != touchId_) return;
        touchId_ = -1;
        const bool over = !t.cancelled && t.isOver(this);
        setState(ButtonState::Up);
        if (!over) return;
        // `triggered` or a listener may drop the last other reference to this button; `keep` holds
        // it until `dispatch` has returned.
        Ref<Node> keep(this);
        triggered();
        dispatch(events::TRIGGERED);
        break;
    }
    }
}

} // namespace eng
