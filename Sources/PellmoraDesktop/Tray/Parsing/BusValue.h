#pragma once

#include <QString>
#include <QVariant>

/// The first step with anything a tray program sends: out of the bus's wire types and into plain values of bounded
/// size. The parsers beside this file read only such values, so they run without a bus.
namespace Pellmora::BusValue {

inline constexpr int maximumValues = 50'000;

/// Arrays and structures become lists, dictionaries become maps and object paths become text. Whatever lies beyond the
/// first `maximumValues` values is dropped.
[[nodiscard]] QVariant unpack(const QVariant& value);

/// The value as a single line of at most `limit` characters; empty when it is not text.
[[nodiscard]] QString line(const QVariant& value, qsizetype limit);

/// The value when it is a list. Unlike `QVariant::toList`, this never spreads a text or bytes into elements.
[[nodiscard]] QVariantList list(const QVariant& value);

} // namespace Pellmora::BusValue
