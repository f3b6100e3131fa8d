#pragma once

#include <PellmoraCore/Configuration/Configuration.h>
#include <PellmoraFoundation/Error.h>

namespace Pellmora {

/// What the store refuses. Its reason is the sentence for the user.
class ConfigurationError : public Error {
public:
    enum class Kind { unsupportedSchema, invalidContents, changedOnDisk, revisionMustIncrease };

    explicit ConfigurationError(Kind kind, qint64 schemaVersion = Configuration::currentSchemaVersion);

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] qint64 schemaVersion() const { return m_schemaVersion; }

private:
    Kind m_kind;
    qint64 m_schemaVersion;
};

/// Reads and writes the configuration document. It never repairs, moves or deletes the file, and since a save reads
/// it first, a file that cannot be read is never overwritten.
struct ConfigurationStore {
    QString path;

    /// Nothing if there is no file.
    [[nodiscard]] std::optional<Configuration> load() const;

    /// `replacing` is the document as last loaded or saved. A save that throws has written nothing.
    void save(const Configuration& configuration, const std::optional<Configuration>& replacing) const;
};

} // namespace Pellmora
