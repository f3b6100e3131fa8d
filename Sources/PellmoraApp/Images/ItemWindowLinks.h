#pragma once

#include <PellmoraFoundation/Clock.h>
#include <PellmoraPlatform/Discovery/DiscoveredItem.h>
#include <PellmoraPlatform/Discovery/WindowListing.h>

#include <QSet>

namespace Pellmora {

/// Knows which window draws which item. Items are paired with windows by where they are, but only while that is known
/// for certain; after that an item keeps its window for as long as the window is listed.
class ItemWindowLinks {
public:
    /// How long the frame of an observed item is believed, provided that no item window has moved since.
    static constexpr auto frameLifetime = 12s;

    struct Link {
        WindowNumber windowID = 0;
        std::int32_t processID = 0;
        QString title;
    };

    using Pairing = QHash<QUuid, WindowNumber>;

    explicit ItemWindowLinks(const Clock& clock);

    /// Notes whether item windows have moved since the last listing, which outdates every frame observed before now.
    void noteItemWindowMoves(const QList<MenuBarWindowInfo>& listed);
    /// A scan that begins now is later than every noted move, though the clock may not tell them apart.
    void noteScan() { m_scannedSinceChange = true; }

    /// Links the items anew. Returns the item windows that are left over, if some item is left without a window.
    QSet<WindowNumber> relink(const QList<DiscoveredItem>& items, const QList<MenuBarWindowInfo>& listed);

    /// Forgets the links and the windows, but not when the windows last moved.
    void clear();

    [[nodiscard]] const QHash<QUuid, Link>& all() const { return m_links; }
    /// The item's own window, else that of the one linked item with its process and title: ids don't last for ever.
    [[nodiscard]] std::optional<WindowNumber> windowID(const DiscoveredItem& item) const;
    /// The frame of any window of the last relink, an item's or not.
    [[nodiscard]] std::optional<QRectF> windowFrame(WindowNumber window) const;

    /// `resolved` without the pairs that would take a window from the item that holds it and has nowhere else to go.
    [[nodiscard]] static Pairing withoutTakeovers(Pairing resolved, const Pairing& held);

private:
    /// A process and a title.
    using Carry = std::pair<std::int32_t, QString>;

    [[nodiscard]] bool hasFreshFrame(const DiscoveredItem& item) const;
    [[nodiscard]] Pairing pairByPosition(const QList<DiscoveredItem>& items,
                                         const QList<MenuBarWindowInfo>& itemWindows) const;
    [[nodiscard]] Pairing heldWindows(const QList<DiscoveredItem>& items) const;
    [[nodiscard]] Pairing carriedWindows(const QList<DiscoveredItem>& items) const;
    /// Links the items whose offered window is listed and free, and returns the others.
    QList<DiscoveredItem> link(const QList<DiscoveredItem>& items, const Pairing& offered, QSet<WindowNumber>& used);
    void rememberCarries(const QList<DiscoveredItem>& items);

    const Clock& m_clock;
    QHash<QUuid, Link> m_links;
    QHash<Carry, WindowNumber> m_carries;
    QHash<WindowNumber, QRectF> m_windowFrames;
    QHash<WindowNumber, QRectF> m_itemWindowFrames;
    std::optional<QDateTime> m_changedAt;
    bool m_scannedSinceChange = false;
};

} // namespace Pellmora
