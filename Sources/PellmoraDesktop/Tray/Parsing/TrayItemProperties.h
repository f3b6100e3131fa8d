#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace Pellmora {

/// The ways in which an item describes one icon. The name wins when it can be found.
struct TrayIconSource {
    QString name; ///< A name in an icon theme, or an absolute path.
    QString themePath; ///< A folder of the item's own in which to look for the name first.
    QList<QImage> pixmaps;

    [[nodiscard]] bool isEmpty() const { return name.isEmpty() && pixmaps.isEmpty(); }

    bool operator==(const TrayIconSource&) const = default;
};

/// What a tray item says about itself, checked and cut to size.
struct TrayItemProperties {
    enum class Status { passive, active, needsAttention };

    static constexpr qsizetype maximumTextLength = 256;
    static constexpr int maximumPixmapSide = 1024;
    static constexpr qsizetype maximumPixmaps = 12;

    QString id;
    QString title;
    QString toolTip; ///< Plain text: a heading, and a description on a second line.
    Status status = Status::active;
    TrayIconSource icon; ///< The attention icon while the item asks for attention and has one.
    QString menuPath; ///< Empty when there is no menu.
    bool isMenu = false; ///< The item wants its menu opened in place of being activated.
    /// The X window that the item stands for, when it stands for one that another program docked. 0 for none.
    std::uint32_t windowID = 0;

    /// Never fails: a property of the wrong type counts as absent, and a pixmap whose size lies is dropped.
    [[nodiscard]] static TrayItemProperties parse(const QVariantMap& properties);

    bool operator==(const TrayItemProperties&) const = default;
};

} // namespace Pellmora
