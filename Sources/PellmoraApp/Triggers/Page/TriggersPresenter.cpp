/*
 * Describes the list of triggers from the stored preferences and the firing state of the model,
 * and turns the page's actions into edits of the document or requests to the editor. Triggers are
 * passed around by id and looked up again at each use. The selection lives only here, as an id,
 * and has to be dropped once its trigger is gone.
 */
#include <PellmoraApp/Triggers/Page/TriggersPresenter.h>

#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Settings/SettingsNavigation.h>
#include <PellmoraApp/Triggers/TriggerList.h>
#include <PellmoraApp/Triggers/TriggerModel.h>
#include <PellmoraApp/Triggers/TriggerNames.h>
#include <PellmoraCore/Localization/L10n.h>

namespace Pellmora {

TriggersPresenter::TriggersPresenter(AppDocument& document, Parts parts)
    : PagePresenter(document)
    , m_navigation(parts.navigation)
    , m_triggers(parts.editor.triggers)
    , m_editor(document, parts.editor)
{
    // The editor sleeps with the page.
    m_editor.setParent(this);
    follow(m_triggers);
    // An edit of the document can remove the selected trigger, so it is answered by a check of the
    // selection.
    follow(document, &TriggersPresenter::dropStaleSelection);
}

ViewRecord TriggersPresenter::describe() const
{
    const TriggerPreferences& stored = preferences().triggers;
    return {
        {u"isEnabled"_s, stored.enabled},
        {u"isIndexing"_s, preferences().advanced.indexing},
        {u"hasSelection"_s, m_selection.has_value()},
        {u"rows"_s, viewRecords(stored.triggers, [this](const Trigger& trigger) { return describeRow(trigger); })},
    };
}

ViewRecord TriggersPresenter::describeRow(const Trigger& trigger) const
{
    return {
        {u"id"_s, trigger.id.toString()},
        {u"name"_s, displayName(trigger)},
        {u"symbol"_s, trigger.symbol},
        {u"defaultSymbol"_s, QString(Trigger::defaultSymbol)},
        {u"isActive"_s, trigger.isActive},
        {u"fired"_s, m_triggers.fired().contains(trigger.id)},
        {u"selected"_s, m_selection == trigger.id},
    };
}

void TriggersPresenter::select(const QString& id)
{
    m_selection = QUuid(id);
    refresh();
}

void TriggersPresenter::setActive(const QString& id, bool isActive)
{
    document().editPreferences([&](AppPreferences& edited) {
        // The lookup runs inside the edit, so the pointer refers to the list being edited. An
        // unknown id changes nothing.
        if (Trigger* trigger = TriggerList::find(edited.triggers.triggers, QUuid(id)))
            trigger->isActive = isActive;
    });
}

void TriggersPresenter::edit(const QString& id)
{
    const Trigger* trigger = TriggerList::find(preferences().triggers.triggers, QUuid(id));
    // An unknown id or a given reason for blocking opens nothing. The editor receives a copy of
    // the trigger, not the pointer.
    if (trigger && blockedReason().isEmpty())
        m_editor.open({.trigger = *trigger});
}

void TriggersPresenter::add()
{
    // The number is the length of the list plus one, so names can repeat: delete the first of four
    // triggers and the next new one is 4 again. Identity rests on the fresh id.
    const QString name = L10n::format(u"触发器 %@"_s, preferences().triggers.triggers.size() + 1);
    m_editor.open({.trigger = {.id = QUuid::createUuid(), .name = name, .isActive = true}, .isNew = true});
}

void TriggersPresenter::deleteSelected()
{
    // The id is copied because the edit can lead to `dropStaleSelection`, which resets
    // `m_selection`.
    if (const std::optional<QUuid> id = m_selection)
        document().editPreferences([&](AppPreferences& edited) { TriggerList::remove(edited.triggers.triggers, *id); });
}

void TriggersPresenter::showAdvancedSettings()
{
    m_navigation.setPage(SettingsPage::advanced);
}

void TriggersPresenter::dropStaleSelection()
{
    if (!m_selection || TriggerList::find(preferences().triggers.triggers, *m_selection))
        return;
    // Reached only when a selected trigger has disappeared, so other edits cause no refresh from
    // here.
    m_selection.reset();
    refresh();
}

} // namespace Pellmora

#include "moc_TriggersPresenter.cpp"
