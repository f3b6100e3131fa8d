/*
 * Describes the library's entries by section, narrowed by a search text and a category, and
 * reports the entry that is chosen. The setters store a filter and refresh, and describe then
 * builds the sections anew from the shared catalogue. A choice comes in as an entry's id and goes
 * out as its kind through the chosen signal.
 */
#include <PellmoraApp/Widgets/Editor/Library/WidgetLibraryPresenter.h>

#include <PellmoraApp/Widgets/Editor/WidgetNodePresentation.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraDesktop/Symbols/Symbols.h>
#include <PellmoraFoundation/Literals.h>

namespace Pellmora {
namespace {

// Must differ from the raw value of every category, since setCategory recognises it by its naming
// none.
const QString allCategories = u"all"_s;

QVariantList describeCategories()
{
    QVariantList options = viewRecords(allCases<WidgetCategory>(), [](WidgetCategory category) {
        return ViewRecord{{"value", rawValue(category)}, {"title", title(category)}};
    });
    options.prepend(ViewRecord{{"value", allCategories}, {"title", L10n::translate(u"全部"_s)}});
    return options;
}

ViewRecord describeEntry(const WidgetLibraryEntry& entry)
{
    using namespace WidgetNodePresentation;
    return {{"id", entry.id},
            {"title", displayTitle(entry.kind)},
            {"note", defaultNote(entry.kind)},
            {"symbol", Symbols::knownOr(symbol(entry.kind) + u".fill"_s, symbol(entry.kind))},
            {"tint", tint(entry.kind)}};
}

} // namespace

ViewRecord WidgetLibraryPresenter::describe() const
{
    return {{"query", m_query},
            {"category", m_category ? rawValue(*m_category) : allCategories},
            {"categories", describeCategories()},
            {"sections", describeSections()}};
}

// Goes through the catalogue once for each category, which puts the sections in the order of the
// categories. A section in which nothing passes is left out, so the view gets no empty headings.
QVariantList WidgetLibraryPresenter::describeSections() const
{
    QVariantList sections;
    for (const WidgetCategory category : allCases<WidgetCategory>()) {
        QVariantList entries;
        for (const WidgetLibraryEntry& entry : WidgetLibraryEntry::all()) {
            if (entry.category == category && passes(entry))
                entries.append(describeEntry(entry));
        }
        if (!entries.isEmpty())
            sections.append(ViewRecord{{"id", rawValue(category)}, {"title", title(category)}, {"entries", entries}});
    }
    return sections;
}

bool WidgetLibraryPresenter::passes(const WidgetLibraryEntry& entry) const
{
    // The search looks at the translated title, not at the note, and ignores case. An empty query
    // is contained in every title, so it lets everything through.
    return (!m_category || m_category == entry.category)
           && WidgetNodePresentation::displayTitle(entry.kind).contains(m_query, Qt::CaseInsensitive);
}

void WidgetLibraryPresenter::setQuery(const QString& query)
{
    m_query = query;
    refresh();
}

void WidgetLibraryPresenter::setCategory(const QString& category)
{
    // A text that names no category, such as "all", gives an empty optional and so lifts the
    // filter.
    m_category = fromRawValue<WidgetCategory>(category);
    refresh();
}

void WidgetLibraryPresenter::clearFilter()
{
    // The category goes first, since setQuery does the refresh for both.
    m_category.reset();
    setQuery({});
}

void WidgetLibraryPresenter::choose(const QString& entryID)
{
    const auto& entries = WidgetLibraryEntry::all();
    // An id that is not in the catalogue is ignored.
    if (const auto entry = std::ranges::find(entries, entryID, &WidgetLibraryEntry::id); entry != entries.end())
        Q_EMIT chosen(entry->kind);
}

} // namespace Pellmora

#include "moc_WidgetLibraryPresenter.cpp"
