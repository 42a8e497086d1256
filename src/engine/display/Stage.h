#pragma once

#include "engine/display/Node.h"
#include "engine/display/Touch.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

namespace events {
/// Raised on the stage when a pointer is released anywhere, before its touch ends.
inline constexpr std::string_view POINTER_RELEASE = "pointerRelease";
/// Bubbling from the node under the pointer; data {dx, dy} in wheel steps.
inline constexpr std::string_view WHEEL = "wheel";
/// To the focused node, bubbling, then to the stage; data {key, mods, repeat}.
inline constexpr std::string_view KEY_DOWN = "keyDown";
inline constexpr std::string_view KEY_UP = "keyUp";
/// Committed text for the focused node; data {text}.
inline constexpr std::string_view TEXT_INPUT = "textInput";
/// Text being composed by an input method; data {text, cursor}.
inline constexpr std::string_view COMPOSITION = "composition";
inline constexpr std::string_view FOCUS_IN = "focusIn";
inline constexpr std::string_view FOCUS_OUT = "focusOut";
} // namespace events

/// The root of the tree, sized in stage units. It turns the window's pointers, keys and text into
/// touch and key events: the topmost node under a pressed pointer keeps the touch until it ends,
/// and touches bubble to the ancestors. A node that leaves the tree loses its hover, press and
/// focus at once.
class Stage : public Node {
public:
    Stage(float width, float height);
    ~Stage() override;

    [[nodiscard]] float stageWidth() const { return width_; }
    [[nodiscard]] float stageHeight() const { return height_; }
    /// Resizes the stage and raises RESIZE on it.
    void setStageSize(float width, float height);
    [[nodiscard]] Color background() const { return background_; }
    void setBackground(Color c) {
        if (!(background_ == c)) background_ = c, invalidate();
    }

    // ----------------------------------------------------------------- input, in stage units

    void pointerMove(int id, Point p);
    void pointerDown(int id, Point p);
    void pointerUp(int id, Point p);
    void wheel(Point p, float dx, float dy);
    /// Whether a pointer is down.
    [[nodiscard]] bool isPressed(int id) const { return touches_.contains(id); }
    /// Hands a touch over to `claimant` (a scroll that starts dragging): the node that had it gets
    /// an Ended touch marked cancelled, not bubbled, and hears no more of it.
    void claimTouch(int id, Node& claimant);
    /// Forgets every hover, press and focus within `node`, which is leaving the tree.
    void forgetTouches(Node& node);

    void keyDown(int key, std::uint16_t mods, bool repeat);
    void keyUp(int key, std::uint16_t mods);
    void textInput(std::string_view text);
    void composition(std::string_view text, int cursor);
    /// Gives the keyboard to `node` (null: nobody), raising FOCUS_OUT and FOCUS_IN.
    void setFocus(Node* node);
    [[nodiscard]] Node* focus() const { return focus_.get(); }

    // ----------------------------------------------------------------- frames

    /// Makes `node` hear ENTER_FRAME while it is on a stage.
    static void registerFrameListener(Node& node);
    /// Frame events reach `node` only while `wanted` gives true (none: always).
    static void setFrameCondition(Node& node, std::function<bool()> wanted);
    /// Whether a node of this stage would hear the next frame: while none would, a frame only moves time.
    [[nodiscard]] bool wantsFrames() const;
    /// The nodes of this stage that would hear the next frame, in the order they asked: what keeps a
    /// loop awake, for tuning.
    [[nodiscard]] std::vector<Node*> frameWanters() const;
    /// Raises ENTER_FRAME on every registered node of this stage, covering `seconds`.
    void advanceFrame(double seconds);
    /// Draws the tree into a frame of the painter, scaled by `pixelScale` window pixels per unit.
    void renderFrame(Painter& painter, int widthPx, int heightPx, float pixelScale);

private:
    struct Press {
        Touch touch;
        WeakRef<Node> target;
    };
    void deliver(Node* target, Touch& touch, bool bubbles = true);
    void updateHover(Point p);
    void dispatchKey(std::string_view type, Json data);

    float width_, height_;
    Color background_ = Color::rgb(0);
    std::map<int, Press> touches_;
    WeakRef<Node> hover_;
    Touch hoverTouch_;
    WeakRef<Node> focus_;
};

} // namespace eng
