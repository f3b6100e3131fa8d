/*
 * Keeps a private list of ticked items and turns it, together with the live layout, into the rows
 * of a sheet. `open` takes the starting list, `setTicked` edits it, and `confirm` closes the sheet
 * and emits the list, while `close` alone emits nothing. Rows are worked out anew in `describe`,
 * so a change of state has to end in `refresh` to be seen.
 */
#include <PellmoraApp/Triggers/Editor/TriggerItemPickerPresenter.h>

#include <PellmoraApp/Binding/KeyedItems.h>
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Images/ItemGlyph.h>
#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraDesktop/Applications/InstalledApplications.h>

namespace Pellmora {

TriggerItemPickerPresenter::TriggerItemPickerPresenter(AppDocument& document, Parts parts)
    : PagePresenter(document)
    , m_parts(parts)
{
    follow(parts.discovery, parts.menuBarImages);
}

ViewRecord TriggerItemPickerPresenter::describe() const
{
    return {
        {u"isOpen"_s, m_isOpen},
        {u"sections"_s, m_isOpen ? sections() : QVariantList()},
        {u"count"_s, int(m_selected.size())},
    };
}

QVariantList TriggerItemPickerPresenter::sections() const
{
    QVariantList sections;
    const auto add = [&](const QString& heading, const QVariantList& rows) {
        // An empty section is left out altogether. The untranslated heading serves as the id, so
        // the id does not depend on the language.
        if (!rows.isEmpty())
            sections.append(ViewRecord{{u"id"_s, heading}, {u"title"_s, L10n::translate(heading)}, {u"rows"_s, rows}});
    };

    const LayoutBoard::Sections mirror = m_parts.mirror.liveMirror();
    add(u"隐藏的项目"_s, candidateRows(mirror[ItemRegion::alwaysHidden] + mirror[ItemRegion::hidden]));
    add(u"显示区的项目"_s,
        candidateRows(mirror[ItemRegion::visible], L10n::translate(u"已在显示区，触发时不用挪动"_s)));
    add(u"暂时不在菜单栏上"_s, missingRows());
    return sections;
}

QVariantList TriggerItemPickerPresenter::candidateRows(const QList<DiscoveredItem>& items, const QString& note) const
{
    QVariantList rows;
    for (const DiscoveredItem& item : items) {
        // Ticks are stored by key, so an item for which the bindings yield none could not be
        // remembered and gets no row.
        if (const std::optional<KeyedItem> key = KeyedItems::keyedItem(m_parts.bindings, item)) {
            ViewRecord candidate = row(*key, L10n::itemName(item.title), note.isEmpty() ? item.application : note);
            candidate[u"glyph"_s] = itemGlyph(item, m_parts.menuBarImages);
            rows.append(candidate);
        }
    }
    return rows;
}

QVariantList TriggerItemPickerPresenter::missingRows() const
{
    // Starts from the whole selection and strikes out whatever is on display: with A, B and C
    // ticked and A and C discovered, only B is left. An item without a key compares as an empty
    // optional and strikes out nothing. Since these rows come from the selection itself, unticking
    // one makes it vanish.
    std::vector<KeyedItem> missing = m_selected;
    for (const DiscoveredItem& item : m_parts.discovery.displayItems())
        std::erase(missing, KeyedItems::keyedItem(m_parts.bindings, item));

    return viewRecords(missing, [this](const KeyedItem& item) {
        return row(item, item.itemKey, m_parts.installed.name(item.bundleIdentifier));
    });
}

ViewRecord TriggerItemPickerPresenter::row(const KeyedItem& item, const QString& title, const QString& detail) const
{
    return {
        {u"id"_s, QString(item.bundleIdentifier + u'/' + item.itemKey)},
        {u"bundleIdentifier"_s, item.bundleIdentifier},
        {u"itemKey"_s, item.itemKey},
        {u"title"_s, title},
        {u"detail"_s, detail},
        {u"isTicked"_s, std::ranges::count(m_selected, item) > 0},
    };
}

void TriggerItemPickerPresenter::open(std::vector<KeyedItem> selected)
{
    m_selected = std::move(selected);
    m_isOpen = true;
    refresh();
}

void TriggerItemPickerPresenter::close()
{
    m_isOpen = false;
    refresh();
}

void TriggerItemPickerPresenter::confirm()
{
    // The sheet is already closed when receivers of `done` run.
    close();
    Q_EMIT done(m_selected);
}

void TriggerItemPickerPresenter::setTicked(const QString& bundleIdentifier, const QString& itemKey, bool isTicked)
{
    const KeyedItem item{bundleIdentifier, itemKey};
    // Ticking an item twice keeps one entry in its old place; unticking and ticking it again moves
    // it to the end.
    if (!isTicked)
        std::erase(m_selected, item);
    else if (std::ranges::count(m_selected, item) == 0)
        m_selected.push_back(item);
    refresh();
}

void TriggerItemPickerPresenter::readMenuBar()
{
    m_parts.discovery.refreshIfStale(Duration::zero());
}

} // namespace Pellmora

#include "moc_TriggerItemPickerPresenter.cpp"
