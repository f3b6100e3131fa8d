/*
 * Turns the wish to put an item beside another one, or beside a section boundary, into a
 * relocation that the layout model carries out. The ids are first resolved into references, and
 * the target, the pending drop and the transient flag are recorded only once the layout model has
 * started. On completion a lasting move asks for a write-back, and layoutIdle then clears the flag
 * and the drop. Completion has to be reported before idleness, or a transient move would be
 * written back like a lasting one.
 */
#include <PellmoraApp/Arrangement/ItemRelocation.h>

#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/Admission.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraApp/Layout/LayoutModel.h>
#include <PellmoraApp/Layout/LayoutWriteBack.h>
#include <PellmoraApp/Reveal/TemporaryShows.h>
#include <PellmoraApp/Triggers/TriggerShows.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Variant.h>

namespace Pellmora {

namespace {

LayoutBoard::PendingDrop dropOf(const Relocation& relocation)
{
    // An anchor with a known window is named by that window; one without a reference or a window
    // keeps its own node. A target without a window is recorded as 0.
    const auto anchorWindow = relocation.anchor.reference().and_then(&LayoutItemReference::window);
    return {.window = relocation.target.window.value_or(0),
            .anchor = anchorWindow ? LayoutNodeID::window(*anchorWindow) : relocation.anchor.node(),
            .side = relocation.side};
}

} // namespace

ItemRelocation::ItemRelocation(Parts parts)
    : m_parts(parts)
{
}

bool ItemRelocation::relocate(QUuid id, DropAnchor anchor, RelocationSide side, RelocationOptions options)
{
    const auto relocation = resolve(id, anchor, side);
    // Success passes on an empty refusal, so the message of an earlier try doesn't stay. A quiet
    // call leaves the message alone either way.
    if (!options.quiet)
        m_parts.document.setErrorMessage(relocation ? Refusal() : relocation.error());
    // The fields below are touched only after a start, so a refused call can't overwrite the
    // record of a move under way.
    if (!relocation || !m_parts.layout.start(LayoutOperations::Relocate{*relocation, options.quiet}))
        return false;

    m_isTransient = options.transient;
    m_lastTarget = id;
    m_pendingDrop = dropOf(*relocation);
    // An item that was given a place of its own must not be taken back to the one it was borrowed from.
    if (!options.transient) {
        // Looked up before the remove below, after which the id may no longer be among the held
        // ones.
        if (m_parts.temporaryShows.heldIDs().contains(id))
            m_parts.triggerShows.giveUp(id);
        m_parts.temporaryShows.remove(id);
    }
    Q_EMIT changed();
    return true;
}

std::expected<Relocation, QString> ItemRelocation::resolve(const QUuid& id, const DropAnchor& anchor,
                                                           RelocationSide side) const
{
    // Each or_else runs only while there is no refusal yet, so the first reason found is the one
    // returned: admission, then a silent target, then a silent anchor.
    const Refusal refusal =
        m_parts.admission.relocationUnavailableReason().or_else([&] { return silentTargetRefusal(id); }).or_else([&] {
            return silentAnchorRefusal(anchor);
        });
    if (refusal)
        return std::unexpected(*refusal);

    const auto item = m_parts.mirror.displayItem(id);
    // An unknown item, one that can't be moved and one without a reference all end in the same
    // refusal.
    const auto target = item && LayoutBoard::isMovable(*item) ? m_parts.mirror.reference(*item) : std::nullopt;
    if (!target)
        return std::unexpected(L10n::translate(u"无法确认要移动的项目，请稍后重试。"_s));

    const auto beside = [&](LayoutAnchor boundary) { return std::optional(Relocation{*target, boundary, side}); };
    // The two boundaries give a relocation in every case. Only besideItem can come back empty, so
    // the refusal below concerns item anchors.
    const auto relocation = match(
        anchor, [&](DropAnchors::Item other) { return besideItem(*target, other.id, side); },
        [&](DropAnchors::AlwaysBoundary) { return beside(LayoutAnchor::alwaysBoundary()); },
        [&](DropAnchors::HiddenBoundary) { return beside(LayoutAnchor::hiddenBoundary()); });
    if (!relocation)
        return std::unexpected(L10n::translate(u"无法确认放置位置，请稍后重试。"_s));
    return *relocation;
}

std::optional<Relocation> ItemRelocation::besideItem(const LayoutItemReference& target, const QUuid& anchorID,
                                                     RelocationSide side) const
{
    const LayoutMirror& mirror = m_parts.mirror;
    auto anchor = mirror.displayItem(anchorID);
    // Nothing can stand among the pinned items, or to the right of them.
    if (anchor && side == RelocationSide::right && LayoutBoard::isPinned(*anchor)) {
        // With P1 and P2 pinned and P1 leftmost, a drop to the right of P2 becomes a drop to the
        // left of P1. If no leftmost pinned item is found, the anchor is empty and the drop is
        // refused.
        anchor = mirror.leftmostPinned(m_parts.discovery.displayItems());
        side = RelocationSide::left;
    }
    const auto reference = anchor ? mirror.reference(*anchor) : std::nullopt;
    if (!reference)
        return std::nullopt;
    return Relocation{target, LayoutAnchor::item(*reference), side};
}

ItemRelocation::Refusal ItemRelocation::silentTargetRefusal(const QUuid& id) const
{
    return silentRefusal(id, u"“%@”没有响应，暂时不能移动它的项目。"_s);
}

ItemRelocation::Refusal ItemRelocation::silentAnchorRefusal(const DropAnchor& anchor) const
{
    // A boundary names no item, so it can't be refused here.
    const auto* item = std::get_if<DropAnchors::Item>(&anchor);
    return item ? silentRefusal(item->id, u"放置位置旁的“%@”没有响应，请换个位置放。"_s) : std::nullopt;
}

ItemRelocation::Refusal ItemRelocation::silentRefusal(const QUuid& id, const QString& pattern) const
{
    const auto item = m_parts.mirror.displayItem(id);
    // An item the mirror doesn't know passes this check. resolve refuses it later, with the text
    // for a target or a position that can't be confirmed.
    if (!item || !m_parts.discovery.unansweredProcessIDs().contains(item->processID))
        return std::nullopt;
    return L10n::format(pattern, item->application);
}

void ItemRelocation::relocationCompleted()
{
    if (m_isTransient)
        return;
    m_parts.writeBack.request();
    if (m_lastTarget)
        m_parts.writeBack.markVerified(*m_lastTarget);
}

void ItemRelocation::clearPendingDrop()
{
    // The exchange tells whether a drop was pending, so a repeated call emits nothing.
    if (std::exchange(m_pendingDrop, std::nullopt))
        Q_EMIT changed();
}

void ItemRelocation::layoutIdle()
{
    m_isTransient = false;
    clearPendingDrop();
}

} // namespace Pellmora

#include "moc_ItemRelocation.cpp"
