#pragma once

#include "engine/ui/ScrollContainer.h"

#include <functional>
#include <map>
#include <vector>

namespace eng {

/// A scrolling list of `count` rows that makes row views only for the rows in sight and reuses
/// them as it scrolls: the factory makes an empty row of a kind, `bind` fills it with a row's data
/// whenever it is given one. Rows may differ in size: each is measured when bound, and rows not
/// yet seen count as `estimate` (the first row's size until set). The view keeps the data; the
/// list only knows how many rows there are.
///
///     list->setRows<ItemAgencyBuyer>([this](ItemAgencyBuyer& row, int i) { row.setup(agencies[i]); });
///     list->setCount(int(agencies.size()));
class List : public ScrollContainer {
public:
    using Factory = std::function<Ref<Node>(int kind)>;
    using Bind = std::function<void(Node& row, int index)>;
    using KindOf = std::function<int(int index)>;

    explicit List(Orientation orientation = Orientation::Vertical);

    void setRows(Factory factory, Bind bind, KindOf kindOf = {});
    /// Rows of one class, made with no arguments.
    template <class Row>
    void setRows(std::function<void(Row&, int)> bind) {
        setRows([](int) { return Ref<Node>(make<Row>()); },
                [bind = std::move(bind)](Node& row, int i) { bind(static_cast<Row&>(row), i); });
    }

    /// Sets the number of rows, keeping what is known of the rows that stay, and fills the rows in
    /// sight again.
    void setCount(int count);
    [[nodiscard]] int count() const { return count_; }
    /// Forgets the rows' sizes and fills every row in sight again (the data changed throughout).
    void reload();

    void setGap(float gap);
    void setPadding(Padding padding);
    /// Where rows sit across the list.
    void setAlign(Layout::Align align);
    /// Makes rows that are controls as wide (or high) as the list.
    void setStretch(bool on);
    /// Rows shorter in all than the list sit at its end: a chat above its input.
    void setEndAligned(bool on);
    void setEstimate(float size);

    /// The length of all rows with gaps and padding, the rows not yet seen estimated.
    [[nodiscard]] float totalSize() const { return total(); }
    /// The row view showing `index`, or null when it is out of sight.
    [[nodiscard]] Node* rowAt(int index) const;
    /// Row views made so far, in sight or waiting for reuse.
    [[nodiscard]] int rowViews() const;
    void scrollToIndex(int index, double seconds = 0);

protected:
    [[nodiscard]] Point contentExtent() const override;
    void scrolled() override { update(); }
    void layout() override;
    /// Rows are measured from their bounds, so every child's are looked at, as a control does, and
    /// not only the content's size, as the scroll area does.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    [[nodiscard]] bool childrenResized() const override { return Control::childrenResized(); }

private:
    struct Shown {
        int index, kind;
        Ref<Node> row;
    };
    void update();
    void rebuildOffsets();
    [[nodiscard]] float estimate() const;
    [[nodiscard]] float total() const;
    [[nodiscard]] float endShift() const;
    [[nodiscard]] int axis() const { return orientation_ == Orientation::Vertical ? 1 : 0; }
    Ref<Node> take(int kind);
    void bindRow(Node& row, int index, float cross);
    void recycle(Shown& shown);
    void recycleAll();

    Orientation orientation_;
    Factory factory_;
    Bind bind_;
    KindOf kindOf_;
    int count_ = 0;
    std::vector<float> sizes_;   // measured sizes along the list, < 0 while unknown
    std::vector<float> offsets_; // where each row starts, and the end
    bool offsetsDirty_ = true, updating_ = false, stretch_ = false, endAligned_ = false;
    float gap_ = 0, estimate_ = 0;
    Padding padding_;
    Layout::Align align_ = Layout::Start;
    std::vector<Shown> shown_;
    std::map<int, std::vector<Ref<Node>>> pool_;
};

} // namespace eng
