#pragma once

#include <PellmoraFoundation/Json/Document.h>

#include <QVariant>

namespace Pellmora {

struct AppPreferences;

/// The preferences, addressed by the keys under which they are stored: "reveal.hoverDelay", "shelf.enabled". The
/// records' field lists are the only description needed, so a value that is set passes the same checks and clamps as a
/// stored one.
///
/// Values are as in the file: an enumeration is its raw text, a record a `QVariantMap`, a list a `QVariantList`.
class PreferenceTree {
public:
    explicit PreferenceTree(const AppPreferences& preferences);

    /// Not valid if nothing is stored there.
    [[nodiscard]] QVariant value(QStringView path) const;

    /// The preferences with one value replaced; a null variant restores its default.
    /// Throws `Json::DecodingError` for a value that does not fit and for a path that names no preference.
    [[nodiscard]] static AppPreferences with(const AppPreferences& preferences, QStringView path,
                                             const QVariant& value);

private:
    Json::Document m_document;
};

} // namespace Pellmora
