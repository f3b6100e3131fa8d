/*
 * Names the stored presets, saves and deletes them through the document, and matches them with
 * running items. Changes go through editPreferences; a refusal returns false, in most cases after
 * refuse has put the reason in the document's error message. presetItem decides whether a running
 * item has a key that a preset can name, and both presetCandidates and presetObservation build on
 * it, so the two agree about what an item is called.
 */
#include <PellmoraApp/Presets/PresetLibrary.h>

#include <PellmoraApp/Binding/ItemBindings.h>
#include <PellmoraApp/Binding/KeyedItems.h>
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraApp/Palette/ItemGroups.h>
#include <PellmoraApp/Presets/PresetCommands.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraDesktop/Symbols/Symbols.h>

namespace Pellmora {

PresetLibrary::PresetLibrary(Parts parts)
    : m_parts(parts)
{
}

// The substitute for an empty name is made at each call and not stored, so the preset itself keeps
// its empty name.
QString PresetLibrary::presetName(const Preset& preset)
{
    if (!preset.name.isEmpty())
        return preset.name;
    return L10n::translate(preset.isBuiltIn() ? u"默认菜单栏项目"_s : u"未命名预设"_s);
}

QString PresetLibrary::presetNote(const Preset& preset)
{
    if (preset.isBuiltIn() && preset.note.isEmpty())
        return L10n::translate(u"只显示系统默认的菜单栏项目，其余都隐藏。适合录屏或截图。"_s);
    return preset.note;
}

QString PresetLibrary::presetSymbol(const Preset& preset)
{
    return Symbols::knownOr(preset.symbol, Preset::defaultSymbol);
}

const std::vector<Preset>& PresetLibrary::stored() const
{
    return m_parts.document.configuration().preferences.presets.presets;
}

std::optional<PresetLibrary::Menu> PresetLibrary::presetMenu() const
{
    if (m_parts.presets.presetsUnavailableReason() || stored().empty())
        return std::nullopt;
    const Preset* applied = m_parts.presets.appliedPreset();
    // The menu takes copies of the presets and the id, so it stays usable after a commit has
    // invalidated the applied pointer.
    return Menu{stored(), applied ? std::optional(applied->id) : std::nullopt};
}

Preset PresetLibrary::newPreset() const
{
    // Counts up until a name is free: with 预设 1 and 预设 3 stored, 1 is taken and 2 is returned. The
    // list is finite, so the search ends.
    for (int number = 1;; ++number) {
        const QString name = L10n::format(u"预设 %@"_s, number);
        if (std::ranges::find(stored(), name, &Preset::name) == stored().end())
            return Preset(QUuid::createUuid(), name);
    }
}

bool PresetLibrary::savePreset(const Preset& preset)
{
    // A built-in preset is turned down without a message, unlike the blocked case below.
    if (preset.isBuiltIn())
        return false;
    if (m_parts.document.editingBlocked())
        return refuse(L10n::translate(u"请等待菜单栏整理结束后再保存。"_s));

    return m_parts.document.editPreferences([&](AppPreferences& preferences) {
        std::vector<Preset>& presets = preferences.presets.presets;
        // A known id is replaced in place, which keeps the user's order. An unknown one goes to
        // the end.
        if (const auto old = std::ranges::find(presets, preset.id, &Preset::id); old != presets.end())
            *old = preset;
        else
            presets.push_back(preset);
    });
}

std::optional<QString> PresetLibrary::presetDeletionRefusal(const Preset& preset) const
{
    if (preset.isBuiltIn())
        return L10n::translate(u"内置预设不能删除。"_s);
    // Compares the bare id and not appliedPreset(), which is null in the preview and would let the
    // applied preset be deleted there.
    if (preset.id == m_parts.presets.appliedPresetID())
        return L10n::translate(u"请先移除应用的预设再删除它。"_s);
    return std::nullopt;
}

bool PresetLibrary::deletePreset(QUuid id)
{
    const Preset* preset = m_parts.document.configuration().preferences.presets.preset(id);
    if (!preset)
        return false;
    // Comes before the check for blocked editing, so the user is not told to wait for a deletion
    // that would be refused anyway.
    if (const auto refusal = presetDeletionRefusal(*preset))
        return refuse(*refusal);
    if (m_parts.document.editingBlocked())
        return refuse(L10n::translate(u"请等待菜单栏整理结束后再删除。"_s));

    // The edit works with the id, because the pointer found above leads into the configuration
    // that is about to change.
    return m_parts.document.editPreferences([&](AppPreferences& preferences) {
        std::erase_if(preferences.presets.presets, [&](const Preset& each) { return each.id == id; });
    });
}

bool PresetLibrary::refuse(const QString& sentence)
{
    m_parts.document.setErrorMessage(sentence);
    return false;
}

std::optional<KeyedItem> PresetLibrary::presetItem(const DiscoveredItem& item) const
{
    if (!LayoutBoard::isPalette(item))
        return KeyedItems::keyedItem(m_parts.bindings, item);
    // Items of our own palette take their key from the bindings. Without a key the result is none,
    // and a preset cannot name the item.
    return m_parts.bindings.itemKey(item.id).transform(
        [&](const QString& key) { return KeyedItem{item.bundleIdentifier, key}; });
}

QList<DiscoveredItem> PresetLibrary::presetCandidates() const
{
    const LayoutBoard::Sections sections = m_parts.mirror.liveMirror();
    QList<DiscoveredItem> candidates;
    for (const ItemRegion region : LayoutBoard::regionsLeftToRight)
        candidates += sections.value(region);

    const auto grouped = m_parts.groups.groupedRuntimeIDs();
    // Leaves out the items that belong to a group as well as those without a key. Removing keeps
    // the order from left to right that the loop built.
    candidates.removeIf([&](const DiscoveredItem& item) { return grouped.contains(item.id) || !presetItem(item); });
    return candidates;
}

std::optional<DiscoveredItem> PresetLibrary::presetObservation(const KeyedItem& item) const
{
    const QList<DiscoveredItem>& running = m_parts.discovery.displayItems();
    // An item without a key gives none, which never equals the wanted item, so it needs no check
    // of its own. The first match wins.
    const auto found = std::ranges::find_if(running, [&](const auto& each) { return presetItem(each) == item; });
    return found != running.end() ? std::optional(*found) : std::nullopt;
}

} // namespace Pellmora
