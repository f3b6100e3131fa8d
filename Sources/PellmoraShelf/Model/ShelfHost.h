#pragma once

#include <PellmoraFoundation/Hook.h>

#include <QImage>
#include <QSizeF>
#include <QUuid>

#include <optional>
#include <vector>

namespace Pellmora {

/// One hidden menu bar item, as the tray's menu bar page lists it. The image carries its scale as its device pixel
/// ratio, and is null while the item has no picture.
struct ShelfMenuBarEntry {
    QUuid id{};
    QString title{};
    QImage image{};
    QSizeF size{}; ///< In points.

    /// Pictures count as the same when they share their pixels, so that a pass that took no new picture changes
    /// nothing.
    friend bool operator==(const ShelfMenuBarEntry& a, const ShelfMenuBarEntry& b)
    {
        return a.id == b.id && a.title == b.title && a.image.cacheKey() == b.image.cacheKey() && a.size == b.size;
    }
};

/// A watched menu bar item whose icon changed.
struct ShelfItemUpdate {
    QUuid id{};
    QString name{};
    QImage image{};
    double scale = 1;

    friend bool operator==(const ShelfItemUpdate& a, const ShelfItemUpdate& b)
    {
        return a.id == b.id && a.name == b.name && a.image == b.image && a.scale == b.scale;
    }
};

/// What the shelf asks of the program that hosts it. The host pushes what it knows into the model through the model's
/// setters (the hidden items and their note, item updates, the companion's side).
struct ShelfHost {
    /// Opens the settings window at the shelf's page.
    Hook<void()> showSettings;
    /// Opens Pellmora's own permissions window, which stands for the system's privacy settings here.
    Hook<void()> showPermissions;
    /// A focus session started (true) or ended.
    Hook<void(bool running)> focusChanged;
    /// The tray's menu bar page became visible or hidden: its list needs refreshing only while it shows.
    Hook<void(bool visible)> menuBarPageVisibilityChanged;
    /// Clicks a hidden menu bar item on the user's behalf.
    Hook<void(const QUuid& item, Qt::MouseButton button)> openHiddenItem;
};

} // namespace Pellmora
