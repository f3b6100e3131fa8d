#pragma once

#include <PellmoraCore/Configuration/Configuration.h>
#include <PellmoraFoundation/Error.h>

namespace Pellmora {

/// The file to which the settings are exported: the whole configuration and the custom icon.
struct SettingsArchive {
    static constexpr QStringView formatName = u"pellmora-settings";
    static constexpr QStringView fileExtension = formatName;
    static constexpr qint64 currentVersion = 1;

    /// Its reason is the sentence for the user.
    class Failure : public Error {
    public:
        enum class Kind { notSettings, newerVersion };

        explicit Failure(Kind kind);

        [[nodiscard]] Kind kind() const { return m_kind; }

    private:
        Kind m_kind;
    };

    Configuration configuration;
    std::optional<QByteArray> customIcon{};
    QString format = formatName.toString();
    qint64 version = currentVersion;

    [[nodiscard]] QByteArray encoded() const;

    /// Throws `Failure`. The configuration comes back as it was read; the store validates it when it is saved.
    [[nodiscard]] static SettingsArchive decode(QByteArrayView bytes);

    void describe(Json::Fields& fields);
    bool operator==(const SettingsArchive&) const = default;
};

} // namespace Pellmora
