/*
 * Keeps the configuration and carries each change through to disk. A change lands in the draft,
 * `persist` checks it against what was last saved, and `save` writes it with a higher revision; a
 * refusal or a caught error puts the draft back and leaves a sentence for the user. In the
 * preview, `commit` replaces a separate draft and writes nothing. Observers hear `changed()`, and
 * the cached preference tree is dropped first, so they read fresh values. Loading comes before the
 * parts are built, and persisting needs them, because shortcuts and layout history take part in
 * it.
 */
#include <PellmoraApp/Hub/AppModel.h>

#include <PellmoraApp/Hotkeys/HotkeyCommands.h>
#include <PellmoraApp/Hub/Admission.h>
#include <PellmoraApp/Hub/AppDependencies.h>
#include <PellmoraApp/Hub/PreferenceEffects.h>
#include <PellmoraApp/Hub/Wiring.h>
#include <PellmoraApp/Layout/LayoutEditing.h>
#include <PellmoraApp/Layout/LayoutHistoryModel.h>
#include <PellmoraApp/Preview/PreviewSample.h>
#include <PellmoraCore/Configuration/ConfigurationStore.h>
#include <PellmoraCore/Configuration/PreferenceTree.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Files.h>

namespace Pellmora {
namespace {

ConfigurationStore storeIn(const QString& supportFolder)
{
    return {supportFolder + u"/configuration.json"_s};
}

} // namespace

AppModel::AppModel(const AppDependencies& dependencies)
    : m_dependencies(std::make_unique<AppDependencies>(dependencies))
    , m_previewDraft(PreviewSample::configuration())
{
    // Leftovers go before anything is read. Loading precedes the parts so that their constructors
    // find the configuration in place, and the effects come last because they work on parts that
    // are already connected.
    Files::removeUnfinishedWrites(supportFolder());
    load();
    createParts();
    Wiring::connectParts(*this);
    PreferenceEffects::applyAtConstruction(*this);
}

AppModel::~AppModel()
{
    // Parts that stop their work as they go must not call observers to a half-dismantled model.
    blockSignals(true);
}

Clock& AppModel::clock() const
{
    return m_dependencies->clock;
}

Defaults& AppModel::defaults() const
{
    return m_dependencies->defaults;
}

const DesktopFacilities& AppModel::desktop() const
{
    return m_dependencies->desktop;
}

const MenuBarFacilities& AppModel::menuBar() const
{
    return m_dependencies->menuBar;
}

const QString& AppModel::supportFolder() const
{
    return m_dependencies->supportFolder;
}

bool AppModel::createsBoundariesOnLaunch() const
{
    return m_dependencies->createsBoundariesOnLaunch;
}

template <typename T>
void AppModel::publish(T& field, T value)
{
    // Setting an equal value is silent: clearing a message that is already empty emits nothing.
    if (field == value)
        return;
    field = std::move(value);
    Q_EMIT changed();
}

void AppModel::configurationChanged()
{
    // Must precede the signal, or an observer that asks for a preference in reply would get it
    // from the old tree.
    m_preferenceTree.reset();
    Q_EMIT changed();
}

const Configuration& AppModel::baseline() const
{
    static const Configuration nothingSaved;
    return m_saved ? *m_saved : nothingSaved;
}

bool AppModel::commit(Configuration configuration, const FailureWording& failure)
{
    if (!m_isPreview) {
        setDraft(std::move(configuration));
        return persist(failure);
    }
    m_previewDraft = std::move(configuration);
    // Cleared directly, not through `setMessage`, so that the commit sends one `changed()` and not
    // two.
    m_message.reset();
    configurationChanged();
    return true;
}

void AppModel::setDraft(Configuration configuration)
{
    if (m_draft == configuration)
        return;
    m_draft = std::move(configuration);
    configurationChanged();
}

bool AppModel::persist(const FailureWording& failure)
{
    if (editingBlocked())
        return false;
    setMessage({});
    setErrorMessage({});
    // An unchanged draft counts as success, but writes no file and raises no revision. Old
    // sentences are gone by then.
    if (m_draft == baseline())
        return true;
    if (const auto sentence = refusal())
        return revert(failure ? failure(*sentence) : *sentence);

    // A copy, because `save` replaces the object that `baseline()` refers to.
    const Configuration previous = baseline();
    try {
        // Once the file is written the edit stands, whatever becomes of its shortcuts.
        if (!hotkeys().changeAround(previous.preferences.activeHotkeys(), m_draft.preferences.activeHotkeys(),
                                    [this] { save(); }))
            setErrorMessage(hotkeys().hotkeyError());
    } catch (const Error& error) {
        const QString reason = L10n::error(error);
        return revert(failure ? failure(reason) : L10n::format(u"未能写入配置，已恢复原来的设置：%@"_s, reason));
    }

    // History receives the entries from before the edit, and a change to preferences alone adds
    // nothing to it.
    if (m_saved->entries != previous.entries)
        layoutHistory().record(previous.entries, false);
    PreferenceEffects::apply(*this, previous.preferences);
    Q_EMIT preferencesApplied(previous.preferences);
    return true;
}

std::optional<QString> AppModel::refusal() const
{
    // Stops an edit from overwriting a file that could not be read.
    if (m_loadError)
        return m_loadError;
    // Only the step from some way to none is refused. If the applied preferences already had none,
    // the edit passes.
    if (appliedPreferences().leavesWayToReveal() && !m_draft.preferences.leavesWayToReveal())
        return L10n::translate(
            u"Pellmora 图标已隐藏，至少要留一种唤出方式或能显示隐藏项目的快捷键，否则隐藏的项目无法再显示。"_s);
    return std::nullopt;
}

void AppModel::save()
{
    // Adding 1 to the largest revision would wrap to 0. Below that the number goes up by one, say
    // from 7 to 8.
    if (baseline().revision == std::numeric_limits<quint64>::max())
        throw ConfigurationError(ConfigurationError::Kind::revisionMustIncrease);

    Configuration next = m_draft;
    next.revision = baseline().revision + 1;
    // A throw here leaves `m_saved` and `m_draft` as they were, since both are assigned
    // afterwards.
    storeIn(supportFolder()).save(next, m_saved);
    m_saved = next;
    m_draft = std::move(next);
    configurationChanged();
}

bool AppModel::revert(const QString& sentence)
{
    setDraft(baseline());
    Q_EMIT draftDiscarded();
    setErrorMessage(sentence);
    return false;
}

bool AppModel::load()
{
    try {
        Files::createFolders(supportFolder());
        m_saved = storeIn(supportFolder()).load();
        m_draft = baseline();
        m_loadError.reset();
    } catch (const Error& error) {
        // The last good configuration stays in memory when reading fails; only the error is new.
        m_loadError = L10n::format(u"配置未能读取，原文件已保留：%@"_s, L10n::error(error));
    }
    configurationChanged();
    return !m_loadError;
}

void AppModel::reloadConfiguration()
{
    if (editingBlocked())
        return;

    const AppPreferences previous = appliedPreferences();
    setMessage({});
    const bool wasRead = load();
    // On success this also clears an older error, as `m_loadError` is then empty. An error found
    // further down therefore came from a later step.
    setErrorMessage(m_loadError);
    if (!wasRead)
        return;

    Q_EMIT draftDiscarded();
    hotkeys().refresh();
    PreferenceEffects::apply(*this, previous);
    Q_EMIT preferencesApplied(previous);
    // The selected entry may be missing from the file just read.
    if (!m_isPreview && !editor().selectedEntry())
        editor().setSelectedID({});
    if (!m_errorMessage)
        setMessage(L10n::translate(u"已重新读取本地配置。"_s));
}

bool AppModel::editPreferences(const std::function<void(AppPreferences&)>& edit)
{
    if (editingBlocked())
        return false;
    // The edit works on a copy, so one that throws changes nothing.
    Configuration edited = configuration();
    edit(edited.preferences);
    return commit(std::move(edited));
}

QVariant AppModel::preference(QStringView path) const
{
    // Built at the first question and kept until `configurationChanged`.
    if (!m_preferenceTree)
        m_preferenceTree = std::make_unique<PreferenceTree>(configuration().preferences);
    return m_preferenceTree->value(path);
}

bool AppModel::setPreference(QStringView path, const QVariant& value)
{
    try {
        return editPreferences(
            [&](AppPreferences& preferences) { preferences = PreferenceTree::with(preferences, path, value); });
    } catch (const Error& error) {
        setErrorMessage(L10n::error(error));
        return false;
    }
}

bool AppModel::editingBlocked() const
{
    return admission().operationRunning() || (m_isPreview && m_scenario == PreviewScenario::working);
}

std::optional<QString> AppModel::preferenceEditingBlockedReason() const
{
    if (editingBlocked())
        return L10n::translate(u"操作进行中，暂时锁定编辑。"_s);
    // A load error does not lock the preview, whose edits never reach the file.
    if (m_loadError && !m_isPreview)
        return L10n::translate(u"本地配置需要检查，处理好之前不能修改设置。"_s);
    return std::nullopt;
}

void AppModel::setMessage(std::optional<QString> sentence)
{
    publish(m_message, std::move(sentence));
}

void AppModel::setErrorMessage(std::optional<QString> sentence)
{
    publish(m_errorMessage, std::move(sentence));
}

void AppModel::refuse(const QString& sentence)
{
    setErrorMessage(sentence);
    Q_EMIT openRefused(sentence);
}

void AppModel::setScenario(PreviewScenario scenario)
{
    publish(m_scenario, scenario);
}

void AppModel::assignPreview(bool isPreview)
{
    // `configuration()` now answers from the other draft, so the cached tree has to go even though
    // neither draft changed.
    if (std::exchange(m_isPreview, isPreview) != isPreview)
        configurationChanged();
}

} // namespace Pellmora

#include "moc_AppModel.cpp"
