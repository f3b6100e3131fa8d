/*
 * Describes a trigger's preset and its menu bar items for the editor. Both functions read the
 * parts and the trigger afresh and keep nothing, so the caller has to describe again after a
 * change. The items are matched with those now observed, and the glyphs, the note on absent ones
 * and the check for hidden ones all rest on that match.
 */
#include <PellmoraApp/Triggers/Editor/TriggerActions.h>

#include <PellmoraApp/Binding/KeyedItems.h>
#include <PellmoraApp/Images/ItemGlyph.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraApp/Presets/PresetCommands.h>
#include <PellmoraApp/Presets/PresetLibrary.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraCore/Triggers/Trigger.h>

namespace Pellmora {

namespace {

// Limits the glyphs alone: 8 observed items give 6 glyphs, while the count still covers the whole
// trigger.
constexpr qsizetype mostGlyphs = 6;

bool anyIsHidden(const LayoutMirror& mirror, const QList<DiscoveredItem>& items)
{
    const auto rows = mirror.liveRows();
    // An item in either of the two hidden regions counts as hidden.
    const QList<QUuid> hidden = rows[ItemRegion::hidden] + rows[ItemRegion::alwaysHidden];
    return std::ranges::any_of(items, [&](const DiscoveredItem& item) { return hidden.contains(item.id); });
}

} // namespace

ViewRecord TriggerActions::describePreset(const Parts& parts, const Trigger& trigger)
{
    const std::vector<Preset>& presets = parts.presetLibrary.stored();
    // The empty value stands for no preset, and the editor's setPreset() turns it back into none.
    QVariantList options{ViewRecord{{u"value"_s, QString()}, {u"title"_s, L10n::translate(u"选择预设"_s)}}};
    if (!presets.empty())
        options.append(ViewRecord{{u"separator"_s, true}});

    // Stays empty, and so selects the first option, when the trigger has no preset or its preset
    // is no longer stored.
    QString chosen;
    for (const Preset& preset : presets) {
        const QString id = preset.id.toString();
        options.append(ViewRecord{{u"value"_s, id}, {u"title"_s, PresetLibrary::presetName(preset)}});
        if (trigger.presetID == preset.id)
            chosen = id;
    }

    // A reason both makes the choice unavailable and takes the place of the usual caption.
    const std::optional<QString> obstacle = parts.presets.presetsUnavailableReason();
    return {
        {u"options"_s, options},
        {u"value"_s, chosen},
        {u"isAvailable"_s, !obstacle},
        {u"caption"_s, obstacle.value_or(L10n::translate(u"条件全部满足时应用这个预设，不再满足时退回之前的预设。"_s))},
    };
}

ViewRecord TriggerActions::describeItems(const Parts& parts, const Trigger& trigger)
{
    const QList<DiscoveredItem> observed = KeyedItems::observedItems(parts.bindings, parts.discovery, trigger.items);
    const auto count = std::ssize(trigger.items);
    // If 5 of 8 items are observed, the note speaks of the other 3.
    const auto absent = count - observed.size();
    const auto glyph = [&](const DiscoveredItem& item) { return itemGlyph(item, parts.menuBarImages); };
    // Absent items do not keep areAllShown from being true, but with no item observed at all it is
    // false.
    return {
        {u"count"_s, int(count)},
        {u"glyphs"_s, viewRecords(observed.mid(0, mostGlyphs), glyph)},
        {u"absentNote"_s, absent > 0 ? L10n::format(u"另 %@ 个暂不在菜单栏上"_s, absent) : QString()},
        {u"areAllShown"_s, !observed.isEmpty() && !anyIsHidden(parts.mirror, observed)},
    };
}

} // namespace Pellmora
