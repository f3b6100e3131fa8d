/*
 * Turns the saved layout into what the editor shows, and the editor's actions into new
 * configurations. Reads go through `entries`, which also covers the preview, and are combined with
 * the bindings and the observed items. An edit works on a copy of the entries and takes effect
 * only if the document accepts it in `commit`; the selection is the one piece of state kept here.
 * `restore` goes further: it records the present layout in the history, commits the old one and
 * then has the menu bar arranged.
 */
#include <PellmoraApp/Layout/LayoutEditing.h>

#include <PellmoraApp/Arrangement/Arrangement.h>
#include <PellmoraApp/Binding/ItemBindings.h>
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Layout/LayoutHistoryModel.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraApp/Layout/LayoutWriteBack.h>
#include <PellmoraApp/Presets/PresetCommands.h>
#include <PellmoraCore/Layout/Editing/LayoutDraft.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Variant.h>

#include <algorithm>

namespace Pellmora {

LayoutEditing::LayoutEditing(Parts parts)
    : m_parts(parts)
{
}

const std::vector<LayoutEntry>& LayoutEditing::entries() const
{
    // The method returns a reference, so the empty list has to outlive the call.
    static const std::vector<LayoutEntry> none;
    return m_parts.document.isPreview() && m_parts.document.scenario() == PreviewScenario::empty
               ? none
               : m_parts.document.configuration().entries;
}

LayoutBoard::Tiles LayoutEditing::boardTiles() const
{
    const auto frame = std::bind_front(&LayoutMirror::frame, &m_parts.mirror);
    // A preview shows the saved entries alone: without observed items, no tile has a live item and
    // none is unmanaged.
    if (m_parts.document.isPreview())
        return LayoutBoard::tiles(entries(), {}, {}, frame);
    const ItemBindings& bindings = m_parts.bindings;
    // The display bindings stand in while there are no current ones.
    return LayoutBoard::tiles(entries(), m_parts.discovery.displayItems(),
                              bindings.currentBindings().value_or(bindings.displayBindings()), frame);
}

ItemPresentation LayoutEditing::presentation(const LayoutEntry& entry) const
{
    const auto& known = m_parts.bindings.presentations();
    const auto last = known.find(entry.identity.logicalID);
    // Without a known presentation, the title is the saved display name, or else the bundle
    // identifier, and the text says that the entry still waits for its item.
    if (last == known.end()) {
        return {.title = entry.displayName.value_or(entry.identity.bundleIdentifier),
                .application = L10n::translate(u"已保存 · 等待关联"_s),
                .symbol = u"app.dashed"_s};
    }
    // The samples' texts are ours; those of real items are shown as their applications gave them.
    if (m_parts.document.isPreview())
        return {L10n::translate(last->title), L10n::translate(last->application), last->symbol};
    return *last;
}

QString LayoutEditing::identityStatus(const LayoutEntry& entry) const
{
    using namespace SessionBindingResolutions;
    // Bound entries read differently depending on whether the binding was made automatically;
    // unbound and ambiguous ones share one text.
    return L10n::translate(match(
        Cases(m_parts.bindings.resolve(entry)),
        [](const Bound& bound) {
            return bound.source == SessionBindingSource::automatic ? u"已验证身份匹配"_s : u"本次运行已关联"_s;
        },
        [](Unavailable) { return u"观察需重新读取"_s; }, [](Conflict) { return u"关联冲突，请重新选择"_s; },
        [](Missing) { return u"本次未观察到"_s; }, [](Unbound) { return u"身份待确认"_s; },
        [](Ambiguous) { return u"身份待确认"_s; }));
}

QString LayoutEditing::configurationSummary() const
{
    // A load error takes precedence over whatever `saved` holds.
    if (m_parts.document.loadError())
        return L10n::translate(u"读取失败 · 原文件保留"_s);
    const auto& saved = m_parts.document.saved();
    if (!saved)
        return L10n::translate(u"尚未保存配置"_s);
    return L10n::format(u"修订 %@ · %@ 个布局意图"_s, saved->revision, saved->entries.size());
}

void LayoutEditing::setSelectedID(std::optional<QUuid> id)
{
    // `exchange` returns the former id, so selecting the same entry again emits nothing. The id is
    // not checked against the entries; `selectedEntry` gives none if no entry has it.
    if (std::exchange(m_selectedID, id) != id)
        Q_EMIT changed();
}

std::optional<LayoutEntry> LayoutEditing::selectedEntry() const
{
    return m_selectedID ? find(*m_selectedID) : std::nullopt;
}

void LayoutEditing::move(QUuid id, ItemRegion region, std::optional<QUuid> before)
{
    // Checks that the entry exists before a draft is made, so an unknown id neither commits nor
    // changes the selection.
    if (m_parts.document.editingBlocked() || !find(id))
        return;
    LayoutDraft draft{entries()};
    draft.move(id, region, before);
    if (commit(std::move(draft.entries)))
        setSelectedID(id);
}

// Performs the whole shift on a copy and discards it, so the answer follows the same rules as
// `shiftSelection`.
bool LayoutEditing::canShift(std::ptrdiff_t offset) const
{
    return shifted(offset).has_value();
}

void LayoutEditing::shiftSelection(std::ptrdiff_t offset)
{
    if (auto result = shifted(offset))
        commit(*std::move(result));
}

void LayoutEditing::removeSelection()
{
    if (m_parts.document.editingBlocked() || !m_selectedID)
        return;
    std::vector<LayoutEntry> remaining = m_parts.document.configuration().entries;
    std::erase_if(remaining, [this](const LayoutEntry& entry) { return entry.identity.logicalID == m_selectedID; });
    // The selection is cleared only after the document accepted the removal; after a failed commit
    // the entry is still there and stays selected.
    if (commit(std::move(remaining)))
        setSelectedID(std::nullopt);
}

// The first reason that applies is the one given, and none means that `restore` may go ahead.
std::optional<QString> LayoutEditing::restoreUnavailableReason() const
{
    if (m_parts.document.isPreview())
        return L10n::translate(u"请退出界面预览后整理实际菜单栏。"_s);
    if (m_parts.presets.appliedPreset())
        return L10n::translate(u"应用预设期间不能恢复：先移除预设。"_s);
    if (m_parts.document.editingBlocked())
        return L10n::translate(u"操作进行中，稍后再恢复。"_s);
    if (m_parts.mirror.itemsAreDisplaced())
        return L10n::translate(u"有项目正临时显示，等它们回去后再恢复。"_s);
    return std::nullopt;
}

bool LayoutEditing::restore(const LayoutHistorySnapshot& snapshot)
{
    if (const auto refusal = restoreUnavailableReason()) {
        m_parts.document.setErrorMessage(refusal);
        return false;
    }
    // The snapshot belongs to the history, which recording changes.
    auto restored = LayoutHistory::restored(snapshot, entries());
    // Recorded before the commit, because `entries` gives the new layout afterwards.
    m_parts.history.record(entries(), true);
    if (!commit(std::move(restored)))
        return false;
    // Reached only when the commit succeeded, so a refused restore does not arrange the menu bar.
    m_parts.writeBack.withdraw();
    m_parts.arrangement.arrangeMenuBar(false);
    return true;
}

// Returns a copy, which stays valid when an edit replaces the entries.
std::optional<LayoutEntry> LayoutEditing::find(const QUuid& id) const
{
    const auto entry =
        std::ranges::find(entries(), id, [](const LayoutEntry& each) { return each.identity.logicalID; });
    return entry != entries().end() ? std::optional(*entry) : std::nullopt;
}

// None when editing is blocked, nothing is selected, the offset is zero or the draft refuses the
// shift. `canShift` and `shiftSelection` both rest on this.
std::optional<std::vector<LayoutEntry>> LayoutEditing::shifted(std::ptrdiff_t offset) const
{
    if (m_parts.document.editingBlocked() || !m_selectedID || offset == 0)
        return std::nullopt;
    LayoutDraft draft{entries()};
    return draft.shift(*m_selectedID, offset) ? std::optional(std::move(draft.entries)) : std::nullopt;
}

bool LayoutEditing::commit(std::vector<LayoutEntry> entries)
{
    // Starts from the whole current configuration, so that everything but the entries is carried
    // over unchanged.
    Configuration configuration = m_parts.document.configuration();
    configuration.entries = std::move(entries);
    return m_parts.document.commit(std::move(configuration));
}

} // namespace Pellmora

#include "moc_LayoutEditing.cpp"
