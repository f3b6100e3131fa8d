#pragma once

#include <QString>

#include <optional>

namespace Pellmora {

/// Where a tray item, or its menu, is found on the session bus.
struct TrayAddress {
    QString service;
    QString path;

    /// Reads the forms in which items register and watchers list them: a bus name, an object path on the connection
    /// `sender`, or a name followed by a path.
    [[nodiscard]] static std::optional<TrayAddress> parse(const QString& text, const QString& sender = {});

    [[nodiscard]] static bool isObjectPath(const QString& text);

    [[nodiscard]] QString toString() const { return service + path; }

    bool operator==(const TrayAddress&) const = default;
};

} // namespace Pellmora
