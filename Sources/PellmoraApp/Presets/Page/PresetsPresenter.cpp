/*
 * Describes the presets page from the stored configuration and passes the user's actions on.
 * Applying goes to the preset commands and deleting to the preset library. Creating and editing
 * open the page's own editor, which gets a copy of the preset and leaves the stored one alone
 * until it is saved.
 */
#include <PellmoraApp/Presets/Page/PresetsPresenter.h>

#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Layout/LayoutModel.h>
#include <PellmoraApp/Presets/Page/PresetSummary.h>
#include <PellmoraApp/Presets/PresetCommands.h>
#include <PellmoraApp/Presets/PresetLibrary.h>
#include <PellmoraApp/Settings/SettingsNavigation.h>
#include <PellmoraCore/Localization/L10n.h>

namespace Pellmora {

PresetsPresenter::PresetsPresenter(AppDocument& document, Parts parts)
    : PagePresenter(document)
    , m_parts(parts)
    , m_editor(parts.editor, this)
{
    follow(parts.layout);
}

ViewRecord PresetsPresenter::describe() const
{
    // The list shows what is stored, so changes in an open editor don't appear in it.
    const PresetPreferences& stored = document().configuration().preferences.presets;
    return {
        {u"notice"_s, notice()},
        {u"unavailableReason"_s, m_parts.presets.presetsUnavailableReason().value_or(QString())},
        {u"offersGeneralSettings"_s, !document().isPreview()},
        {u"appliesOnLaunch"_s, stored.applyOnLaunch},
        {u"applied"_s, presetSummary(m_parts.presets.appliedPreset())},
        {u"presets"_s, viewRecords(stored.presets, [](const Preset& preset) { return presetSummary(&preset); })},
    };
}

QString PresetsPresenter::notice() const
{
    // A layout in progress takes precedence over a reason that blocks editing.
    if (m_parts.layout.busy())
        return L10n::translate(u"Pellmora 正在整理菜单栏项目。"_s);
    return document().preferenceEditingBlockedReason().value_or(QString());
}

std::vector<ToolbarCommand> PresetsPresenter::toolbarCommands()
{
    return {{.name = u"presets.new"_s,
             .symbol = u"plus"_s,
             .title = u"新建预设"_s,
             .perform = [this] { m_editor.open({.preset = m_parts.presetLibrary.newPreset(), .isNew = true}); },
             .isEnabled = !m_parts.presets.presetsUnavailableReason() && !document().editingBlocked()}};
}

void PresetsPresenter::setAppliesOnLaunch(bool isOn)
{
    m_parts.presets.setApplyPresetOnLaunch(isOn);
}

void PresetsPresenter::apply(const QString& id)
{
    m_parts.presets.applyPreset(QUuid(id));
}

void PresetsPresenter::removeApplied()
{
    // Applying no preset is how the current one is removed.
    m_parts.presets.applyPreset(std::nullopt);
}

void PresetsPresenter::edit(const QString& id)
{
    // An id that is no longer stored opens nothing.
    if (const Preset* preset = document().configuration().preferences.presets.preset(QUuid(id)))
        m_editor.open({.preset = *preset});
}

void PresetsPresenter::deletePreset(const QString& id)
{
    m_parts.presetLibrary.deletePreset(QUuid(id));
}

void PresetsPresenter::showGeneralSettings()
{
    m_parts.navigation.setPage(SettingsPage::general);
}

} // namespace Pellmora

#include "moc_PresetsPresenter.cpp"
