#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QIcon;

namespace Pellmora {

/// An application as its desktop entry describes it.
struct InstalledApplication {
    QString bundleIdentifier{}; ///< The entry's id, without ".desktop".
    QString name{}; ///< In the system's language.
    QString iconName{};
    QString path{}; ///< Of the entry.
    QStringList command{}; ///< What starts it without a document.
    QString workingDirectory{};
    QString windowClass{};
    QStringList categories{};
    QStringList mimeTypes{}; ///< Of the files it says it opens.
    bool runsInTerminal = false;
    bool isListed = true; ///< False for helpers that ask to be left out of application menus.

    bool operator==(const InstalledApplication&) const = default;
};

/// The applications on this machine, running or not.
class InstalledApplications {
public:
    virtual ~InstalledApplications() = default;

    /// Ordered by identifier.
    [[nodiscard]] virtual QList<InstalledApplication> all() const = 0;
    [[nodiscard]] std::optional<InstalledApplication> find(const QString& bundleIdentifier) const;
    /// The identifier itself when no such application is installed.
    [[nodiscard]] QString name(const QString& bundleIdentifier) const;
};

/// The icon that an application's `iconName` stands for; null when there is none.
[[nodiscard]] QIcon applicationIcon(const QString& iconName);

} // namespace Pellmora
