#pragma once

#include <PellmoraDesktop/MenuBar/MenuBarSystem.h>
#include <PellmoraFoundation/Defaults.h>
#include <Support/Desktop/FakeFacilities.h>
#include <Support/Foundation/ManualClock.h>

namespace Pellmora::Testing {

/// The real menu bar, with its window list, elements, capture and poster, on a fake desktop and without a display.
/// The test plays the other programs.
class MenuBarRig {
public:
    MenuBarRig();
    ~MenuBarRig();

    [[nodiscard]] MenuBarFacilities facilities() { return m_system->facilities(); }
    [[nodiscard]] MenuBar& menuBar() { return m_system->bar(); }

    /// Adds an item with a picture of its own, and starts its application unless that has an item already. Like any
    /// newcomer it enters just right of the section boundaries, which is at the left end while there are none.
    StatusItem& add(const QString& bundleIdentifier, const QString& identifier,
                    double length = StatusItem::squareLength);

    /// An application quits with its last item, and has a new process id when it comes back.
    void remove(const StatusItem& item);

    /// Drags an item with Command held, as a person would, until it stands just left of `neighbour`.
    void moveLeftOf(const StatusItem& item, const StatusItem& neighbour);

    /// From left to right and without the clock: other programs' items by identifier, ours by autosave name.
    [[nodiscard]] QStringList order() const;

    /// Replaces the bar by an empty one on the same defaults. Our own items must be gone.
    void restart();

    ManualClock clock;
    MemoryDefaults defaults;
    FakeFacilities desktop{clock};

private:
    std::optional<MenuBarSystem> m_system;
    std::vector<std::unique_ptr<StatusItem>> m_items;
    std::int32_t m_lastProcessID = 4'500'000; // Above every real one.
};

} // namespace Pellmora::Testing
