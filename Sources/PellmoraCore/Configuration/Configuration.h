#pragma once

#include <PellmoraCore/Configuration/AppPreferences.h>
#include <PellmoraCore/Configuration/LayoutEntry.h>

namespace Pellmora {

/// The one stored document: the saved layout and every preference.
struct Configuration {
    static constexpr qint64 currentSchemaVersion = 1;

    qint64 schemaVersion = currentSchemaVersion;
    quint64 revision = 0; ///< Grows with every save.
    std::vector<LayoutEntry> entries{};
    AppPreferences preferences{};

    void describe(Json::Fields& fields);
    bool operator==(const Configuration&) const = default;
};

} // namespace Pellmora
