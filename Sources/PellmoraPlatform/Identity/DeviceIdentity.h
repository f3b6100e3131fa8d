#pragma once

#include <QString>

#include <optional>

/// A stable identifier of this computer that can't be traced back to it, and its model, for feedback diagnostics.
namespace Pellmora::DeviceIdentity {

/// Stands for a model that can't be read.
inline const QString unknownModel = QStringLiteral("PC");

struct Value {
    QString hash; ///< 64 lower-case hexadecimal digits.
    QString model;

    bool operator==(const Value&) const = default;
};

/// Absent on a system without a machine id. `root` is where "etc" and "sys" are found.
[[nodiscard]] std::optional<Value> current(const QString& root = QStringLiteral("/"));

} // namespace Pellmora::DeviceIdentity
