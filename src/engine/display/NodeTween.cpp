/*
 * Binds the properties of a node to the general Tween. Each call in the chain adds one
 * TweenProperty, made of a getter, a setter and the identity of node and property, and returns the
 * tween itself. Plain properties go through a table of accessors, while rotation has its own
 * getter to choose the direction.
 */
#include "engine/display/NodeTween.h"

#include "engine/display/Node.h"

#include <cmath>
#include <numbers>

namespace eng {

namespace {

struct Accessor {
    float (*get)(const Node&);
    void (*set)(Node&, float);
};

// Indexed by NodeProp.
const Accessor kAccessors[] = {
    {[](const Node& n) { return n.x(); }, [](Node& n, float v) { n.setX(v); }},
    {[](const Node& n) { return n.y(); }, [](Node& n, float v) { n.setY(v); }},
    {[](const Node& n) { return n.scaleX(); }, [](Node& n, float v) { n.setScaleX(v); }},
    {[](const Node& n) { return n.scaleY(); }, [](Node& n, float v) { n.setScaleY(v); }},
    {[](const Node& n) { return n.rotation(); }, [](Node& n, float v) { n.setRotation(v); }},
    {[](const Node& n) { return n.alpha(); }, [](Node& n, float v) { n.setAlpha(v); }},
    {[](const Node& n) { return n.pivotX(); }, [](Node& n, float v) { n.setPivotX(v); }},
    {[](const Node& n) { return n.pivotY(); }, [](Node& n, float v) { n.setPivotY(v); }},
    {[](const Node& n) { return n.width(); }, [](Node& n, float v) { n.setWidth(v); }},
    {[](const Node& n) { return n.height(); }, [](Node& n, float v) { n.setHeight(v); }},
};

} // namespace

NodeTween::NodeTween(Node& target, double seconds) : Tween(seconds), target_(target) {}

NodeTween& NodeTween::to(NodeProp prop, double end) {
    const Accessor& a = kAccessors[int(prop)];
    Node* node = &target_;
    TweenProperty p;
    p.object = node;
    p.id = int(prop);
    // The closures hold a bare pointer, and the tween's owner may be another node, so this token
    // stands for the target's life.
    p.alive = node->lifeToken();
    p.get = [node, a] { return double(a.get(*node)); };
    p.set = [node, a](double v) { a.set(*node, float(v)); };
    animate(std::move(p), end);
    return *this;
}

NodeTween& NodeTween::rotation(double v) {
    // Takes the shorter way from wherever the node stands when the tween starts.
    Node* node = &target_;
    TweenProperty p;
    p.object = node;
    p.id = int(NodeProp::Rotation);
    p.alive = node->lifeToken();
    p.get = [node, v] {
        double from = node->rotation();
        double delta = std::remainder(v - from, 2 * std::numbers::pi);
        // The end stays fixed and the start is shifted by whole turns. From 3 to -3, delta is
        // about 0.283, so it runs from -3.283, the same angle as 3, up to -3.
        return v - delta;
    };
    p.set = [node](double r) { node->setRotation(float(r)); };
    animate(std::move(p), v);
    return *this;
}

} // namespace eng
