/*
 * Builds one list of symbol names, a hand-picked group ahead of all the rest, and searches it by
 * text.
 */
#include <PellmoraViews/Design/SymbolCatalog.h>

#include <PellmoraDesktop/Symbols/Symbols.h>

namespace Pellmora::SymbolCatalog {

namespace {

QStringList favouritesFirst()
{
    QStringList names =
        QStringLiteral(
            "star.square.on.square square.stack folder tray archivebox briefcase wrench.and.screwdriver hammer "
            "gearshape "
            "slider.horizontal.3 chart.bar cpu network wifi bolt battery.100 speaker.wave.2 music.note message "
            "envelope "
            "bell calendar clock cloud lock key eye paintbrush camera gamecontroller cart heart flag tag bookmark "
            "lightbulb leaf globe person.2 app.badge")
            .split(u' ');
    names += Symbols::allNames();
    // The first of each set of equal names stays, so a favourite keeps its place in front and its
    // copy from the full list goes.
    names.removeDuplicates();
    return names;
}

} // namespace

const QStringList& all()
{
    static const QStringList names = favouritesFirst();
    return names;
}

QStringList matching(const QString& query)
{
    // An empty query is contained in every name, so it gives the whole list.
    return all().filter(query.trimmed(), Qt::CaseInsensitive);
}

} // namespace Pellmora::SymbolCatalog
