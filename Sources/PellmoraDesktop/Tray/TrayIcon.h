#pragma once

#include <PellmoraDesktop/MenuBar/StatusItem.h>
#include <PellmoraDesktop/Tray/Parsing/TrayItemProperties.h>

namespace Pellmora {

/// A tray item's icon, with everything read that the item itself supplied.
struct TrayIcon {
    QString themeName; ///< Wins over the images when an icon theme has it.
    QList<QImage> images;
    bool isSymbolic = false;

    /// Reads and scales files, so it belongs on a worker. Only regular image files of modest size are read.
    [[nodiscard]] static TrayIcon load(const TrayIconSource& source);

    /// The icon of that name in the user's theme, or its symbolic form; null when there is neither.
    [[nodiscard]] static StatusImage fromTheme(const QString& name);

    /// Null when nothing was found.
    [[nodiscard]] StatusImage toStatusImage() const;

    bool operator==(const TrayIcon&) const = default;
};

} // namespace Pellmora
