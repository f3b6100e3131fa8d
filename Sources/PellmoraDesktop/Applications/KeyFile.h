#pragma once

#include <QStringList>

#include <memory>

struct _GKeyFile; // NOLINT(bugprone-reserved-identifier)

namespace Pellmora {

/// One group of a file in the format of desktop entries. What is missing or unreadable is empty, or false.
class KeyFile {
public:
    explicit KeyFile(const QString& path, const char* group = "Desktop Entry");

    [[nodiscard]] QString text(const char* key) const;
    [[nodiscard]] QString localizedText(const char* key) const;
    [[nodiscard]] bool flag(const char* key) const;

    /// A command line, split and unquoted.
    [[nodiscard]] QStringList command(const char* key) const;

private:
    std::shared_ptr<_GKeyFile> m_file;
    const char* m_group;
};

} // namespace Pellmora
