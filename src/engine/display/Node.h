#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Context.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/LiveCounts.h"
#include "engine/core/Object.h"
#include "engine/display/NodeTween.h"
#include "engine/geom/Geometry.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Mask;
class Painter;
class Stage;
struct Touch;

/// Names of the events that the display tree raises itself.
namespace events {
inline constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
inline constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
inline constexpr std::string_view ENTER_FRAME = "enterFrame";
inline constexpr std::string_view TOUCH = "touch";
inline constexpr std::string_view TRIGGERED = "triggered";
inline constexpr std::string_view CHANGE = "change";
inline constexpr std::string_view RESIZE = "resize";
inline constexpr std::string_view COMPLETE = "complete";
} // namespace events

/// A node of the display tree: a container with a transform, and the base of everything drawn.
///
/// A parent holds its children; a child's link to its parent is weak. A removed node lives until the
/// current turn of the loop has unwound, so a handler may close its own view. Listeners, timers and
/// tweens made through a node's own `listen`, `after`, `every` and `tween` end when it is destroyed.
///
/// Width and height are the bounds of the content and children (invisible ones included) in the
/// parent's space, cut by a rectangle mask; setting them scales the node.
class Node : public Object, public EventDispatcher {
public:
    Node();
    ~Node() override;

    // ----------------------------------------------------------------- transform

    [[nodiscard]] float x() const { return x_; }
    [[nodiscard]] float y() const { return y_; }
    [[nodiscard]] float scaleX() const { return scaleX_; }
    [[nodiscard]] float scaleY() const { return scaleY_; }
    [[nodiscard]] float pivotX() const { return pivotX_; }
    [[nodiscard]] float pivotY() const { return pivotY_; }
    /// Radians, within -pi..pi.
    [[nodiscard]] float rotation() const { return rotation_; }
    [[nodiscard]] float alpha() const { return alpha_; }
    [[nodiscard]] Color tint() const { return tint_; }
    [[nodiscard]] bool visible() const { return visible_; }
    [[nodiscard]] bool touchable() const { return touchable_; }
    [[nodiscard]] const std::string& name() const { return name_; }

    void setX(float v);
    void setY(float v);
    void setPosition(float x, float y);
    void setPosition(Point p) { setPosition(p.x, p.y); }
    [[nodiscard]] Point position() const { return {x_, y_}; }
    void setScaleX(float v);
    void setScaleY(float v);
    void setScale(float v);
    void setScale(float sx, float sy);
    void setPivotX(float v);
    void setPivotY(float v);
    void setPivot(float px, float py);
    /// Puts the pivot at a fraction of the local bounds (0.5, 0.5 is the centre).
    void alignPivot(float fx = 0.5f, float fy = 0.5f);
    void setRotation(float radians);
    void setAlpha(float v);
    /// Multiplies the colours of this node's own content (and its children's).
    void setTint(Color c);
    void setVisible(bool v);
    void setTouchable(bool v);
    void setName(std::string n) { name_ = std::move(n); }

    [[nodiscard]] float width() const;
    [[nodiscard]] float height() const;
    void setWidth(float w);
    void setHeight(float h);
    void setSize(float w, float h);

    /// The transform from this node's space to its parent's.
    [[nodiscard]] Matrix transform() const;
    /// The transform from this node's space to `space` (null: the root of the tree).
    [[nodiscard]] Matrix transformTo(const Node* space) const;
    /// Bounds of the content and children in `space` (null: the root).
    [[nodiscard]] Rect boundsIn(const Node* space) const;
    [[nodiscard]] Rect bounds() const { return boundsIn(parent_); }
    /// Bounds of the content and children in this node's own space.
    [[nodiscard]] Rect localBounds() const { return boundsIn(this); }

    [[nodiscard]] Point localToGlobal(Point p) const;
    [[nodiscard]] Point globalToLocal(Point p) const;
    /// A point of `from`'s space in `to`'s space (null: the root).
    static Point convert(Point p, const Node* from, const Node* to);

    // ----------------------------------------------------------------- tree

    [[nodiscard]] Node* parent() const { return parent_; }
    [[nodiscard]] Node* root();
    [[nodiscard]] Stage* stage();
    [[nodiscard]] bool onStage() { return stage() != nullptr; }

    /// Makes a T as the topmost child.
    template <class T, class... Args>
    Ref<T> addChild(Args&&... args) {
        Ref<T> child = make<T>(std::forward<Args>(args)...);
        addChild(Ref<Node>(child));
        return child;
    }
    /// Adds a child on top, or raises it there when it is a child already.
    Ref<Node> addChild(Ref<Node> child);
    Ref<Node> addChildAt(Ref<Node> child, int index);
    /// Takes a child out; it lives until the current turn ends. Gives false if it was no child.
    bool removeChild(Node* child);
    void removeChildAt(int index);
    void removeChildren();
    void removeFromParent();
    [[nodiscard]] int numChildren() const { return int(children_.size()); }
    [[nodiscard]] Node* childAt(int index) const;
    [[nodiscard]] int childIndex(const Node* child) const;
    void setChildIndex(Node* child, int index);
    void swapChildren(Node* a, Node* b);
    [[nodiscard]] bool contains(const Node* node) const;
    [[nodiscard]] const std::vector<Ref<Node>>& children() const { return children_; }
    /// The first child of this name, or with `deep`, the first descendant in depth-first order.
    [[nodiscard]] Node* childByName(std::string_view name, bool deep = false) const;
    template <class T>
    T* childByName(std::string_view name, bool deep = false) const {
        return dynamic_cast<T*>(childByName(name, deep));
    }

    // ----------------------------------------------------------------- touch and masks

    /// The topmost touchable node under a point of this node's space, or null. Invisible and
    /// untouchable nodes are never hit, nor those scaled to no area; transparent ones are.
    virtual Node* hitTest(Point local);
    /// Clips this node and its children; null removes the mask.
    void setMask(Ref<Mask> mask);
    [[nodiscard]] Mask* mask() const { return mask_.get(); }

    // ----------------------------------------------------------------- owned callbacks

    /// Calls a member function of T on events of `source` until this node goes. Subscribing the same
    /// member twice is ignored.
    template <class T>
    void listen(EventDispatcher& source, std::string_view type, void (T::*member)(const Event&)) {
        T* self = static_cast<T*>(this);
        source.addListener(
            *this, type, [self, member](const Event& e) { (self->*member)(e); }, ListenerKey::of(this, member));
    }
    template <class T>
    void listen(EventDispatcher& source, std::string_view type, void (T::*member)()) {
        T* self = static_cast<T*>(this);
        source.addListener(
            *this, type, [self, member](const Event&) { (self->*member)(); }, ListenerKey::of(this, member));
    }
    void listen(EventDispatcher& source, std::string_view type, std::function<void(const Event&)> fn) {
        source.addListener(*this, type, std::move(fn));
    }
    template <class M>
    void unlisten(EventDispatcher& source, std::string_view type, M member) {
        source.removeListener(type, ListenerKey::of(this, member));
    }
    /// Runs fn once after `ms`, unless this node has gone.
    TimerId after(Millis ms, std::function<void()> fn);
    /// Runs fn every `ms`, keeping the beat, until this node goes or the timer is cancelled.
    TimerId every(Millis ms, std::function<void()> fn);
    void cancelTimer(TimerId id);
    /// Animates properties of `target` (this node or another) over `seconds`, owned by this node.
    NodeTween& tween(Node& target, double seconds);
    /// Animates a value handed to `set`, owned by this node.
    Tween& tweenValue(double from, double to, double seconds, std::function<void(double)> set);
    /// Ends every tween that moves a property of `target`.
    static void killTweensOf(const Node& target);
    /// Calls fn on every frame while this node is on the stage, with the seconds the frame covers.
    void onEnterFrame(std::function<void(double)> fn);
    /// Frame events reach this node only while `wanted` gives true (a list coasting, a clip playing);
    /// while it gives false they pass it by, and the loop may sleep for it. One condition a node.
    void framesWhen(std::function<bool()> wanted);
    /// Frame events only while it shows (it and its ancestors visible, on a stage) and `also` holds:
    /// for what only moves what is seen, which holds its place while hidden.
    void framesWhileShown(std::function<bool()> also = {});
    /// Calls fn on touches of this node and its descendants.
    void onTouch(std::function<void(const Touch&)> fn);

    // ----------------------------------------------------------------- drawing

    /// Draws this node and its children.
    void render(Painter& painter, const Matrix& parentMatrix, float parentAlpha);

protected:
    /// Draws this node's own content, under `matrix` (its space to the window's).
    virtual void draw(Painter&, const Matrix&, float /*alpha*/) {}
    /// The bounds of this node's own content in its space; empty for a plain container.
    [[nodiscard]] virtual Rect contentBounds() const { return {}; }
    [[nodiscard]] virtual bool hasContent() const { return false; }
    /// Called on every node of a subtree that enters or leaves the stage, after the event.
    virtual void onStageChange(bool /*entered*/) {}
    /// Called after a child was added, removed or moved in the order (a layout places them again).
    virtual void childrenChanged() {}
    /// Draws the children; a perspective container overrides it.
    virtual void renderChildren(Painter& painter, const Matrix& matrix, float alpha);
    /// Asks for a frame, when a change to this node can show: it and its ancestors are visible and
    /// on a stage. What changes out of sight shows when it comes into sight, which asks for one.
    void invalidate() {
        if (shows(this)) Context::current().requestRedraw();
    }

    EventDispatcher* bubbleParent() override { return parent_; }

private:
    friend class Stage;
    /// Unlinks a child, with no stage events and no release: what removing and moving share.
    void takeOut(int index);
    static void broadcastStage(Node& node, bool entered);
    /// Whether `node` and its ancestors are visible, up to a stage.
    static bool shows(const Node* node);
    /// `toSpace` is this node's transform to the space that the bounds are taken in; each child's is
    /// made from it, so that a subtree is walked once and not once for each of its depths.
    void unionBounds(const Matrix& toSpace, Rect& acc, bool& any) const;
    void unionUnmasked(const Matrix& toSpace, Rect& acc, bool& any) const;

    float x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, pivotX_ = 0, pivotY_ = 0, rotation_ = 0, alpha_ = 1;
    Color tint_;
    bool visible_ = true, touchable_ = true;
    std::string name_;
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    Ref<Mask> mask_;
    /// What this node last heard of the stage.
    enum class StageHeard : std::uint8_t { Nothing, Came, Went } stageHeard_ = StageHeard::Nothing;
    [[no_unique_address]] LiveCounted<Live::Nodes> counted_;
};

} // namespace eng
