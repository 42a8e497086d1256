/*
 * Keeps views for the rows in sight and moves them between shown_ and a pool for each kind as the
 * list scrolls. sizes_ holds measured lengths, negative while unknown; rebuildOffsets turns them,
 * with an estimate for the gaps in knowledge, into the place where each row starts. Whatever
 * changes a size, the gap or the padding must set offsetsDirty_. update() runs on layout and on
 * scrolling: it finds the range in sight, binds and measures its rows, and repeats while the
 * measurements move them.
 */
#include "engine/ui/List.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

float along(Point p, int axis) { return axis == 0 ? p.x : p.y; }

float alignAcross(Layout::Align a, float room) {
    return a == Layout::Start ? 0 : a == Layout::Center ? room / 2 : room;
}

} // namespace

List::List(Orientation orientation)
    : ScrollContainer({}, orientation == Orientation::Vertical ? Vertical : Horizontal), orientation_(orientation) {}

void List::setRows(Factory factory, Bind bind, KindOf kindOf) {
    factory_ = std::move(factory), bind_ = std::move(bind), kindOf_ = std::move(kindOf);
    // Views from the old factory must not be handed out again, so they leave the pool and the
    // content as well.
    shown_.clear();
    pool_.clear();
    content().removeChildren();
    std::fill(sizes_.begin(), sizes_.end(), -1.f);
    offsetsDirty_ = true;
    update();
}

void List::setCount(int count) {
    count_ = std::max(0, count);
    sizes_.resize(std::size_t(count_), -1.f);
    // Recycling every shown row makes update() bind them all again, even when the count is
    // unchanged; reload() relies on this.
    recycleAll();
    offsetsDirty_ = true;
    update();
}

void List::reload() {
    std::fill(sizes_.begin(), sizes_.end(), -1.f);
    setCount(count_);
}

void List::setGap(float gap) {
    gap_ = gap;
    offsetsDirty_ = true;
    invalidateLayout();
}

void List::setPadding(Padding padding) {
    padding_ = padding;
    offsetsDirty_ = true;
    invalidateLayout();
}

void List::setAlign(Layout::Align align) {
    align_ = align;
    invalidateLayout();
}

void List::setStretch(bool on) {
    stretch_ = on;
    // Rows of another width may have another height, so the measured sizes are dropped too.
    reload();
}

void List::setEndAligned(bool on) {
    endAligned_ = on;
    invalidateLayout();
}

void List::setEstimate(float size) {
    estimate_ = size;
    offsetsDirty_ = true;
    invalidateLayout();
}

// --------------------------------------------------------------------- sizes

float List::estimate() const {
    if (estimate_ > 0) return estimate_;
    // The rows seen so far stand for the ones not yet seen.
    float sum = 0;
    int known = 0;
    // The average of the measured rows: 40 and 60 give 50. The result is at least 1, so that
    // unseen rows still take up length.
    for (float k : sizes_)
        if (k >= 0) sum += k, ++known;
    return known ? std::max(1.f, sum / float(known)) : 1.f;
}

void List::rebuildOffsets() {
    const float start = axis() == 1 ? padding_.top : padding_.left, guess = estimate();
    // One more entry than there are rows; the last is the end, with a trailing gap that total()
    // takes off. Padding 10, gap 5 and rows of 20 and 30 give 10, 35, 70.
    offsets_.assign(std::size_t(count_) + 1, start);
    for (std::size_t i = 0; i < std::size_t(count_); ++i)
        offsets_[i + 1] = offsets_[i] + (sizes_[i] >= 0 ? sizes_[i] : guess) + gap_;
    offsetsDirty_ = false;
}

float List::total() const {
    const float end = axis() == 1 ? padding_.bottom : padding_.right;
    if (count_ == 0) return (axis() == 1 ? padding_.top : padding_.left) + end;
    return offsets_.back() - gap_ + end;
}

// Rows of 200 in all in a view of 500 move down by 300. offsets_ does not include this shift, so
// code that compares it with the scroll position has to add it.
float List::endShift() const {
    const float view = axis() == 1 ? boxHeight() : boxWidth();
    return endAligned_ && total() < view ? view - total() : 0;
}

Point List::contentExtent() const {
    const float t = total();
    // Never shorter than the view along the list, and exactly the box across it.
    return axis() == 1 ? Point{boxWidth(), std::max(t, boxHeight())} : Point{std::max(t, boxWidth()), boxHeight()};
}

// --------------------------------------------------------------------- rows

Ref<Node> List::take(int kind) {
    auto& pool = pool_[kind];
    if (!pool.empty()) {
        Ref<Node> row = pool.back();
        pool.pop_back();
        // Pooled rows stay children of the content and are merely hidden, so showing one is
        // enough.
        row->setVisible(true);
        return row;
    }
    Ref<Node> row = factory_ ? factory_(kind) : Ref<Node>();
    if (!row) row = make<Node>();
    content().addChild(row);
    return row;
}

void List::recycle(Shown& shown) {
    // Leaves an entry without a row behind, which the caller must remove from shown_.
    shown.row->setVisible(false);
    pool_[shown.kind].push_back(shown.row);
    shown.row = {};
}

void List::recycleAll() {
    for (auto& s : shown_) recycle(s);
    shown_.clear();
}

Node* List::rowAt(int index) const {
    for (const auto& s : shown_)
        if (s.index == index) return s.row.get();
    return nullptr;
}

int List::rowViews() const {
    int n = int(shown_.size());
    for (const auto& [kind, pool] : pool_) n += int(pool.size());
    return n;
}

void List::bindRow(Node& row, int index, float cross) {
    // The size across is set before the bind, so that the row is filled at its final width or
    // height; its explicit size along the list is kept.
    if (stretch_)
        if (auto* ctl = dynamic_cast<Control*>(&row))
            axis() == 1 ? ctl->resize(cross, ctl->explicitHeight()) : ctl->resize(ctl->explicitWidth(), cross);
    bind_(row, index);
}

void List::layout() {
    ScrollContainer::layout();
    update();
}

void List::update() {
    // Scrolling calls update() through scrolled(), so a scroll made in here could enter it again
    // while shown_ is being changed.
    if (updating_ || !bind_) return;
    updating_ = true;
    const int a = axis();
    const float view = a == 1 ? boxHeight() : boxWidth();
    const float cross = a == 1 ? boxWidth() : boxHeight();
    const float padCross = a == 1 ? padding_.left : padding_.top;
    const float innerCross = cross - padCross - (a == 1 ? padding_.right : padding_.bottom);
    // With nothing to go by, the first row is measured before the rows in sight are counted.
    if (count_ > 0 && estimate_ <= 0 && std::none_of(sizes_.begin(), sizes_.end(), [](float s) { return s >= 0; })) {
        const int kind = kindOf_ ? kindOf_(0) : 0;
        shown_.push_back({0, kind, take(kind)});
        bindRow(*shown_.back().row, 0, innerCross);
        const Rect b = shown_.back().row->bounds();
        sizes_[0] = a == 1 ? b.height : b.width;
        offsetsDirty_ = true;
    }
    // Measuring rows changes where the following ones start, so the rows in sight are worked out
    // again until what was measured agrees with what was assumed. A list that rests at its end
    // stays there as the rows there turn out larger or smaller than assumed.
    if (offsetsDirty_) rebuildOffsets();
    const float endBefore = along(maxScroll(), a);
    const bool atEnd = !isScrolling() && endBefore > 0 && along(scrollPosition(), a) >= endBefore - 0.5f;
    // Elsewhere the first row that was in sight keeps its place on the screen as the rows before
    // it turn out larger or smaller than assumed, so that the rows do not jump under the finger.
    int anchor = -1;
    // New rows are appended as they come into sight, so shown_ is not in index order and the
    // lowest has to be searched for.
    for (const auto& s : shown_)
        if (anchor < 0 || s.index < anchor) anchor = s.index;
    float anchorAt = anchor >= 0 ? offsets_[std::size_t(anchor)] : 0;
    // A further round runs only if a size changed; the limit ends it for rows that never settle,
    // and offsetsDirty_ then makes the next update rebuild.
    for (int round = 0; round < 6; ++round) {
        if (offsetsDirty_) rebuildOffsets();
        if (atEnd && along(scrollPosition(), a) != along(maxScroll(), a)) scrollToEnd();
        if (!atEnd && anchor >= 0 && offsets_[std::size_t(anchor)] != anchorAt) {
            // If the anchor started at 500 and now starts at 520, the delta is 20.
            const float delta = offsets_[std::size_t(anchor)] - anchorAt;
            shiftBy(a == 1 ? Point{0, delta} : Point{delta, 0});
            anchorAt = offsets_[std::size_t(anchor)];
        }
        const float shift = endShift();
        // Taking off the shift puts the view into the coordinates of offsets_.
        const float lo = along(scrollPosition(), a) - shift, hi = lo + view;
        // Finds the first row starting beyond `lo`; the one before it is the first in sight. With
        // starts 0, 50, 100 and `lo` at 60 it finds index 2, so `first` is 1. The end entry is
        // left out of the search.
        auto firstIt = std::upper_bound(offsets_.begin(), offsets_.end() - 1, lo);
        const int first = std::max(0, int(firstIt - offsets_.begin()) - 1);
        int last = first;
        while (last < count_ && offsets_[std::size_t(last)] < hi) ++last;
        // Rows that left the sight go back to the pool before new ones are taken.
        std::erase_if(shown_, [&](Shown& s) {
            if (s.index >= first && s.index < last) return false;
            recycle(s);
            return true;
        });
        bool moved = false;
        for (int i = first; i < last; ++i) {
            Node* row = rowAt(i);
            if (!row) {
                const int kind = kindOf_ ? kindOf_(i) : 0;
                shown_.push_back({i, kind, take(kind)});
                row = shown_.back().row.get();
                bindRow(*row, i, innerCross);
            }
            const Rect b = row->bounds();
            const float size = a == 1 ? b.height : b.width;
            // Rows already shown are measured again too, so one that changed its own size is
            // noticed. Those after it are placed by old offsets in this round and corrected in the
            // next.
            if (sizes_[std::size_t(i)] != size) sizes_[std::size_t(i)] = size, offsetsDirty_ = true, moved = true;
            const float mainAt = offsets_[std::size_t(i)] + shift;
            const float crossAt = padCross + alignAcross(align_, innerCross - (a == 1 ? b.width : b.height));
            placeAt(*row, a == 1 ? Point{crossAt, mainAt} : Point{mainAt, crossAt});
        }
        if (!moved) break;
    }
    updating_ = false;
}

void List::scrollToIndex(int index, double seconds) {
    if (index < 0 || index >= count_) return;
    // Rows measured on the way there move where the row starts, so the aim is taken again.
    for (int round = 0; round < 4; ++round) {
        if (offsetsDirty_) rebuildOffsets();
        Point target = scrollPosition();
        (axis() == 1 ? target.y : target.x) = offsets_[std::size_t(index)] + endShift();
        // An animated scroll takes its aim once, from the sizes known at the start.
        if (seconds > 0) return scrollTo(target, seconds);
        scrollTo(target);
        if (offsetsDirty_) rebuildOffsets();
        const float now = offsets_[std::size_t(index)] + endShift();
        // The last rows cannot reach the start of the view, so the furthest scroll counts as
        // arrival: a row at 900 with a limit of 700 is reached at 700.
        if (std::abs(along(scrollPosition(), axis()) - std::min(now, along(maxScroll(), axis()))) < 0.5f) break;
    }
}

} // namespace eng
