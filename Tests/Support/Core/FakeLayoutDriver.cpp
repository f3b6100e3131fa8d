/*
 * Keeps a menu bar as a list of nodes and lets layout code move them, with each call recorded in
 * `calls`. `BarText` converts between that list and a text, so tests can write and compare bars as
 * strings. Reads build their answer from the list as it stands, and both kinds of `send` end in
 * `drag`, which alone rearranges it. Most calls pass through `note`, where a test's `onCall` can
 * change the bar or throw before the answer is made.
 */
#include <Support/Core/FakeLayoutDriver.h>

namespace Pellmora {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `LayoutNodeID`.
void PrintTo(const LayoutNodeID& node, std::ostream* stream)
{
    *stream << Testing::BarText::text({node}).toStdString();
}

} // namespace Pellmora

namespace Pellmora::Testing {

QUuid BarText::id(QChar name)
{
    QUuid id;
    // The character code is the whole id: `a` gives 0x61, which `text` reads back from `data1`.
    id.data1 = name.unicode();
    return id;
}

LayoutNodeID BarText::node(QChar name)
{
    switch (name.unicode()) {
    case u'[': return LayoutNodeID::alwaysBoundary();
    case u'|': return LayoutNodeID::hiddenBoundary();
    case u'_': return LayoutNodeID::shelfSpacer();
    // A window's number is the code of its digit, not its value: `1` becomes window 49, and `text`
    // turns 49 back into `1`.
    default: return name.isDigit() ? LayoutNodeID::window(name.unicode()) : LayoutNodeID::item(id(name));
    }
}

LayoutOrder BarText::order(QStringView bar)
{
    LayoutOrder order;
    std::ranges::transform(bar, std::back_inserter(order), node);
    return order;
}

QString BarText::text(const LayoutOrder& order)
{
    QString text;
    for (const auto& node : order) {
        switch (node.kind()) {
        case LayoutNodeID::Kind::item: text += QChar(node.runtimeID()->data1); break;
        case LayoutNodeID::Kind::window: text += QChar(*node.windowNumber()); break;
        case LayoutNodeID::Kind::alwaysBoundary: text += u'['; break;
        case LayoutNodeID::Kind::hiddenBoundary: text += u'|'; break;
        case LayoutNodeID::Kind::shelfSpacer: text += u'_'; break;
        }
    }
    return text;
}

QList<SectionAssignment> BarText::assignments(QStringView bar)
{
    const auto nodes = order(bar);
    QList<SectionAssignment> assignments;
    for (const auto& node : nodes) {
        ObservedItem item;
        item.runtimeID = node.runtimeID().value_or(QUuid());
        // Boundaries, the spacer and unbound windows have no runtime id and are passed over.
        // `value` needs a region for each item, hence a bar with both boundaries.
        if (node.runtimeID())
            assignments.append({item, LayoutArrangement::region(node, nodes).value()});
    }
    return assignments;
}

FakeLayoutDriver::FakeLayoutDriver(QStringView text)
    : bar(BarText::order(text))
{
}

Task<LayoutSnapshot> FakeLayoutDriver::prepare(QList<LayoutItemReference>)
{
    // Noted before the snapshot is taken, so a change made by `onCall` is already in the answer.
    note(Call::prepare);
    co_return {snapshot().nodes, unbound};
}

Task<LayoutSnapshot> FakeLayoutDriver::prepareShelfSpacer(QList<LayoutItemReference> binding, QRectF)
{
    // Recorded as a plain `prepare`; the zone has no effect.
    return prepare(std::move(binding));
}

Task<LayoutSnapshot> FakeLayoutDriver::observe()
{
    note(Call::observe);
    co_return snapshot();
}

Task<LayoutFrames> FakeLayoutDriver::frames(QList<LayoutNodeID> nodes)
{
    note(Call::frames);
    LayoutFrames frames;
    for (const auto& node : snapshot().nodes) {
        // Nodes that aren't on the bar are simply absent from the result.
        if (nodes.contains(node.id))
            frames.insert(node.id, node.frame);
    }
    co_return frames;
}

Task<bool> FakeLayoutDriver::send(QUuid target, LayoutSlot slot, double offset)
{
    drag({LayoutNodeID::item(target), slot, offset});
    // True even when the node didn't move, so the caller has to observe the bar to learn the
    // outcome.
    co_return true;
}

Task<bool> FakeLayoutDriver::send(OwnControl control, LayoutSlot slot, double offset)
{
    drag({control.node(), slot, offset});
    co_return true;
}

Task<> FakeLayoutDriver::cleanup()
{
    note(Call::cleanup);
    // Gives a cancellation the chance to arrive; if it does, the throw leaves `holdsInput` set.
    co_await ThisTask::yield();
    ThisTask::throwIfCancelled(); // As any wait would, unless the coordinator shields it.
    holdsInput = false;
}

Task<> FakeLayoutDriver::finish()
{
    // Recorded directly, as in `cancel`, so `onCall` doesn't run for these two.
    calls.append(Call::finish);
    co_return;
}

void FakeLayoutDriver::cancel()
{
    calls.append(Call::cancel);
}

void FakeLayoutDriver::note(Call call)
{
    calls.append(call);
    if (onCall)
        onCall(call);
}

LayoutSnapshot FakeLayoutDriver::snapshot() const
{
    LayoutSnapshot snapshot;
    // `exchange` yields the old x while advancing it, which puts the nodes at 0, 30, 60 and so on.
    for (double x = 0; const auto& node : bar)
        snapshot.nodes.append({node, {std::exchange(x, x + nodeWidth), 0, nodeWidth, 24}});
    return snapshot;
}

void FakeLayoutDriver::drag(const Gesture& gesture)
{
    holdsInput = true;
    gestures.append(gesture);
    note(Call::send);
    const auto places = drift ? drift(gesture) : 0;
    // The removal comes last, so a missing anchor leaves the bar whole. An empty `places` means no
    // movement, while zero means an exact landing.
    if (!places || !bar.contains(gesture.slot.anchor) || !bar.removeOne(gesture.node))
        return;
    // Counted after the removal. Dragging `a` to the right of `|` in "[ab|" leaves "[b|", so the
    // slot is 2 + 1 = 3 and the bar becomes "[b|a". A drift of 1 would give 4, which is clamped to
    // 3.
    const auto slot = bar.indexOf(gesture.slot.anchor) + (gesture.slot.side == RelocationSide::right ? 1 : 0);
    bar.insert(std::clamp<qsizetype>(slot + *places, 0, bar.size()), gesture.node);
}

} // namespace Pellmora::Testing
