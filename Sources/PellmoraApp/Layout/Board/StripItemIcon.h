#pragma once

#include <PellmoraApp/Images/ItemPicture.h>

#include <QHash>
#include <QVariantMap>

#include <variant>

namespace Pellmora {

class InstalledApplications;

/// The icons of applications, each looked up once, even when there is none.
class AppIconCache {
public:
    explicit AppIconCache(InstalledApplications& applications)
        : m_applications(applications)
    {
    }

    /// Null for an application that is not installed.
    [[nodiscard]] QImage image(const QString& bundleIdentifier) const;

private:
    InstalledApplications& m_applications;
    mutable QHash<QString, QImage> m_images;
};

/// What the tile of a saved entry shows.
struct StripItemIcon {
    struct AppBundle {
        QString identifier;
    };
    struct Symbol {
        QString name;
    };
    struct Text {
        QString text;
    };

    std::variant<AppBundle, Symbol, Text, ItemPicture> kind;

    /// For an item without a captured picture. The system's items share one icon, so they show their name.
    [[nodiscard]] static StripItemIcon fallback(const QString& bundleIdentifier, const QString& title,
                                                const QString& application);

    /// Of the tile.
    [[nodiscard]] double width() const;
    /// One of "symbol", "text" and "picture" is set.
    [[nodiscard]] QVariantMap describe(const AppIconCache& icons) const;
};

} // namespace Pellmora
