#pragma once

#include <QImage>
#include <QKeySequence>
#include <QString>
#include <QVariant>

#include <vector>

namespace Pellmora {

/// One entry of a tray item's menu, with the entries of its submenu. The menu itself is the entry at the root.
struct TrayMenuEntry {
    enum class Kind { action, check, radio, separator, submenu };

    static constexpr int maximumDepth = 10;
    static constexpr std::size_t maximumChildren = 500;
    static constexpr int maximumEntries = 3000;
    static constexpr qsizetype maximumLabelLength = 120;
    static constexpr int maximumIconSide = 256;

    int id = 0;
    Kind kind = Kind::action;
    QString label; ///< With Qt's ampersand before the access key.
    bool enabled = true;
    bool checked = false;
    QString iconName;
    QImage icon;
    QKeySequence shortcut; ///< The program's own key for the entry, which the menu only shows.
    std::vector<TrayMenuEntry> children;

    /// Reads a `com.canonical.dbusmenu` layout. Never fails: hidden and malformed entries, repeated ids and whatever
    /// exceeds the limits are left out, and a submenu that lies too deep is disabled.
    [[nodiscard]] static TrayMenuEntry parse(const QVariant& layout);

    bool operator==(const TrayMenuEntry&) const = default;
};

} // namespace Pellmora
