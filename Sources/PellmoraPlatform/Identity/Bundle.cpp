/*
 * Locates a copy of the program, reads its information file and judges whether its folder can be
 * treated as a whole.
 */
#include <PellmoraPlatform/Identity/Bundle.h>

#include <PellmoraFoundation/Files.h>
#include <PellmoraFoundation/Json/Document.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QRegularExpression>
#include <QStandardPaths>

namespace Pellmora {

const Bundle& Bundle::main()
{
    // Goes up from the program's folder, as from "/opt/pellmora/bin" to "/opt/pellmora". Read
    // once, so later changes on disk don't show.
    static const Bundle bundle = at(QFileInfo(QCoreApplication::applicationDirPath()).path());
    return bundle;
}

Bundle Bundle::at(const QString& path)
{
    Bundle bundle{.path = QDir::cleanPath(path)};
    try {
        const Json::Document document(Files::read(path + "/share/pellmora/Info.json"_L1).value_or("{}"));
        for (const auto& [key, value] : document.reader().members()) {
            if (value.isText())
                bundle.information.insert(key, value.text());
        }
    } catch (const Error& error) {
        qWarning("Info.json in %s is ignored: %s", qUtf8Printable(path), error.what());
    }
    return bundle;
}

std::optional<QString> Bundle::text(const QString& key) const
{
    return information.contains(key) ? std::optional(information.value(key)) : std::nullopt;
}

bool Bundle::holdsOnlyPellmora() const
{
    // The user's own files there bear Pellmora's name too.
    const QFileInfo userData(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    // The added slash keeps "/home/a" from counting as the parent of "/home/ab".
    if (userData.canonicalFilePath().startsWith(QFileInfo(path).canonicalFilePath() + u'/'))
        return false;

    static const QRegularExpression ours(u"^(bin|lib|libexec|share)/.*[Pp]ellmora"_s);
    QDirIterator entries(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        // A folder that was searched is judged by its contents. Links and unreadable folders are
        // not entered, so their own paths must match.
        const bool wasSearched = entry.isDir() && !entry.isSymLink() && entry.isReadable();
        if (!wasSearched && !QDir(path).relativeFilePath(entry.filePath()).contains(ours))
            return false;
    }
    // Even a folder without foreign entries must contain the program itself.
    return QFileInfo(executablePath()).isFile();
}

} // namespace Pellmora
