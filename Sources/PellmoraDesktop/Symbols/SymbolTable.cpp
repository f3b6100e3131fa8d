#include <PellmoraDesktop/Symbols/SymbolTable.h>

#include <PellmoraFoundation/Literals.h>

#include <QStandardPaths>

#include <algorithm>

namespace Pellmora::SymbolTable {

namespace {

constexpr Row table[] = {
#include <PellmoraDesktop/Symbols/SymbolRows.inc>
};

QString locateGlyphFolder()
{
    const QString folder = u"bootstrap-icons/svg"_s;
    const QString found =
        QStandardPaths::locate(QStandardPaths::GenericDataLocation, folder, QStandardPaths::LocateDirectory);
    // A session may leave the system's own folder out of its data folders.
    return found.isEmpty() ? u"/usr/share/"_s + folder : found;
}

} // namespace

std::span<const Row> rows()
{
    return table;
}

const Row* find(QStringView name)
{
    const auto* row = std::ranges::find_if(table, [name](const Row& row) {
        return name == QLatin1StringView(row.name.data(), static_cast<qsizetype>(row.name.size()));
    });
    return row == std::end(table) ? nullptr : row;
}

QString glyphPath(const Row& row)
{
    static const QString folder = locateGlyphFolder();
    return u"%1/%2.svg"_s.arg(folder, QString::fromLatin1(row.glyph));
}

} // namespace Pellmora::SymbolTable
