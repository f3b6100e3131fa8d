#pragma once

#include <PellmoraApp/Opening/Sightings.h>
#include <PellmoraApp/SecondaryBar/SecondaryBarPanelItem.h>
#include <PellmoraCore/SecondaryBar/SecondaryBarLayout.h>
#include <PellmoraPlatform/Discovery/DiscoveredItem.h>

namespace Pellmora {

class AppDocument;
class ItemGroups;

/// The items that are offered to the secondary bar, and which of them it has room for.
struct BarContents {
    SecondaryBarDecision decision;
    QList<DiscoveredItem> items;

    /// Where the items are, how they look, and which belong to groups.
    struct Sources {
        const AppDocument& document;
        const ItemGroups& groups;
        Sightings::Sources sightings;
    };

    /// What can't be seen on that screen: always-hidden items, then hidden ones, then those behind its notch.
    [[nodiscard]] static BarContents of(const Sources& sources, SecondaryBarContent content, const Screen& screen);
    /// These very items, as far as they fit.
    [[nodiscard]] static BarContents fitting(const Sources& sources, const QList<DiscoveredItem>& items,
                                             const Screen& screen);

    /// The items that fit, in the order of the decision.
    [[nodiscard]] QList<SecondaryBarPanelItem> panelItems(const Sources& sources) const;

    /// How large an item is drawn away from the menu bar: as its picture, else as wide as its frame, else 24 by 22.
    [[nodiscard]] static QSizeF sizeInBar(const Sightings::Sources& sources, const DiscoveredItem& item);
};

/// Whether both lists draw the same bar. Names aren't drawn.
[[nodiscard]] bool samePanel(const QList<SecondaryBarPanelItem>& left, const QList<SecondaryBarPanelItem>& right);

} // namespace Pellmora
