#pragma once

#include <PellmoraFoundation/Json/Forward.h>

#include <QVariant>

/// JSON as the values that views work with: an object is a `QVariantMap`, an array a `QVariantList`.
namespace Pellmora::Json {

/// Not valid for null.
[[nodiscard]] QVariant toVariant(const Reader& value);
/// Throws `DecodingError` for a value that has no JSON form.
void writeVariant(Writer writer, const QVariant& value);

} // namespace Pellmora::Json
