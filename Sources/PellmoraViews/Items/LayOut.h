#pragma once

#include <QQuickItem>

namespace Pellmora {

/// Runs the layouts of an item and its descendants now, which would otherwise wait for the next frame.
inline void layOut(QQuickItem& item)
{
    if (!item.isVisible())
        return;
    item.ensurePolished();
    for (QQuickItem* child : item.childItems())
        layOut(*child);
}

} // namespace Pellmora
