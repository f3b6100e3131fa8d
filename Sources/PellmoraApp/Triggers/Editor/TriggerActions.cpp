#include <PellmoraApp/Triggers/Editor/TriggerActions.h>

#include <PellmoraApp/Binding/KeyedItems.h>
#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Images/ItemGlyph.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraApp/Presets/PresetCommands.h>
#include <PellmoraApp/Presets/PresetLibrary.h>
#include <PellmoraCore/Localization/L10n.h>

namespace Pellmora {

namespace {

constexpr qsizetype mostGlyphs = 6;

bool anyIsHidden(const AppModel& model, const QList<DiscoveredItem>& items)
{
    const auto rows = model.mirror().liveRows();
    const QList<QUuid> hidden = rows[ItemRegion::hidden] + rows[ItemRegion::alwaysHidden];
    return std::ranges::any_of(items, [&](const DiscoveredItem& item) { return hidden.contains(item.id); });
}

} // namespace

ViewRecord TriggerActions::describePreset(const AppModel& model, const Trigger& trigger)
{
    const std::vector<Preset>& presets = model.presetLibrary().stored();
    QVariantList options{ViewRecord{{u"value"_s, QString()}, {u"title"_s, L10n::translate(u"选择预设"_s)}}};
    if (!presets.empty())
        options.append(ViewRecord{{u"separator"_s, true}});

    QString chosen;
    for (const Preset& preset : presets) {
        const QString id = preset.id.toString();
        options.append(ViewRecord{{u"value"_s, id}, {u"title"_s, PresetLibrary::presetName(preset)}});
        if (trigger.presetID == preset.id)
            chosen = id;
    }

    const std::optional<QString> obstacle = model.presets().presetsUnavailableReason();
    return {
        {u"options"_s, options},
        {u"value"_s, chosen},
        {u"isAvailable"_s, !obstacle},
        {u"caption"_s, obstacle.value_or(L10n::translate(u"条件全部满足时应用这个预设，不再满足时退回之前的预设。"_s))},
    };
}

ViewRecord TriggerActions::describeItems(const AppModel& model, const Trigger& trigger)
{
    const QList<DiscoveredItem> observed = KeyedItems::observedItems(model, trigger.items);
    const auto count = std::ssize(trigger.items);
    const auto absent = count - observed.size();
    const auto glyph = [&](const DiscoveredItem& item) { return itemGlyph(item, model.menuBarImages()); };
    return {
        {u"count"_s, int(count)},
        {u"glyphs"_s, viewRecords(observed.mid(0, mostGlyphs), glyph)},
        {u"absentNote"_s, absent > 0 ? L10n::format(u"另 %@ 个暂不在菜单栏上"_s, absent) : QString()},
        {u"areAllShown"_s, !observed.isEmpty() && !anyIsHidden(model, observed)},
    };
}

} // namespace Pellmora
