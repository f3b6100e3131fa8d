/*
 * Compares the kept layouts with the present entries, draws the selected one as rows of tiles and
 * hands it to the editor to be restored. The selection is stored as an id, and selected() looks
 * the snapshot up anew whenever it is needed; the preview, the restore button and restore() all
 * start from it. The open flag and the selected id are this presenter's own state, so changing
 * them ends in a refresh() here, while other changes arrive through the followed parts.
 */
#include <PellmoraApp/Layout/History/LayoutHistoryPresenter.h>

#include <PellmoraApp/Binding/ItemBindings.h>
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/Admission.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraApp/Layout/LayoutEditing.h>
#include <PellmoraApp/Layout/LayoutHistoryModel.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraApp/Layout/LayoutModel.h>
#include <PellmoraApp/Layout/Strips/RegionLook.h>
#include <PellmoraApp/Layout/Strips/StripBackdrop.h>
#include <PellmoraApp/Movement/MovementModel.h>
#include <PellmoraApp/Sections/SectionModel.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Literals.h>

#include <QLocale>

namespace Pellmora {

LayoutHistoryPresenter::LayoutHistoryPresenter(Parts parts)
    : m_parts(parts)
{
    // The mirror and the admission are not followed; they are asked at the moment their answer is
    // needed.
    follow(parts.document, parts.history, parts.editor, parts.images, parts.bindings, parts.discovery, parts.layout,
           parts.sections, parts.movement);
}

ViewRecord LayoutHistoryPresenter::describe() const
{
    const LayoutHistoryModel& history = m_parts.history;
    const LayoutHistorySnapshot* snapshot = selected();
    const std::optional<QString> refusal = m_parts.editor.restoreUnavailableReason();
    const auto describeRow = std::bind_front(&LayoutHistoryPresenter::describeSnapshot, this);
    // The history's issue is a source text and is translated here, while the refusal goes out as
    // it comes. Restoring needs a selected snapshot that differs from the present layout, and no
    // refusal from the editor.
    return {
        {"snapshots", m_isOpen ? viewRecords(history.snapshots(), describeRow) : QVariantList()},
        {"sections", snapshot ? describeSections(*snapshot) : QVariantList()},
        {"colors", StripBackdrop::describe(m_parts.images.backdrop())},
        {"issue", L10n::translate(history.issue().value_or(QString()))},
        {"refusal", refusal.value_or(QString())},
        {"canRestore", snapshot && !refusal && differences(*snapshot) > 0},
        {"canClear", history.isWritable() && !history.snapshots().empty()},
    };
}

ViewRecord LayoutHistoryPresenter::describeSnapshot(const LayoutHistorySnapshot& snapshot) const
{
    const int count = differences(snapshot);
    // The translated pattern sets the order of the date's parts, and the C locale keeps the
    // system's own format out of it: five past nine on 3 July reads 7月3日 09:05 with the
    // untranslated pattern.
    return {{"id", snapshot.id.toString(QUuid::WithoutBraces)},
            {"date", QLocale::c().toString(snapshot.date.toLocalTime(), L10n::translate(u"M月d日 HH:mm"_s))},
            {"comparison",
             count == 0 ? L10n::translate(u"和现在一样"_s) : L10n::format(u"和现在相比有 %@ 个项目不同"_s, count)},
            {"selected", snapshot.id == m_selectedID}};
}

QVariantList LayoutHistoryPresenter::describeSections(const LayoutHistorySnapshot& snapshot) const
{
    // The rows show what a restore would make of the snapshot and the present entries together,
    // not the snapshot alone. A region without entries still gets its section, with no tiles.
    const std::vector<LayoutEntry> restored = LayoutHistory::restored(snapshot, m_parts.editor.entries());
    return viewRecords(allCases<ItemRegion>(), [&](ItemRegion region) {
        MirrorTiles tiles;
        for (const LayoutEntry& entry : restored) {
            if (entry.region == region)
                tiles.append(tile(entry));
        }
        ViewRecord section = RegionLook::describe(region, tiles.size());
        section["tiles"] = RightAlignedRowLayout::describe(tiles);
        return section;
    });
}

MirrorTile LayoutHistoryPresenter::tile(const LayoutEntry& entry) const
{
    const MenuBarImageModel& images = m_parts.images;
    const QUuid id = entry.identity.logicalID;
    const QString title = L10n::itemName(m_parts.editor.presentation(entry).title);
    // A palette entry is drawn from its own palette, in a version that suits the backdrop, so it
    // needs no running item.
    if (entry.palette)
        return MirrorTile::pill(id, title,
                                m_pills.image(*entry.palette, StripBackdrop::usesDarkContent(images.backdrop())));
    // The present bindings lead from the entry to an item that is running now. An entry for which
    // the mirror finds no item keeps its place as a placeholder with its title.
    const auto item = m_parts.mirror.displayItem(m_parts.bindings.displayBindings().value(id));
    return item ? MirrorTile::of(*item, images) : MirrorTile::placeholder(id, title);
}

// Null when the selected id is not in the list. The pointer leads into the history's list and
// holds only until that list changes, so it must not be stored.
const LayoutHistorySnapshot* LayoutHistoryPresenter::selected() const
{
    const auto& snapshots = m_parts.history.snapshots();
    const auto found = std::ranges::find(snapshots, m_selectedID, &LayoutHistorySnapshot::id);
    return found != snapshots.end() ? &*found : nullptr;
}

int LayoutHistoryPresenter::differences(const LayoutHistorySnapshot& snapshot) const
{
    return LayoutHistory::differences(snapshot, m_parts.editor.entries());
}

void LayoutHistoryPresenter::setOpen(bool isOpen)
{
    // Set before select(), whose refresh() has to see the new value. The empty id parses to the
    // null id, which clears the selection on opening and on closing alike.
    m_isOpen = isOpen;
    select({});
}

void LayoutHistoryPresenter::select(const QString& id)
{
    m_selectedID = QUuid::fromString(id);
    refresh();
}

bool LayoutHistoryPresenter::restore()
{
    const LayoutHistorySnapshot* snapshot = selected();
    if (!snapshot)
        return false;
    // On failure the document's current error becomes the reason inside a longer message.
    if (!m_parts.editor.restore(*snapshot)) {
        m_parts.document.setErrorMessage(
            L10n::format(u"未能恢复布局：%@"_s, m_parts.document.errorMessage().value_or(QString())));
        return false;
    }
    // The layout is restored by now, so a refusal to arrange the menu bar is reported as a message
    // and the result stays true. Nothing is said while the layout model is busy.
    if (const auto refusal = m_parts.admission.arrangementUnavailableReason(); refusal && !m_parts.layout.busy())
        m_parts.document.setMessage(L10n::format(u"已恢复布局，暂时不能整理菜单栏：%@"_s, *refusal));
    return true;
}

void LayoutHistoryPresenter::clear()
{
    // The selected id needs no reset: once its snapshot is gone, selected() finds nothing for it.
    m_parts.history.clear();
}

} // namespace Pellmora

#include "moc_LayoutHistoryPresenter.cpp"
