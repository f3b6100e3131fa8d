#pragma once

#include <PellmoraCore/Layout/Planning/LayoutAnchor.h>
#include <PellmoraCore/Layout/Planning/LayoutSnapshot.h>
#include <PellmoraCore/Layout/Planning/OwnControl.h>
#include <PellmoraFoundation/Tasks/Task.h>

namespace Pellmora {

using LayoutFrames = QHash<LayoutNodeID, QRectF>;

/// All that the layout coordinator needs of the live menu bar.
///
/// An operation is one preparation, any number of reads and gestures, and `finish`. Calls never overlap, but for
/// `cancel`. What a call throws ends the operation, and its reason is shown to the user.
class LayoutDriving {
public:
    virtual ~LayoutDriving() = default;

    /// Binds every item that may be moved, or serve as an anchor, to one live window. An item that can't be bound is
    /// no failure: it appears in the snapshot's `unbound`.
    virtual Task<LayoutSnapshot> prepare(QList<LayoutItemReference> binding) = 0;

    /// The same for placing the shelf spacer in `zone`. A driver that can't do so needn't override it.
    virtual Task<LayoutSnapshot> prepareShelfSpacer(QList<LayoutItemReference> binding, QRectF zone);

    virtual Task<LayoutSnapshot> observe() = 0;

    /// Must be cheap: it is asked every few milliseconds while an item settles. An unreadable frame is left out.
    virtual Task<LayoutFrames> frames(QList<LayoutNodeID> nodes) = 0;

    /// Makes one Command-drag to the slot, with `offset` added to the drop point's x. True when every event is known
    /// to have been delivered, which says nothing about where the item landed.
    virtual Task<bool> send(QUuid target, LayoutSlot slot, double offset) = 0;
    virtual Task<bool> send(OwnControl control, LayoutSlot slot, double offset) = 0;

    /// Releases whatever input the last gesture left held, and throws when the release can't be confirmed.
    virtual Task<> cleanup() = 0;

    /// Ends the operation, however it went. Never throws.
    virtual Task<> finish() = 0;

    /// Asks the driver to abandon what it is doing.
    virtual void cancel() = 0;
};

} // namespace Pellmora
