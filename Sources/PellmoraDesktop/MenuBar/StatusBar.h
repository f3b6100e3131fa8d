#pragma once

#include <PellmoraDesktop/MenuBar/StatusItem.h>

#include <QStringList>

#include <memory>

namespace Pellmora {

/// Where status items come from. Main thread only.
class StatusBar {
public:
    /// The height of the bar and of every item, in points.
    static constexpr double thickness = 28;

    /// The default that holds the room between two items, in points. An item takes the value of the moment it comes,
    /// and keeps it for as long as it stays.
    static constexpr QLatin1StringView spacingKey{"NSStatusItemSpacing"};

    /// The default that remembers where an item stands: roughly points from the right end, so larger is further left.
    [[nodiscard]] static QString positionKey(const QString& autosaveName)
    {
        return QStringLiteral("NSStatusItem Preferred Position ") + autosaveName;
    }

    virtual ~StatusBar() = default;

    /// Adds an item of our own. It leaves the bar when it is destroyed, which must happen before the bar is.
    [[nodiscard]] virtual std::unique_ptr<StatusItem> addItem(double length) = 0;

    /// Adds an item that stands for another program's. Give it an autosave name that is the same at each launch of
    /// that program, and it will come back to where it was.
    [[nodiscard]] virtual std::unique_ptr<StatusItem> addHostedItem(StatusItemOwner owner, double length) = 0;

    /// Names the items that end the hidden sections, whether or not they exist yet. An item that is seen for the
    /// first time enters just right of them. Call this before the event loop starts.
    virtual void setSectionBoundaries(QStringList autosaveNames) = 0;

    /// The menus shown at the left while we own the menu bar; the first stands under our name. They stay the caller's.
    virtual void setMainMenu(QList<QMenu*> menus) = 0;
};

} // namespace Pellmora
