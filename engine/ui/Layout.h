#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Places the active children of its node, anchored at its top left corner. It does so before any OnCreate, and again
/// late in each frame in which they or their sizes have changed; a child that is only moved stays where it is put.
class Layout : public Component {
public:
    /// Left, top, right, bottom.
    Vec4 padding;
    /// Where the children stand in the room that is left: from (0, 0), the bottom left, to (1, 1).
    Vec2 align{0, 1};
    /// Whether the node takes the size that its children need.
    bool fitWidth = false;
    bool fitHeight = false;

    /// Places them now, as after changing a setting.
    void Arrange();

    void Describe(Fields& fields) override;

protected:
    /// The box of each child, measured right and down from the top left of the first.
    virtual std::vector<Rect> Measure(const std::vector<Ref<Node>>& children) const = 0;
    /// The node's size within the padding.
    Vec2 Room() const;

    void OnAssemble() override;
    void OnLateUpdate() override;

private:
    using Sizes = std::vector<std::pair<Ref<Node>, Vec2>>;

    /// The node itself, then its active children.
    Sizes CurrentSizes() const;

    Sizes arranged;
};

/// Children side by side, from the left, each at its own size.
class RowLayout : public Layout {
public:
    float spacing = 0;

    void Describe(Fields& fields) override;

protected:
    std::vector<Rect> Measure(const std::vector<Ref<Node>>& children) const override;
    virtual int Axis() const { return 0; }
};

/// Children one below the other, each at its own size.
class ColumnLayout : public RowLayout {
protected:
    int Axis() const override { return 1; }
};

/// Children in equal cells, whose size they take.
class GridLayout : public Layout {
public:
    Vec2 cellSize{100};
    Vec2 spacing;
    /// Fills columns downwards instead of rows to the right.
    bool vertical = false;
    /// How many cells a row (or column) has; 0 for as many as fit.
    int count = 0;

    void Describe(Fields& fields) override;

protected:
    std::vector<Rect> Measure(const std::vector<Ref<Node>>& children) const override;
};

} // namespace engine
