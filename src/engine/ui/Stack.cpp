/*
 * Lays out the child widgets of a stack in lines. ItemsOf picks the children that take part,
 * LineUp gives them offsets from the corner where the stack begins, and Arrange turns these into
 * anchored positions. LineUp knows nothing of the direction's sign; Arrange mirrors the finished
 * block for it.
 */
#include "engine/assets/Fields.h"
#include "engine/ui/Parts.h"

namespace engine {
namespace {

struct Item {
    Widget* widget;
    Vec2 size;       ///< Nothing on an axis that stretches: there the item follows the stack, and not the reverse.
    Vec2 offset{0};  ///< From the corner at which the stack begins.
};

std::vector<Item> ItemsOf(const Object& stack) {
    std::vector<Item> items;
    items.reserve(stack.Children().size());
    for (const Ref<Object>& child : stack.Children()) {
        Widget* widget = child->IsActiveSelf() && !child->IsBeingDestroyed() ? Parts(*child).widget : nullptr;
        if (!widget || (widget->Stretches(0) && widget->Stretches(1))) continue;
        // Measuring against an empty parent leaves just the fixed size, and the factor clears the
        // axes that stretch. A child that stretches on both axes was skipped above.
        items.push_back({widget, widget->SizeIn(Vec2(0)) * Vec2(!widget->Stretches(0), !widget->Stretches(1))});
    }
    return items;
}

/// Gives every item its offset, and returns the size of the whole block.
Vec2 LineUp(std::span<Item> items, const Stack& stack, int along) {
    const int across = 1 - along;
    // Lines of a horizontal stack are placed from the top down, so the vertical share, measured
    // from below, is reversed.
    const float alignment = along == 0 ? 1 - ShareOf(stack.align).y : ShareOf(stack.align).x;
    Vec2 block(0), pen(0);
    while (!items.empty()) {
        const std::span<Item> line =
            stack.perLine > 0 ? items.first(std::min<size_t>(stack.perLine, items.size())) : items;
        float thickness = 0;
        for (const Item& item : line) thickness = std::max(thickness, item.size[across]);
        pen[along] = 0;
        for (Item& item : line) {
            item.offset = pen;
            item.offset[across] += (thickness - item.size[across]) * alignment;
            // The block is measured before spacing is added, so none trails at its end: items of
            // 30 and 50 with spacing 10 start at 0 and 40, and the block is 90 long.
            block = glm::max(block, item.offset + item.size);
            pen[along] += item.size[along] + stack.spacing[along];
        }
        pen[across] += thickness + stack.spacing[across];
        items = items.subspan(line.size());
    }
    return block;
}

}  // namespace

void Stack::Bind(Fields& field) {
    field("direction", direction);
    field("perLine", perLine);
    field("spacing", spacing);
    field("padding", padding);
    field("align", align);
    field("fit", fit);
}

void Stack::Arrange(Widget* widget, Vec2 parentSize) const {
    std::vector<Item> items = ItemsOf(Owner());
    const Vec2 block = LineUp(items, *this, direction == Direction::Right || direction == Direction::Left ? 0 : 1);
    // Fitting has to precede SizeIn below, or the block would be aligned within the old size.
    if (fit && widget) widget->FitTo(block + 2.f * padding);

    const Vec2 size = widget ? widget->SizeIn(parentSize) : parentSize;
    const Vec2 blockCorner = padding + (size - 2.f * padding - block) * ShareOf(align);
    const glm::bvec2 fromHighEnd(direction == Direction::Left, direction != Direction::Up);
    for (const Item& item : items) {
        // On a mirrored axis the offset counts from the other end: in a block of 90, an item of 30
        // at offset 0 lands at 90 - 0 - 30 = 60.
        const Vec2 corner = blockCorner + glm::mix(item.offset, block - item.offset - item.size, fromHighEnd);
        const Vec2 before = item.widget->AnchoredPosition();
        const glm::bvec2 stretches(item.widget->Stretches(0), item.widget->Stretches(1));
        const Vec2 pivot = corner + item.size * item.widget->pivot - item.widget->AnchorPointIn(size);
        // An axis that stretches keeps its position, which its own margin may have set.
        item.widget->SetAnchoredPosition(glm::mix(pivot, before, stretches));
    }
}

}  // namespace engine
