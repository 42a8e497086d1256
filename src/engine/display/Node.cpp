/*
 * Keeps the display tree: each node's place, its links to parent and children, and the walks that
 * measure, hit and draw it. Transforms are built on demand from the stored fields and multiplied
 * on the way up or down the tree, so there is no cached matrix to refresh. A change that can show
 * asks the context for a redraw. Adding and removing first settle touches and links, then tell the
 * subtree of the stage, and call childrenChanged() last.
 */
#include "engine/display/Node.h"

#include "engine/display/Mask.h"
#include "engine/display/Painter.h"
#include "engine/display/Stage.h"
#include "engine/display/Touch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

Node::Node() = default;

// A child may outlive its parent when something else holds a Ref to it, so its raw parent link
// must be cleared here or it would dangle.
Node::~Node() {
    for (auto& child : children_) child->parent_ = nullptr;
}

// --------------------------------------------------------------------- transform

void Node::setX(float v) {
    // The setters compare first, so writing the same value again costs no frame.
    if (x_ != v) x_ = v, invalidate();
}
void Node::setY(float v) {
    if (y_ != v) y_ = v, invalidate();
}
void Node::setPosition(float x, float y) {
    if (x_ != x || y_ != y) x_ = x, y_ = y, invalidate();
}
void Node::setScaleX(float v) {
    if (scaleX_ != v) scaleX_ = v, invalidate();
}
void Node::setScaleY(float v) {
    if (scaleY_ != v) scaleY_ = v, invalidate();
}
void Node::setScale(float v) { setScale(v, v); }
void Node::setScale(float sx, float sy) {
    if (scaleX_ != sx || scaleY_ != sy) scaleX_ = sx, scaleY_ = sy, invalidate();
}
void Node::setPivotX(float v) {
    if (pivotX_ != v) pivotX_ = v, invalidate();
}
void Node::setPivotY(float v) {
    if (pivotY_ != v) pivotY_ = v, invalidate();
}
void Node::setPivot(float px, float py) {
    if (pivotX_ != px || pivotY_ != py) pivotX_ = px, pivotY_ = py, invalidate();
}
void Node::alignPivot(float fx, float fy) {
    // Local bounds leave out this node's own transform, so the present pivot has no effect on the
    // result. Bounds of 0, 0, 100, 40 with fractions 0.5, 0.5 give a pivot of 50, 20. Since x and
    // y stay, the picture moves unless the pivot was there already.
    Rect b = localBounds();
    setPivot(b.x + b.width * fx, b.y + b.height * fy);
}
void Node::setRotation(float radians) {
    // An infinite or NaN angle would become a NaN rotation, which spoils the matrix and never
    // compares equal to itself.
    if (!std::isfinite(radians)) return;
    constexpr float kPi = std::numbers::pi_v<float>;
    // The remainder lies within -pi..pi, so 3pi/2 is stored as -pi/2. The next line turns -pi into
    // pi, giving a half turn one stored value.
    float r = std::remainder(radians, 2 * kPi);
    if (r <= -kPi) r += 2 * kPi;
    if (rotation_ != r) rotation_ = r, invalidate();
}
void Node::setAlpha(float v) {
    v = std::clamp(v, 0.f, 1.f);
    if (alpha_ != v) alpha_ = v, invalidate();
}
void Node::setTint(Color c) {
    if (!(tint_ == c)) tint_ = c, invalidate();
}
void Node::setVisible(bool v) {
    if (visible_ == v) return;
    // invalidate() would not do here: once hidden, shows(this) is false, no frame would be asked
    // for and the old picture would stay on screen.
    visible_ = v;
    // Shown or hidden, it shows as a change where its parent shows.
    if (parent_ ? shows(parent_) : dynamic_cast<Stage*>(this) != nullptr) Context::current().requestRedraw();
}

bool Node::shows(const Node* node) {
    for (; node->parent_; node = node->parent_)
        if (!node->visible_) return false;
    // A tree whose root is no Stage never shows, however visible its nodes are.
    return node->visible_ && dynamic_cast<const Stage*>(node) != nullptr;
}
// No redraw is needed, as this changes no pixels; hitTest() reads the flag on the next touch.
void Node::setTouchable(bool v) { touchable_ = v; }

float Node::width() const { return bounds().width; }
float Node::height() const { return bounds().height; }

void Node::setWidth(float w) {
    // Scale from the unscaled size, so that a node of scale 0 can grow again.
    float own = localBounds().width;
    float actual = own * std::abs(scaleX_ == 0 ? 1 : scaleX_);
    if (own == 0 || actual == 0) return;
    // The sign is kept so that a mirrored node stays mirrored: an own width of 50 at scale -2, set
    // to 200, gives scale -4.
    float sign = scaleX_ < 0 ? -1.f : 1.f;
    setScaleX(sign * w / own);
}

void Node::setHeight(float h) {
    float own = localBounds().height;
    // Without height of its own there is nothing to scale, and the division below would be by
    // zero.
    if (own == 0) return;
    float sign = scaleY_ < 0 ? -1.f : 1.f;
    setScaleY(sign * h / own);
}

void Node::setSize(float w, float h) {
    setWidth(w);
    setHeight(h);
}

Matrix Node::transform() const {
    float cs = 1, sn = 0;
    if (rotation_ != 0) cs = std::cos(rotation_), sn = std::sin(rotation_);
    // Scales first, then rotates, then moves.
    Matrix m{cs * scaleX_, sn * scaleX_, -sn * scaleY_, cs * scaleY_, x_, y_};
    if (pivotX_ != 0 || pivotY_ != 0) {
        // Shifts the origin so that the pivot lands on x, y. With scale 2, pivot 10, 0 and x 100,
        // tx is 80, and the pivot's point comes out at 80 + 20 = 100.
        m.tx -= m.a * pivotX_ + m.c * pivotY_;
        m.ty -= m.b * pivotX_ + m.d * pivotY_;
    }
    return m;
}

Matrix Node::transformTo(const Node* space) const {
    if (space == this) return {};
    // This node to the root.
    Matrix up;
    const Node* n = this;
    // Each parent's matrix goes on the left, since it applies after those below it. For a null
    // space the loop runs past the root, so the root's own transform is included.
    for (; n && n != space; n = n->parent_) up = n->transform() * up;
    if (n == space) return up;
    // `space` is no ancestor: go through the root.
    Matrix spaceUp;
    for (const Node* s = space; s; s = s->parent_) spaceUp = s->transform() * spaceUp;
    return spaceUp.inverted() * up;
}

void Node::unionBounds(const Matrix& toSpace, Rect& acc, bool& any) const {
    if (mask_ && mask_->kind() == Mask::Kind::Rectangle) {
        // What a rectangle mask hides takes no room: a scroll area is as large as its viewport.
        Rect own;
        bool ownAny = false;
        unionUnmasked(toSpace, own, ownAny);
        if (!ownAny) return;
        // The mask's rectangle is in this node's space, so it goes through the same matrix before
        // the cut. Content 500 high behind a viewport 100 high counts as 100.
        own = own.intersected(toSpace.applyToRect(mask_->rect()));
        acc = any ? acc.united(own) : own;
        any = true;
        return;
    }
    unionUnmasked(toSpace, acc, any);
}

void Node::unionUnmasked(const Matrix& toSpace, Rect& acc, bool& any) const {
    if (hasContent()) {
        Rect r = toSpace.applyToRect(contentBounds());
        // The first rectangle replaces acc and later ones are united with it; otherwise the
        // initial value of acc would count as content.
        acc = any ? acc.united(r) : r;
        any = true;
    }
    for (const auto& child : children_) child->unionBounds(toSpace * child->transform(), acc, any);
}

Rect Node::boundsIn(const Node* space) const {
    const Matrix toSpace = transformTo(space);
    Rect acc;
    bool any = false;
    unionBounds(toSpace, acc, any);
    // With no content anywhere below, the result is a rectangle of no size at this node's origin,
    // so its position is still meaningful.
    if (!any) {
        Point p = toSpace.apply({0, 0});
        return {p.x, p.y, 0, 0};
    }
    return acc;
}

Point Node::localToGlobal(Point p) const { return transformTo(nullptr).apply(p); }
Point Node::globalToLocal(Point p) const { return transformTo(nullptr).inverted().apply(p); }
Point Node::convert(Point p, const Node* from, const Node* to) {
    // Goes by way of the root's outer space; a point with a null `from` is taken to be there
    // already.
    Point global = from ? from->localToGlobal(p) : p;
    return to ? to->globalToLocal(global) : global;
}

// --------------------------------------------------------------------- tree

Node* Node::root() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

Stage* Node::stage() { return dynamic_cast<Stage*>(root()); }

void Node::broadcastStage(Node& node, bool entered) {
    // Everyone in the subtree first, then the events, so that a handler sees the whole subtree in place.
    std::vector<Ref<Node>> all;
    // The Refs in `all` keep every node alive while handlers run, even if one takes others out of
    // the tree.
    std::vector<Node*> stack{&node};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        all.emplace_back(n);
        // Pushed in reverse, so that children are popped in their own order, each after its
        // parent.
        for (auto it = n->children_.rbegin(); it != n->children_.rend(); ++it) stack.push_back(it->get());
    }
    const StageHeard now = entered ? StageHeard::Came : StageHeard::Went;
    for (auto& n : all) {
        // A handler before it may have moved it across meanwhile; it then heard of that move already,
        // or, put back where it was, has nothing to hear: never the same twice in a row.
        if (n->onStage() != entered || n->stageHeard_ == now) continue;
        // Noted before the dispatch, so that a broadcast started from within the handler already
        // sees it.
        n->stageHeard_ = now;
        n->dispatch(entered ? events::ADDED_TO_STAGE : events::REMOVED_FROM_STAGE);
        n->onStageChange(entered);
    }
}

Ref<Node> Node::addChild(Ref<Node> child) { return addChildAt(std::move(child), numChildren()); }

Ref<Node> Node::addChildAt(Ref<Node> child, int index) {
    // Taking in itself or one of its own ancestors would close a loop, and every walk up the
    // parent links would then run for ever.
    if (!child || child.get() == this || child->contains(this)) return child;
    if (child->parent_ == this) {
        // The child already counts in numChildren(), so the highest index is one less; addChild()
        // relies on this to raise it to the top.
        setChildIndex(child.get(), std::min(index, numChildren() - 1));
        return child;
    }
    // Both stages are looked up before any link changes, since stage() follows the parent links.
    Stage* oldStage = child->parent_ ? child->stage() : nullptr;
    Stage* newStage = stage();
    // A move within one stage is no leaving: the node keeps its touches and hears nothing.
    const bool leaves = oldStage && oldStage != newStage, enters = newStage && oldStage != newStage;
    if (Node* old = child->parent_) {
        if (leaves) oldStage->forgetTouches(*child);
        old->takeOut(old->childIndex(child.get()));
        old->childrenChanged();
    }
    // Clamped only now, because childrenChanged() of the old parent may have altered this list.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    invalidate();
    if (leaves) broadcastStage(*child, false);
    if (enters) broadcastStage(*child, true);
    childrenChanged();
    return child;
}

void Node::takeOut(int index) {
    // The link is cleared before the erase, which may drop the last Ref. The index must be valid,
    // and a caller that still needs the child must hold its own Ref.
    children_[std::size_t(index)]->parent_ = nullptr;
    children_.erase(children_.begin() + index);
    invalidate();
}

bool Node::removeChild(Node* child) {
    int i = childIndex(child);
    if (i < 0) return false;
    removeChildAt(i);
    return true;
}

void Node::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return;
    Ref<Node> child = children_[std::size_t(index)];
    Stage* s = stage();
    // Touches are dropped while the child is still linked into the stage's tree.
    if (s) s->forgetTouches(*child);
    takeOut(index);
    Context::current().releaseLater(Ref<Object>(child.get()));
    // Must follow takeOut(): broadcastStage() skips nodes that are still on the stage when it
    // tells of leaving.
    if (s) broadcastStage(*child, false);
    childrenChanged();
}

void Node::removeChildren() {
    while (!children_.empty()) removeChildAt(numChildren() - 1);
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

Node* Node::childAt(int index) const {
    return index >= 0 && index < numChildren() ? children_[std::size_t(index)].get() : nullptr;
}

int Node::childIndex(const Node* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return int(i);
    return -1;
}

// The index is the child's final place: moving A to 2 in A, B, C gives B, C, A. The node stays in
// the tree, so no stage events are sent.
void Node::setChildIndex(Node* child, int index) {
    int from = childIndex(child);
    if (from < 0) return;
    index = std::clamp(index, 0, numChildren() - 1);
    if (from == index) return;
    // Holds the child across the erase, which might otherwise destroy it.
    Ref<Node> keep = children_[std::size_t(from)];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, keep);
    invalidate();
    childrenChanged();
}

void Node::swapChildren(Node* a, Node* b) {
    int i = childIndex(a), j = childIndex(b);
    if (i < 0 || j < 0) return;
    std::swap(children_[std::size_t(i)], children_[std::size_t(j)]);
    invalidate();
    childrenChanged();
}

bool Node::contains(const Node* node) const {
    for (; node; node = node->parent_)
        if (node == this) return true;
    return false;
}

Node* Node::childByName(std::string_view name, bool deep) const {
    // All direct children are compared before any is searched deeper, so a direct child wins over
    // a deeper match under an earlier sibling.
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    if (deep)
        for (const auto& c : children_)
            if (Node* found = c->childByName(name, true)) return found;
    return nullptr;
}

// --------------------------------------------------------------------- touch and masks

Node* Node::hitTest(Point local) {
    if (!visible_ || !touchable_) return nullptr;
    // A point outside the mask misses the children as well, just as they are not drawn there.
    if (mask_ && !mask_->contains(local)) return nullptr;
    // Goes from last to first, the reverse of the drawing order, so that the child seen on top
    // wins. Own content is tried last because it is drawn beneath them.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        Node* child = it->get();
        if (!child->visible_ || !child->touchable_) continue;
        // Flattened to no area (a card turning edge-on), it covers no point: it has no inverse to
        // bring the point into its space.
        const Matrix m = child->transform();
        if (m.a * m.d - m.b * m.c == 0) continue;
        Point p = m.inverted().apply(local);
        if (Node* hit = child->hitTest(p)) return hit;
    }
    // A plain container is not hit itself, so a touch in the gaps between its children goes on to
    // what lies behind.
    if (hasContent() && contentBounds().contains(local)) return this;
    return nullptr;
}

void Node::setMask(Ref<Mask> mask) {
    mask_ = std::move(mask);
    invalidate();
}

// --------------------------------------------------------------------- owned callbacks

TimerId Node::after(Millis ms, std::function<void()> fn) {
    return Context::current().clock().after(*this, ms, std::move(fn));
}

TimerId Node::every(Millis ms, std::function<void()> fn) {
    return Context::current().clock().every(*this, ms, std::move(fn));
}

void Node::cancelTimer(TimerId id) { Context::current().clock().cancel(id); }

NodeTween& Node::tween(Node& target, double seconds) {
    auto t = make<NodeTween>(target, seconds);
    NodeTween& ref = *t;
    // Its properties are added after this call; they take over from the other tweens when it starts.
    Context::current().clock().add(*this, Ref<Tween>(t));
    return ref;
}

Tween& Node::tweenValue(double from, double to, double seconds, std::function<void(double)> set) {
    auto t = make<Tween>(seconds);
    t->animate(std::move(set), from, to);
    return Context::current().clock().add(*this, std::move(t));
}

void Node::killTweensOf(const Node& target) { Context::current().clock().removeTweensOf(&target); }

void Node::onEnterFrame(std::function<void(double)> fn) {
    addListener(*this, events::ENTER_FRAME, [fn = std::move(fn)](const Event& e) { fn(e.passedTime); });
    Stage::registerFrameListener(*this);
}

void Node::framesWhen(std::function<bool()> wanted) { Stage::setFrameCondition(*this, std::move(wanted)); }

void Node::framesWhileShown(std::function<bool()> also) {
    // shows() comes first, so `also` is not called while the node is hidden; an empty `also`
    // counts as true.
    framesWhen([this, also = std::move(also)] { return shows(this) && (!also || also()); });
}

void Node::onTouch(std::function<void(const Touch&)> fn) {
    addListener(*this, events::TOUCH, [fn = std::move(fn)](const Event& e) {
        if (e.touch) fn(*e.touch);
    });
}

// --------------------------------------------------------------------- drawing

void Node::render(Painter& painter, const Matrix& parentMatrix, float parentAlpha) {
    // Alpha multiplies down the tree, so at 0 nothing below could be seen either; a scale of 0
    // flattens the whole subtree.
    if (!visible_ || alpha_ <= 0 || scaleX_ == 0 || scaleY_ == 0) return;
    Matrix m = parentMatrix * transform();
    float a = parentAlpha * alpha_;
    bool tinted = !(tint_ == kWhite);
    if (tinted) painter.pushTint(tint_);
    // When pushMask() gives false, content and children are both skipped and popMask() is not
    // called. The mask goes on after the tint and comes off before it, so the pairs nest.
    bool masked = mask_ && painter.pushMask(*mask_, m);
    if (!mask_ || masked) {
        draw(painter, m, a);
        renderChildren(painter, m, a);
    }
    if (masked) painter.popMask(*mask_, m);
    if (tinted) painter.popTint();
}

void Node::renderChildren(Painter& painter, const Matrix& matrix, float alpha) {
    // Later children are drawn over earlier ones.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->render(painter, matrix, alpha);
}

} // namespace eng
