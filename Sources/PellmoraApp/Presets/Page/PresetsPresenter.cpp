#include <PellmoraApp/Presets/Page/PresetsPresenter.h>

#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Layout/LayoutModel.h>
#include <PellmoraApp/Presets/Page/PresetSummary.h>
#include <PellmoraApp/Presets/PresetCommands.h>
#include <PellmoraApp/Presets/PresetLibrary.h>
#include <PellmoraApp/Settings/SettingsNavigation.h>
#include <PellmoraCore/Localization/L10n.h>

namespace Pellmora {

ViewRecord PresetsPresenter::describe() const
{
    const PresetPreferences& stored = model().configuration().preferences.presets;
    return {
        {u"notice"_s, notice()},
        {u"unavailableReason"_s, model().presets().presetsUnavailableReason().value_or(QString())},
        {u"offersGeneralSettings"_s, !model().isPreview()},
        {u"appliesOnLaunch"_s, stored.applyOnLaunch},
        {u"applied"_s, presetSummary(model().presets().appliedPreset())},
        {u"presets"_s, viewRecords(stored.presets, [](const Preset& preset) { return presetSummary(&preset); })},
    };
}

QString PresetsPresenter::notice() const
{
    if (model().layout().busy())
        return L10n::translate(u"Pellmora 正在整理菜单栏项目。"_s);
    return model().preferenceEditingBlockedReason().value_or(QString());
}

std::vector<ToolbarCommand> PresetsPresenter::toolbarCommands()
{
    return {{.name = u"presets.new"_s,
             .symbol = u"plus"_s,
             .title = u"新建预设"_s,
             .perform = [this] { m_editor.open({.preset = model().presetLibrary().newPreset(), .isNew = true}); },
             .isEnabled = !model().presets().presetsUnavailableReason() && !model().editingBlocked()}};
}

void PresetsPresenter::setAppliesOnLaunch(bool isOn)
{
    model().presets().setApplyPresetOnLaunch(isOn);
}

void PresetsPresenter::apply(const QString& id)
{
    model().presets().applyPreset(QUuid(id));
}

void PresetsPresenter::removeApplied()
{
    model().presets().applyPreset(std::nullopt);
}

void PresetsPresenter::edit(const QString& id)
{
    if (const Preset* preset = model().configuration().preferences.presets.preset(QUuid(id)))
        m_editor.open({.preset = *preset});
}

void PresetsPresenter::deletePreset(const QString& id)
{
    model().presetLibrary().deletePreset(QUuid(id));
}

void PresetsPresenter::showGeneralSettings()
{
    model().navigation().setPage(SettingsPage::general);
}

} // namespace Pellmora

#include "moc_PresetsPresenter.cpp"
