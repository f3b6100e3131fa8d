/*
 * Edits one trigger at a time in m_draft, a copy that reaches the preferences only through save().
 * The condition presenters are made once and hold a reference to that draft, so opening another
 * trigger replaces its contents, not the object. The draft's conditions also tell which cards have
 * begun: a condition goes into the draft before its begin(), and gets its end() before it leaves.
 * save() and deleteTrigger() pass their result to finish(), which closes the editor or shows the
 * failure.
 */
#include <PellmoraApp/Triggers/Editor/TriggerEditorPresenter.h>

#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraApp/Settings/EditorFailure.h>
#include <PellmoraApp/Triggers/Conditions/AppConditionPresenter.h>
#include <PellmoraApp/Triggers/Conditions/BatteryConditionPresenter.h>
#include <PellmoraApp/Triggers/Conditions/LocationConditionPresenter.h>
#include <PellmoraApp/Triggers/Conditions/ScriptConditionPresenter.h>
#include <PellmoraApp/Triggers/Conditions/TimeConditionPresenter.h>
#include <PellmoraApp/Triggers/Conditions/WiFiConditionPresenter.h>
#include <PellmoraApp/Triggers/Editor/TriggerActions.h>
#include <PellmoraApp/Triggers/TriggerList.h>
#include <PellmoraApp/Triggers/TriggerNames.h>
#include <PellmoraCore/Localization/L10n.h>

namespace Pellmora {

namespace {

std::unique_ptr<ConditionPresenter> makePresenter(TriggerCondition::Kind kind, AppDocument& document,
                                                  const ConditionPresenter::Parts& parts, Trigger& draft)
{
    using enum TriggerCondition::Kind;
    switch (kind) {
    case app: return std::make_unique<AppConditionPresenter>(document, parts, draft);
    case battery: return std::make_unique<BatteryConditionPresenter>(document, parts, draft);
    case location: return std::make_unique<LocationConditionPresenter>(document, parts, draft);
    case time: return std::make_unique<TimeConditionPresenter>(document, parts, draft);
    case script: return std::make_unique<ScriptConditionPresenter>(document, parts, draft);
    case wifi: return std::make_unique<WiFiConditionPresenter>(document, parts, draft);
    // Has nothing to set on its card, so the base class is enough.
    case focus: return std::make_unique<ConditionPresenter>(document, parts, draft);
    }
    // A new kind needs its own case above, since reaching this line is undefined behaviour.
    std::unreachable();
}

} // namespace

TriggerEditorPresenter::TriggerEditorPresenter(AppDocument& document, Parts parts)
    : PagePresenter(document)
    , m_actions{.presetLibrary = parts.presetLibrary,
                .presets = parts.presets,
                .mirror = parts.mirror,
                .discovery = parts.discovery,
                .bindings = parts.bindings,
                .menuBarImages = parts.menuBarImages}
    , m_itemPicker(document, {.discovery = parts.discovery,
                              .menuBarImages = parts.menuBarImages,
                              .mirror = parts.mirror,
                              .bindings = parts.bindings,
                              .installed = parts.installed})
{
    // The items that a trigger shows, as the menu bar has them.
    follow(parts.discovery, parts.menuBarImages);
    const ConditionPresenter::Parts cards{.triggers = parts.triggers,
                                          .installed = parts.installed,
                                          .applications = parts.applications,
                                          .launcher = parts.launcher};
    // The cards and the picker sleep with the editor.
    m_itemPicker.setParent(this);
    // Made for every kind in advance, whether or not a draft has it, so the lookups with at() find
    // their presenter.
    for (const Kind kind : allCases<Kind>()) {
        m_conditions[kind] = makePresenter(kind, document, cards, m_draft);
        // The map still owns the presenter. As a member it is destroyed before the QObject base
        // would delete its children, and a child that is deleted leaves its parent's list.
        m_conditions[kind]->setParent(this);
    }
    // The picker hands back the complete choice, which replaces the draft's items rather than
    // adding to them.
    connect(&m_itemPicker, &TriggerItemPickerPresenter::done, this, [this](const std::vector<KeyedItem>& items) {
        m_draft.items = items;
        refresh();
    });
}

TriggerEditorPresenter::~TriggerEditorPresenter()
{
    // Called in the body, while the draft and the presenters still exist. Without it, an editor
    // destroyed while open would leave the sensor locating for the location card.
    endConditions();
}

ViewRecord TriggerEditorPresenter::describe() const
{
    const auto describeCondition = [this](const TriggerCondition& condition) { return describeCard(condition.kind()); };
    return {
        {u"isOpen"_s, m_isOpen},
        {u"isNew"_s, m_isNew},
        // A field that the user has emptied shows the default name as its placeholder, so that they can type on.
        {u"name"_s, m_draft.name.isEmpty() && !m_isNameEdited ? defaultName(m_draft) : m_draft.name},
        {u"defaultName"_s, defaultName(m_draft)},
        {u"symbol"_s, m_draft.symbol},
        {u"defaultSymbol"_s, QString(Trigger::defaultSymbol)},
        {u"preset"_s, TriggerActions::describePreset(m_actions, m_draft)},
        {u"items"_s, TriggerActions::describeItems(m_actions, m_draft)},
        {u"cards"_s, viewRecords(m_draft.conditions.value(), describeCondition)},
        {u"missingKinds"_s, describeMissingKinds()},
        {u"failure"_s, m_failure},
    };
}

ViewRecord TriggerEditorPresenter::describeCard(Kind kind) const
{
    // The card carries its presenter as an object, so the view reads the condition's own fields
    // from there and not from this record.
    return {
        {u"id"_s, rawValue(kind)},
        {u"title"_s, cardTitle(kind)},
        {u"condition"_s, QVariant::fromValue<QObject*>(m_conditions.at(kind).get())},
    };
}

QVariantList TriggerEditorPresenter::describeMissingKinds() const
{
    QVariantList entries;
    // A kind that the draft already has is left out, so it is not offered a second time.
    for (const Kind kind : TriggerCondition::addableKinds) {
        if (!m_draft.condition(kind))
            entries.append(ViewRecord{{u"value"_s, rawValue(kind)}, {u"title"_s, title(kind)}});
    }
    return entries;
}

void TriggerEditorPresenter::open(TriggerEditorRequest request)
{
    // Has to come before the draft is replaced, because the old draft's conditions tell which
    // cards to end.
    endConditions();
    m_draft = std::move(request.trigger);
    m_isOpen = true;
    m_isNew = request.isNew;
    // Until setName() is called, an empty name is shown as the default name.
    m_isNameEdited = false;
    m_failure.clear();
    // After the draft is filled, because a card's begin() may read its condition from it, as the
    // location card does for its region.
    for (const TriggerCondition& condition : m_draft.conditions.value())
        m_conditions.at(condition.kind())->begin();
    refresh();
}

void TriggerEditorPresenter::close()
{
    m_itemPicker.close();
    // Before the draft is emptied below, or the cards to end could no longer be found.
    endConditions();
    m_isOpen = false;
    m_draft = {};
    refresh();
}

void TriggerEditorPresenter::endConditions()
{
    // Goes by the draft and not by the presenters, so a kind that the draft lacks gets no end().
    for (const TriggerCondition& condition : m_draft.conditions.value())
        m_conditions.at(condition.kind())->end();
}

void TriggerEditorPresenter::save()
{
    // The edit is applied to the preferences passed in, and whether it succeeded decides in
    // finish() if the editor closes.
    finish(document().editPreferences(
        [this](AppPreferences& edited) { TriggerList::store(edited.triggers.triggers, draftToSave()); }));
}

Trigger TriggerEditorPresenter::draftToSave() const
{
    // A built-in trigger whose title was typed again keeps following the interface language.
    const Trigger* stored = TriggerList::find(preferences().triggers.triggers, m_draft.id);
    // A copy, so that a save that fails leaves the name in the editor as it was typed.
    Trigger trigger = m_draft;
    // All of these have to hold. If the stored trigger has a name of its own, or there is no
    // stored one, the title is saved as text.
    if (trigger.builtIn && trigger.name == defaultName(trigger) && stored && stored->name.isEmpty())
        trigger.name.clear();
    return trigger;
}

void TriggerEditorPresenter::deleteTrigger()
{
    // Goes by the identifier alone, so unsaved changes in the draft make no difference.
    finish(document().editPreferences(
        [this](AppPreferences& edited) { TriggerList::remove(edited.triggers.triggers, m_draft.id); }));
}

void TriggerEditorPresenter::finish(bool succeeded)
{
    // Only success closes. After a failure the draft and its cards stay as they are, so that the
    // user can try again.
    if (succeeded)
        return close();
    m_failure = editorFailure(document());
    refresh();
}

void TriggerEditorPresenter::setName(const QString& name)
{
    m_draft.name = name;
    // Tells a field that was emptied by hand from one never touched: describe() fills in the
    // default name only for the latter.
    m_isNameEdited = true;
    refresh();
}

void TriggerEditorPresenter::setSymbol(const QString& symbol)
{
    m_draft.symbol = symbol;
    refresh();
}

void TriggerEditorPresenter::setPreset(const QString& id)
{
    // The empty identifier comes from the first option of describePreset() and takes the preset
    // away.
    m_draft.presetID = id.isEmpty() ? std::nullopt : std::optional(QUuid(id));
    refresh();
}

void TriggerEditorPresenter::pickItems()
{
    // The draft does not change here, but when the picker reports that it is done.
    m_itemPicker.open(m_draft.items);
}

void TriggerEditorPresenter::addCondition(const QString& rawKind)
{
    const Kind kind = fromRawValue<Kind>(rawKind).value();
    ConditionPresenter& condition = *m_conditions.at(kind);
    // Before begin(), so that the card starts from the initial values of its kind.
    m_draft.set(TriggerCondition::initial(kind));
    condition.begin();
    // Only adding the condition asks for the permission. Opening a trigger that already has one
    // leaves it to the button of the permission note.
    if (kind == Kind::location)
        condition.requestLocationAccess();
    refresh();
}

void TriggerEditorPresenter::removeCondition(const QString& rawKind)
{
    const Kind kind = fromRawValue<Kind>(rawKind).value();
    // While the condition is still in the draft. Once removed, it would be passed over by
    // endConditions(), and what its card had started would go on.
    m_conditions.at(kind)->end();
    m_draft.remove(kind);
    refresh();
}

} // namespace Pellmora

#include "moc_TriggerEditorPresenter.cpp"
