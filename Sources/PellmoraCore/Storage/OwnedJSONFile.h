#pragma once

#include <PellmoraFoundation/Json/Coding.h>

#include <functional>
#include <variant>

namespace Pellmora {

class OwnedJSONFileFailure : public Error {
public:
    enum class Kind { newerVersion, invalidOwnedPath };

    OwnedJSONFileFailure(Kind kind, const QString& path);

    [[nodiscard]] Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

/// The steps of `OwnedJSONFile` that do not depend on the document's type.
namespace OwnedFiles {

[[nodiscard]] std::optional<QByteArray> read(const QString& path);
void write(const QString& path, QByteArrayView contents);
void refuseNewerVersion(const Json::Reader& document, qint64 currentVersion, const QString& path);

/// Returns where the file went.
[[nodiscard]] QString moveAside(const QString& path);

} // namespace OwnedFiles

/// A small document in the support folder, with a top-level "version". A file from a newer build and a path through a
/// symbolic link are refused; an unreadable file is moved aside; a saved one is private from its first byte.
template <typename Document>
struct OwnedJSONFile {
    struct Missing {};
    struct Recovered {
        QString backup;
    };
    using Loaded = std::variant<Document, Recovered, Missing>;

    QString path;
    qint64 currentVersion = 1;

    [[nodiscard]] Loaded load() const
    {
        const std::optional<QByteArray> text = OwnedFiles::read(path);
        if (!text)
            return Missing{};
        try {
            const Json::Document document(*text);
            OwnedFiles::refuseNewerVersion(document.reader(), currentVersion, path);
            return Json::read<Document>(document.reader());
        } catch (const Json::DecodingError&) {
            return Recovered{OwnedFiles::moveAside(path)};
        }
    }

    void save(const Document& document) const { OwnedFiles::write(path, Json::encode(document)); }
};

} // namespace Pellmora
