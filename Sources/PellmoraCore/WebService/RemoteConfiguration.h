#pragma once

#include <PellmoraFoundation/Json/Forward.h>

#include <QString>

#include <map>
#include <vector>

namespace Pellmora {

/// The switches that the web service can flip without a new release.
struct RemoteConfiguration {
    std::vector<int> verifiedMacOSMajors;
    std::map<QString, bool> lyricsSources; ///< By the player's name. A player that is missing is allowed.

    /// What holds until an answer is known.
    [[nodiscard]] static RemoteConfiguration builtIn();

    [[nodiscard]] bool allowsLyrics(const QString& playerBundleIdentifier) const;

    void describe(Json::Fields& fields);
    bool operator==(const RemoteConfiguration&) const = default;
};

} // namespace Pellmora
