#pragma once

#include <PellmoraApp/Layout/DropAnchor.h>
#include <PellmoraApp/Layout/LayoutBoard.h>

#include <QObject>

#include <expected>

namespace Pellmora {

class Admission;
class AppDocument;
class DiscoveryModel;
class LayoutMirror;
class LayoutModel;
class LayoutWriteBack;
class TemporaryShows;
class TriggerShows;
struct Relocation;

struct RelocationOptions {
    bool transient = false; ///< The item will be put back, so its new place is not saved.
    bool quiet = false; ///< No user asked for the move, so a refusal is not shown.
};

/// The one way to move a single item beside another item or a boundary. Items are named by their run-time ids.
class ItemRelocation final : public QObject {
    Q_OBJECT

public:
    using Refusal = std::optional<QString>;

    struct Parts {
        AppDocument& document;
        LayoutModel& layout;
        const DiscoveryModel& discovery;
        const LayoutMirror& mirror;
        const Admission& admission;
        LayoutWriteBack& writeBack;
        TemporaryShows& temporaryShows;
        TriggerShows& triggerShows;
    };

    explicit ItemRelocation(Parts parts);

    /// True when the move has begun. The layout model tells how it ends.
    bool relocate(QUuid id, DropAnchor anchor, RelocationSide side, RelocationOptions options = {});

    /// Refusals because the item's application didn't answer the last read.
    [[nodiscard]] Refusal silentTargetRefusal(const QUuid& id) const;
    [[nodiscard]] Refusal silentAnchorRefusal(const DropAnchor& anchor) const;

    /// The move that is running is a transient one.
    [[nodiscard]] bool transientRelocation() const { return m_isTransient; }
    [[nodiscard]] std::optional<QUuid> lastRelocationTarget() const { return m_lastTarget; }
    [[nodiscard]] const std::optional<LayoutBoard::PendingDrop>& pendingDrop() const { return m_pendingDrop; }

    /// The item has landed. Has its place saved, unless the move was transient.
    void relocationCompleted();
    void clearPendingDrop();
    /// The layout model has come to rest.
    void layoutIdle();

Q_SIGNALS:
    /// A move has begun, or the drop that it anticipates is gone.
    void changed();

private:
    [[nodiscard]] std::expected<Relocation, QString> resolve(const QUuid& id, const DropAnchor& anchor,
                                                             RelocationSide side) const;
    [[nodiscard]] std::optional<Relocation> besideItem(const LayoutItemReference& target, const QUuid& anchorID,
                                                       RelocationSide side) const;
    [[nodiscard]] Refusal silentRefusal(const QUuid& id, const QString& pattern) const;

    Parts m_parts;
    bool m_isTransient = false;
    std::optional<QUuid> m_lastTarget;
    std::optional<LayoutBoard::PendingDrop> m_pendingDrop;
};

} // namespace Pellmora
