#pragma once

#include <PellmoraFoundation/Literals.h>

#include <QMap>

#include <optional>

namespace Pellmora {

/// A copy of Pellmora on disk: the folder that has "bin/pellmora" in it, and what its "Info.json" says.
struct Bundle {
    static constexpr auto shortVersionKey = "CFBundleShortVersionString"_L1;
    static constexpr auto buildNumberKey = "CFBundleVersion"_L1;

    QString path{};
    QMap<QString, QString> information{}; ///< Only the entries that are texts.

    /// The copy that is running.
    [[nodiscard]] static const Bundle& main();

    /// The information is empty if the file is missing or damaged.
    [[nodiscard]] static Bundle at(const QString& path);

    [[nodiscard]] std::optional<QString> text(const QString& key) const;
    [[nodiscard]] std::optional<QString> shortVersion() const { return text(shortVersionKey); }
    [[nodiscard]] QString executablePath() const { return path + "/bin/pellmora"_L1; }

    /// False for a folder shared with other things, such as "/usr". Such a folder is never copied, replaced or trashed.
    [[nodiscard]] bool holdsOnlyPellmora() const;

    bool operator==(const Bundle&) const = default;
};

} // namespace Pellmora
