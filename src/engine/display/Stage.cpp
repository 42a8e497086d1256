/*
 * Turns pointer, wheel and key input into events on nodes, runs the frame events and renders the
 * tree. A press stays in touches_ from down to up, so moves and the release go to the node that
 * was pressed or claimed it, not to whatever lies under the pointer. Pointer 0 hovers while it has
 * no press, and keys go to the focused node. Targets are remembered weakly, because handlers may
 * remove nodes, and most dispatches hold a Ref while they run.
 */
#include "engine/display/Stage.h"

#include "engine/core/Context.h"
#include "engine/display/Painter.h"

#include <algorithm>

namespace eng {

namespace {

/// The nodes that asked for frame events, in the order they asked; one per context.
struct FrameListeners {
    FrameListeners() = default;
    // The destructor takes its entries off the live count, so a copy would take them off twice.
    FrameListeners(const FrameListeners&) = delete;
    FrameListeners& operator=(const FrameListeners&) = delete;
    ~FrameListeners() { countLive(Live::FrameListeners, -std::int64_t(nodes.size())); }
    struct Entry {
        WeakRef<Node> node;
        std::function<bool()> wanted; // none: always
    };
    std::vector<Entry> nodes;
};

// A node off this stage stays registered but is not heard. Its condition is asked last, only for a
// living node of this stage.
bool hears(const FrameListeners::Entry& entry, const Stage* stage) {
    Node* node = entry.node.get();
    return node && node->root() == stage && (!entry.wanted || entry.wanted());
}

} // namespace

Stage::Stage(float width, float height) : width_(width), height_(height) {}

Stage::~Stage() {
    // What outlives the stage has left it unheard, and comes to the next stage as to any other.
    std::vector<Node*> stack{this};
    // The body runs before the Node base is destroyed, so children_ is still whole here.
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        n->stageHeard_ = StageHeard::Went;
        for (const auto& child : n->children_) stack.push_back(child.get());
    }
}

void Stage::setStageSize(float width, float height) {
    if (width == width_ && height == height_) return;
    // Stored before the event, so that RESIZE listeners already read the new size.
    width_ = width, height_ = height;
    invalidate();
    dispatch(events::RESIZE, Json{{"width", width}, {"height", height}});
}

// --------------------------------------------------------------------- touch

void Stage::deliver(Node* target, Touch& touch, bool bubbles) {
    if (!target) return;
    // A handler may drop the last other reference to the target; this one keeps it alive until
    // dispatch returns.
    Ref<Node> keep(target);
    Event e;
    e.type = std::string(events::TOUCH);
    e.bubbles = bubbles;
    e.touch = &touch;
    target->dispatch(e);
}

void Stage::updateHover(Point p) {
    Node* hit = hitTest(p);
    if (hit == this) hit = nullptr;
    hoverTouch_.previousGlobal = hoverTouch_.global;
    hoverTouch_.global = p;
    Node* old = hover_.get();
    // Out goes only to a node that is left, while Hover is sent on every move, also over the same
    // node. The copy keeps the Out phase from hoverTouch_.
    if (old != hit && old) {
        Touch out = hoverTouch_;
        out.phase = TouchPhase::Out;
        out.target = old;
        deliver(old, out);
    }
    hover_ = WeakRef<Node>(hit);
    if (hit) {
        hoverTouch_.phase = TouchPhase::Hover;
        hoverTouch_.target = hit;
        deliver(hit, hoverTouch_);
    }
}

void Stage::pointerMove(int id, Point p) {
    auto it = touches_.find(id);
    if (it == touches_.end()) {
        // Other pointers have no position worth following unless they are pressed.
        if (id == 0) updateHover(p);
        return;
    }
    Touch& t = it->second.touch;
    t.previousGlobal = t.global;
    t.global = p;
    t.phase = TouchPhase::Moved;
    // A handler may release the touch and so erase the entry `t` refers to; the event carries its
    // own copy.
    Touch copy = t;
    deliver(it->second.target.get(), copy);
}

void Stage::pointerDown(int id, Point p) {
    // A second down without an up ends the earlier press first, so its node still hears Ended.
    if (touches_.contains(id)) pointerUp(id, p);
    Node* hit = hitTest(p);
    if (hit == this) hit = nullptr;
    Touch t;
    t.id = id;
    t.phase = TouchPhase::Began;
    t.global = t.previousGlobal = t.startGlobal = p;
    t.target = hit;
    // Stored before Began is sent, so that a handler can already call claimTouch. A press that hit
    // no node is stored too, and can be claimed later.
    touches_[id] = {t, WeakRef<Node>(hit)};
    deliver(hit, t);
}

void Stage::pointerUp(int id, Point p) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    // Whoever follows a drag hears of the release first, wherever it happened. One that closes
    // the pressed node meanwhile clears the press, as removing it always does.
    dispatch(events::POINTER_RELEASE, Json{{"id", id}, {"x", p.x}, {"y", p.y}});
    // Listeners may have changed touches_, which can leave the earlier iterator invalid.
    it = touches_.find(id);
    if (it == touches_.end()) return;
    Press press = it->second;
    // Erased before Ended is sent, so handlers find the touch already over; `press` keeps what is
    // still needed.
    touches_.erase(it);
    Touch& t = press.touch;
    t.previousGlobal = t.global;
    t.global = p;
    t.phase = TouchPhase::Ended;
    deliver(press.target.get(), t);
    // Hover stood still during the press, so it catches up with the pointer here.
    if (id == 0) updateHover(p);
}

// Unlike a touch, the wheel may have the stage itself as its target.
void Stage::wheel(Point p, float dx, float dy) {
    Node* hit = hitTest(p);
    if (!hit) return;
    Ref<Node> keep(hit);
    Event e;
    e.type = std::string(events::WHEEL);
    e.bubbles = true;
    e.data = Json{{"dx", dx}, {"dy", dy}, {"x", p.x}, {"y", p.y}};
    hit->dispatch(e);
}

void Stage::claimTouch(int id, Node& claimant) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    Node* old = it->second.target.get();
    // Switched before the old target is told, so that its handler already finds the touch in new
    // hands.
    it->second.target = WeakRef<Node>(&claimant);
    if (!old || old == &claimant) return;
    Touch t = it->second.touch;
    t.phase = TouchPhase::Ended;
    t.cancelled = true;
    // Not bubbled: ancestors, perhaps the claimant among them, would otherwise see an Ended while
    // the pointer is still down.
    deliver(old, t, false);
}

// The entries stay in touches_ without a target, so later moves reach no node until pointerUp
// erases them or another node claims the touch.
void Stage::forgetTouches(Node& node) {
    for (auto& [id, press] : touches_) {
        if (node.contains(press.target.get())) press.target = {};
        // A touch that another node took over no longer names the one that left as where it began.
        if (node.contains(press.touch.target)) press.touch.target = press.target.get();
    }
    if (node.contains(hover_.get())) hover_ = {}, hoverTouch_.target = nullptr;
    if (node.contains(focus_.get())) focus_ = {};
}

// --------------------------------------------------------------------- keys

void Stage::dispatchKey(std::string_view type, Json data) {
    Event e;
    e.type = std::string(type);
    e.data = std::move(data);
    e.bubbles = true;
    Node* target = focus_.get();
    // Without a living focused node, keys go to the stage.
    if (!target) target = this;
    Ref<Node> keep(target);
    target->dispatch(e);
}

void Stage::keyDown(int key, std::uint16_t mods, bool repeat) {
    dispatchKey(events::KEY_DOWN, Json{{"key", key}, {"mods", mods}, {"repeat", repeat}});
}

void Stage::keyUp(int key, std::uint16_t mods) { dispatchKey(events::KEY_UP, Json{{"key", key}, {"mods", mods}}); }

void Stage::textInput(std::string_view text) { dispatchKey(events::TEXT_INPUT, Json{{"text", text}}); }

void Stage::composition(std::string_view text, int cursor) {
    dispatchKey(events::COMPOSITION, Json{{"text", text}, {"cursor", cursor}});
}

void Stage::setFocus(Node* node) {
    Node* old = focus_.get();
    if (old == node) return;
    // Changed before FOCUS_OUT, so that its handlers see the new focus and may move it again.
    focus_ = WeakRef<Node>(node);
    if (old) {
        Ref<Node> keep(old);
        old->dispatch(events::FOCUS_OUT);
    }
    // The FOCUS_OUT handlers may have moved the focus or destroyed `node`; the weak reference then
    // no longer matches, and FOCUS_IN is not sent.
    if (node && focus_.get() == node) node->dispatch(events::FOCUS_IN);
}

// --------------------------------------------------------------------- frames

void Stage::registerFrameListener(Node& node) {
    auto& nodes = Context::current().instance<FrameListeners>().nodes;
    for (auto& n : nodes)
        if (n.node.get() == &node) return;
    nodes.push_back({WeakRef<Node>(&node), {}});
    countLive(Live::FrameListeners, 1);
}

void Stage::setFrameCondition(Node& node, std::function<bool()> wanted) {
    // Makes sure there is an entry to carry the condition; an earlier condition is replaced.
    registerFrameListener(node);
    for (auto& n : Context::current().instance<FrameListeners>().nodes)
        if (n.node.get() == &node) n.wanted = std::move(wanted);
}

bool Stage::wantsFrames() const {
    const auto& nodes = Context::current().instance<FrameListeners>().nodes;
    return std::any_of(nodes.begin(), nodes.end(), [this](const auto& n) { return hears(n, this); });
}

std::vector<Node*> Stage::frameWanters() const {
    std::vector<Node*> out;
    for (const auto& n : Context::current().instance<FrameListeners>().nodes)
        if (hears(n, this)) out.push_back(n.node.get());
    return out;
}

void Stage::advanceFrame(double seconds) {
    auto& nodes = Context::current().instance<FrameListeners>().nodes;
    countLive(Live::FrameListeners,
              -std::int64_t(std::erase_if(nodes, [](const FrameListeners::Entry& n) { return !n.node; })));
    // Handlers may register nodes, which can reallocate the list, or drop them. Strong references
    // to those heard now keep the walk valid, and newcomers wait for the next frame.
    std::vector<Ref<Node>> now;
    now.reserve(nodes.size());
    for (auto& n : nodes)
        if (hears(n, this)) now.emplace_back(n.node.get());
    for (auto& node : now) {
        // An earlier handler may have taken this node off the stage.
        if (node->root() != this) continue;
        Event e;
        e.type = std::string(events::ENTER_FRAME);
        e.passedTime = seconds;
        node->dispatch(e);
    }
}

void Stage::renderFrame(Painter& painter, int widthPx, int heightPx, float pixelScale) {
    painter.beginFrame(widthPx, heightPx, background_);
    // Scales stage units to window pixels: at pixelScale 2 the point (10, 5) lands on (20, 10).
    Matrix root{pixelScale, 0, 0, pixelScale, 0, 0};
    render(painter, root, 1);
    painter.endFrame();
}

} // namespace eng
