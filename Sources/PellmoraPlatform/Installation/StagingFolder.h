#pragma once

#include <QString>

namespace Pellmora {

/// A hidden folder beside a destination, in which a bundle is put together before it takes its place in one step.
/// Whatever is still there when the object goes is deleted.
class StagingFolder {
public:
    /// Throws `FileError`.
    explicit StagingFolder(const QString& destination);
    ~StagingFolder();
    Q_DISABLE_COPY_MOVE(StagingFolder)

    [[nodiscard]] const QString& path() const { return m_path; }

    /// Takes the place of a destination that does not exist, or changes places with one that does.
    void moveIntoPlace() const;
    void exchange() const;

private:
    void rename(unsigned flags) const;

    QString m_destination;
    QString m_path;
};

} // namespace Pellmora
