/*
 * Keeps the id of the preset in force and turns a change of it into a remembered preference and a
 * new arrangement of the menu bar. A choice by the user and a reconciled trigger both end in
 * setAppliedPreset, which assigns, remembers and rearranges in that order, and stops early if the
 * id is the same. The layout mode and the stored presets are read anew from the applied
 * preferences, so the id may briefly name a preset that is gone. Steps that may commit while a
 * commit is still running are put off through later.
 */
#include <PellmoraApp/Presets/PresetCommands.h>

#include <PellmoraApp/Arrangement/Arrangement.h>
#include <PellmoraApp/Binding/ItemBindings.h>
#include <PellmoraApp/Hub/Admission.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Layout/LayoutModel.h>
#include <PellmoraApp/Triggers/TriggerModel.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraCore/Presets/PresetRules.h>

namespace Pellmora {

// The first id is set directly and not through assignAppliedPreset, so construction announces
// nothing and leaves nothing to be saved.
PresetCommands::PresetCommands(Parts parts, Hooks hooks)
    : m_parts(parts)
    , m_hooks(std::move(hooks))
    , m_appliedID(presetAtLaunch(parts.document.appliedPreferences()))
{
}

std::optional<QUuid> PresetCommands::presetAtLaunch(const AppPreferences& preferences)
{
    const PresetPreferences& presets = preferences.presets;
    const bool applies = preferences.layoutMode == LayoutMode::live && presets.applyOnLaunch;
    // A remembered id whose preset is no longer stored gives none, so the program does not start
    // with a dangling id.
    return applies && presets.preset(presets.lastApplied) ? presets.lastApplied : std::nullopt;
}

std::optional<QString> PresetCommands::presetsUnavailableReason() const
{
    if (m_parts.document.isPreview())
        return L10n::translate(u"界面预览不应用预设。"_s);
    if (!isLive())
        return L10n::translate(u"按需布局模式下预设已禁用。在通用设置中切换到实时模式以启用。"_s);
    return std::nullopt;
}

bool PresetCommands::isLive() const
{
    return m_parts.document.appliedPreferences().layoutMode == LayoutMode::live;
}

bool PresetCommands::isStored(std::optional<QUuid> id) const
{
    return m_parts.document.appliedPreferences().presets.preset(id) != nullptr;
}

// Looks the id up each time, so it gives null in the preview, outside live mode and for a deleted
// preset, even while m_appliedID is still set.
const Preset* PresetCommands::appliedPreset() const
{
    return m_parts.document.isPreview() || !isLive()
               ? nullptr
               : m_parts.document.appliedPreferences().presets.preset(m_appliedID);
}

std::vector<LayoutEntry> PresetCommands::arrangedEntries() const
{
    const Preset* preset = appliedPreset();
    return preset ? PresetRules::entries(*preset, m_parts.document.draft().entries) : m_parts.document.draft().entries;
}

void PresetCommands::applyPreset(std::optional<QUuid> id)
{
    // Both checks apply to a real id. None passes them, so a preset can be taken off even where
    // applying one is refused.
    if (const auto reason = presetsUnavailableReason(); id && reason)
        return m_parts.document.setErrorMessage(reason);
    if (id && !isStored(id))
        return;

    // Has to come before anything is remembered, because presetToRemember asks the activation's
    // stack whether a trigger applied the current preset.
    m_activation.relinquish();
    // With the same id, setAppliedPreset would return at once and save nothing, so the flag is set
    // by hand below. The layout does not change, so there is nothing to rearrange.
    if (id != m_appliedID)
        return setAppliedPreset(id, false);

    // What a trigger applied may just have become the user's own choice.
    m_isUnsaved = true;
    rememberAppliedPreset();
}

void PresetCommands::scheduleTriggerPresets()
{
    later([this] { reconcileTriggerPresets(); });
}

void PresetCommands::reconcileTriggerPresets()
{
    // The activation is left as it is here. InterfacePreview::resume schedules another run when
    // the preview ends.
    if (m_parts.document.isPreview())
        return;
    if (!isLive())
        return m_activation.reset();

    auto firing = m_parts.triggers.firingPresets();
    // A trigger can still name a deleted preset. Such triggers are dropped first, so that they
    // cannot win over one whose preset exists.
    std::erase_if(firing, [this](const PresetActivation::Firing& each) { return !isStored(each.preset); });
    if (const auto change = m_activation.reconcile(firing, m_appliedID))
        setAppliedPreset(isStored(change->preset) ? change->preset : std::nullopt, true);
}

// Compares the preferences before a commit with those now applied and takes the first case that
// fits: live mode left, live mode entered, applied preset deleted, applied preset edited.
void PresetCommands::presetPreferencesChanged(const AppPreferences& previous)
{
    const bool wasLive = previous.layoutMode == LayoutMode::live;
    if (wasLive && !isLive()) {
        m_activation.reset();
        // The id is cleared at once, but remembering edits the preferences and so waits until the
        // current commit is over.
        if (assignAppliedPreset(std::nullopt))
            later([this] { rememberAppliedPreset(); });
    } else if (!wasLive && isLive()) {
        scheduleTriggerPresets();
    } else if (m_appliedID && !isStored(m_appliedID)) {
        // By then a trigger that changed in the same commit may have applied another.
        later([this] {
            if (!isStored(m_appliedID))
                setAppliedPreset(std::nullopt, true);
        });
    } else if (const Preset* preset = appliedPreset()) {
        const Preset* before = previous.presets.preset(preset->id);
        // Rearranges if the applied preset itself differs or was not stored before. Edits to other
        // presets change nothing in the menu bar.
        if (!before || *before != *preset)
            rearrangeForPreset(false);
    }
}

void PresetCommands::setAppliedPreset(std::optional<QUuid> id, bool automatic)
{
    if (!assignAppliedPreset(id))
        return;
    rememberAppliedPreset();
    rearrangeForPreset(automatic);
}

bool PresetCommands::assignAppliedPreset(std::optional<QUuid> id)
{
    // The exchange stores the new id and yields the old one, so equality means that nothing
    // changed and nobody needs to be told.
    if (std::exchange(m_appliedID, id) == id)
        return false;
    m_isUnsaved = true;
    m_hooks.announceChange();
    return true;
}

void PresetCommands::rearrangeForPreset(bool automatic)
{
    if (m_parts.document.isPreview())
        return;
    // The handle keeps the latest immediate rearrangement. An automatic change empties it and
    // leaves the timing to the arrangement's scheduler.
    m_rearrangement = automatic ? TaskHandle() : m_tasks.start(rearrangeAtOnce());
    if (automatic)
        m_parts.arrangement.scheduleAutomaticArrange(true);
}

Task<> PresetCommands::rearrangeAtOnce()
{
    ThisTask::throwIfCancelled();
    if (m_parts.layout.busy())
        co_await m_parts.layout.cancelAndWait();
    // Checked again because the wait above can suspend the task. One that was cancelled meanwhile
    // must not arrange for an outdated choice.
    ThisTask::throwIfCancelled();

    const SectionBinding binding = m_parts.bindings.sectionBinding();
    // Without assignments there is nothing to arrange. A binding error does not end the task here,
    // even if the assignments are empty.
    if (!binding.error && binding.assignments.isEmpty())
        co_return;
    // If arranging is not admitted right now, the request goes to the automatic scheduler instead
    // of being lost.
    if (m_parts.admission.arrangementUnavailableReason())
        m_parts.arrangement.scheduleAutomaticArrange(true);
    else
        m_parts.arrangement.arrangeMenuBar(false);
}

// Suppose A is applied and a trigger then puts B on top of the stack. While B is applied, before()
// is remembered and not B. Once the applied id differs from the top of the stack, the applied id
// itself is remembered.
std::optional<QUuid> PresetCommands::presetToRemember() const
{
    const auto& stack = m_activation.stack();
    return !stack.empty() && stack.back().preset == m_appliedID ? m_activation.before() : m_appliedID;
}

void PresetCommands::rememberAppliedPreset()
{
    if (!m_isUnsaved || m_parts.document.isPreview())
        return;
    const PresetPreferences& stored = m_parts.document.appliedPreferences().presets;
    const auto remembered = presetToRemember();
    const auto remember = [&](AppPreferences& preferences) { preferences.presets.lastApplied = remembered; };
    // The flag is cleared if nothing has to be stored or if the edit succeeds. A failed edit
    // leaves it set, so the next call tries again.
    if (!stored.applyOnLaunch || stored.lastApplied == remembered || m_parts.document.editPreferences(remember))
        m_isUnsaved = false;
}

void PresetCommands::setApplyPresetOnLaunch(bool isOn)
{
    if (m_parts.document.editingBlocked())
        return m_parts.document.setErrorMessage(L10n::translate(u"请等待当前菜单栏操作结束后再修改预设设置。"_s));
    m_parts.document.editPreferences([&](AppPreferences& preferences) {
        preferences.presets.applyOnLaunch = isOn;
        // Switching on stores the current choice right away, since rememberAppliedPreset skips
        // storing while the setting is off.
        preferences.presets.lastApplied = isOn ? presetToRemember() : std::nullopt;
    });
}

/// For a step that may commit, and so must not run inside the commit that caused it.
void PresetCommands::later(std::function<void()> step)
{
    m_tasks.start([step = std::move(step)]() -> Task<> { co_return step(); });
}

} // namespace Pellmora
