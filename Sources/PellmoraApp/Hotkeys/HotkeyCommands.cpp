/*
 * Connects a global hotkey service to the actions that shortcuts perform. Presses come in through
 * the receiver set in the constructor, pass a check of the started, recording and preview state,
 * and then act at once or wait for a first reading of the menu bar. Registration runs beside this:
 * starting, stopping, refreshing and moving to other bindings copy the service's errors into
 * members and emit `changed`. Recording a shortcut silences delivery until a polling task finds
 * the input idle.
 */
#include <PellmoraApp/Hotkeys/HotkeyCommands.h>

#include <PellmoraApp/Arrangement/Arrangement.h>
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Reveal/MenuCover.h>
#include <PellmoraApp/Reveal/RevealModel.h>
#include <PellmoraApp/Search/MenuBarSearchPanel.h>
#include <PellmoraApp/Sections/SectionCommands.h>
#include <PellmoraApp/Sections/SectionModel.h>
#include <PellmoraApp/StatusItem/StatusItemActions.h>
#include <PellmoraCore/Hotkeys/ShortcutValidation.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraDesktop/Input/InputState.h>
#include <PellmoraFoundation/Clock.h>
#include <PellmoraFoundation/Variant.h>
#include <PellmoraPlatform/Hotkeys/GlobalHotkeyService.h>

namespace Pellmora {
namespace {

constexpr auto idleInputPollInterval = 40ms;

} // namespace

HotkeyCommands::HotkeyCommands(Parts parts)
    : m_parts(parts)
    , m_service(parts.service)
{
    // Both callbacks capture `this`, which ties their life to this object; the destructor takes
    // them back.
    m_service.setReceiver(GlobalHotkeyService::Receiver{
        .pressed =
            [this](HotkeyAction action) {
                if (actsOnShortcuts())
                    pressed(action);
            },
        .keyDown =
            [this](HotkeyAction action) {
                // Written for every action and ahead of the gate, so a value left by an earlier
                // key never survives to the next press. `toggleSearch` consumes it.
                m_searchWasOpen = m_parts.search.isVisible();
                // Taken over while the shortcut is still down, so that the keys typed right after it wait for the
                // panel.
                if (action == HotkeyAction::searchItems && actsOnShortcuts())
                    m_parts.search.holdKeyboard();
            },
    });
}

HotkeyCommands::~HotkeyCommands()
{
    // The service is only referenced and may outlive this object, so it must not keep callbacks
    // that point here.
    m_service.setReceiver(std::nullopt);
}

void HotkeyCommands::start()
{
    // Must come before `refresh`, which activates nothing while the flag is false.
    m_started = true;
    refresh();
}

void HotkeyCommands::stop()
{
    // Lowering the flag also stops an action that is still waiting for a reading, since
    // `performAfterReading` checks it again.
    m_started = false;
    m_service.invalidate();
    refreshStatus();
}

void HotkeyCommands::refresh()
{
    // A failed activation does not reach the caller. It skips the plain refresh and ends as the
    // text in `m_error`.
    try {
        if (m_started)
            m_service.activate(m_parts.document.appliedPreferences().activeHotkeys());
        refreshStatus();
    } catch (const Error& error) {
        refreshStatus(L10n::error(error));
    }
}

bool HotkeyCommands::changeAround(const HotkeyBindings& from, const HotkeyBindings& to,
                                  const std::function<void()>& save)
{
    // Stays empty when the hotkeys are stopped or the bindings are equal. Then only `save` runs
    // and the service is not asked for anything.
    std::optional<GlobalHotkeyTransaction> transaction;
    try {
        if (m_started && from != to)
            transaction = m_service.prepare(to);
        save();
    } catch (const Error&) {
        // Set only if `prepare` succeeded, so this undoes a preparation whose save threw. When
        // `prepare` itself threw, there is nothing to roll back.
        if (transaction)
            m_service.rollback(*transaction);
        refreshStatus();
        // An exception comes only from this first phase. A false return, by contrast, means that
        // the save stands and the commit failed.
        throw;
    }

    try {
        if (transaction)
            m_service.commit(*transaction);
        refreshStatus();
        return true;
    } catch (const Error& error) {
        refreshStatus(L10n::error(error));
        return false;
    }
}

void HotkeyCommands::refreshStatus(std::optional<QString> failure)
{
    const auto translated = [](const QString& text) { return L10n::translate(text); };
    // A failure passed in is translated already and wins over the service's last error, which is a
    // source text. With neither, the old message is cleared.
    m_error = failure ? std::move(failure) : m_service.lastError().transform(translated);
    m_cleanupErrors = m_service.cleanupErrors();
    std::ranges::transform(m_cleanupErrors, m_cleanupErrors.begin(), translated);

    // The status of an action may have changed although no error has.
    Q_EMIT changed();
}

QString HotkeyCommands::hotkeyStatus(HotkeyAction action) const
{
    if (belongsToShelf(action) && !m_parts.document.appliedPreferences().shelf.enabled)
        return L10n::translate(u"刘海栏已停用"_s);
    if (m_parts.document.isPreview())
        return L10n::translate(u"预览不注册系统快捷键"_s);
    // A failure's reason is a source text like the other sentences here, so the whole result of
    // the match is translated.
    return L10n::translate(match(
        m_service.activeStatuses().at(action), [](const HotkeyState::Registered&) { return u"系统已注册"_s; },
        [](const HotkeyState::Failed& failed) { return failed.reason; },
        [this](HotkeyState::NotConfigured) { return m_started ? u"未设置"_s : u"运行时尚未启用"_s; }));
}

std::optional<QString> HotkeyCommands::setShortcut(const std::optional<KeyShortcut>& shortcut, HotkeyAction action)
{
    if (m_parts.document.editingBlocked())
        return L10n::translate(u"请先等待当前操作结束，再修改快捷键。"_s);
    try {
        // Checked against the configuration being edited, which is the copy during the preview,
        // whereas `refresh` registers the applied preferences. Unbinding needs no check.
        if (shortcut)
            ShortcutValidation::validate(*shortcut, action, m_parts.document.configuration().preferences.hotkeys);
    } catch (const ShortcutValidationError& error) {
        return L10n::error(error);
    }

    const bool stands = m_parts.document.editPreferences([&](AppPreferences& preferences) {
        if (shortcut)
            preferences.hotkeys[action] = *shortcut;
        else
            preferences.hotkeys.erase(action);
    });
    return stands ? std::nullopt : m_parts.document.errorMessage();
}

void HotkeyCommands::setShortcutRecording(bool isRecording)
{
    // Raised even when recording ends, because keys of the combination may still be down. Only
    // `resumeWhenInputIsIdle` lowers it, so it has to be set before that task starts. Beginning
    // another recording replaces the handle of an earlier wait.
    m_recording = true;
    m_service.setDeliveryEnabled(false);
    m_resume = isRecording ? TaskHandle() : m_tasks.start(resumeWhenInputIsIdle());
}

Task<> HotkeyCommands::resumeWhenInputIsIdle()
{
    // Looks at once and then every 40 ms: keys let go after 100 ms are noticed at the fourth look,
    // at about 120 ms. With nothing held there is no sleep.
    while (m_parts.input.isAnythingHeld())
        co_await m_parts.clock.sleep(idleInputPollInterval);
    // A cancelled wait must leave here, before it could end the silence of a recording that has
    // begun since.
    ThisTask::throwIfCancelled();
    m_recording = false;
    m_service.setDeliveryEnabled(true);
}

bool HotkeyCommands::actsOnShortcuts() const
{
    return m_started && !m_recording && !m_parts.document.isPreview();
}

/// Each program that finds the bar discards its reading, and a panel that opened now would lack the newcomers.
void HotkeyCommands::pressed(HotkeyAction action)
{
    const DiscoveryModel& discovery = m_parts.discovery;
    // True only until a first reading has completed. Without trust or an available session no
    // reading is awaited, and the action goes ahead at once.
    const bool readIsDue = discovery.trusted() && discovery.sessionAvailable() && !discovery.lastCompletedAt();
    // A later press replaces one that still waits, even if the later one needs no reading itself.
    m_waitingAction = {};
    if (readIsDue && opensPanel(action))
        m_waitingAction = m_tasks.start(performAfterReading(action));
    else
        perform(action);
}

bool HotkeyCommands::opensPanel(HotkeyAction action) const
{
    // `toggleHidden` counts only while revealing goes through the bar; otherwise it works on the
    // sections and need not wait.
    return action == HotkeyAction::searchItems || action == HotkeyAction::toggleBar
           || (action == HotkeyAction::toggleHidden && m_parts.statusActions.revealUsesBar());
}

Task<> HotkeyCommands::performAfterReading(HotkeyAction action)
{
    co_await m_parts.arrangement.readMenuBarOnce();
    // Asked again because the program may have been stopped or put into the preview during the
    // await.
    if (m_started && !m_parts.document.isPreview())
        perform(action);
}

void HotkeyCommands::perform(HotkeyAction action)
{
    switch (action) {
    case HotkeyAction::toggleHidden: return toggleHidden();
    case HotkeyAction::showAll:
        m_parts.reveal.endSession();
        std::ignore = m_parts.sectionCommands.handOverSection(SectionCommand::showAll, std::nullopt);
        return;
    case HotkeyAction::searchItems: return toggleSearch();
    case HotkeyAction::toggleBar:
        if (const auto refusal = m_parts.statusActions.toggleSecondaryBar())
            m_parts.document.refuse(*refusal);
        return;
    case HotkeyAction::toggleDividers: return m_parts.sectionCommands.toggleDividersNow();
    case HotkeyAction::toggleApplicationMenus: return m_parts.menuCover.toggleApplicationMenus();
    case HotkeyAction::toggleShelf:
    case HotkeyAction::showShelfFiles:
    case HotkeyAction::searchShelfClipboard: return;
    }
}

/// A held shortcut takes the keyboard from the panel, which closes it before the release gets here.
void HotkeyCommands::toggleSearch()
{
    // The exchange uses the note up. Panel open at key down: the flag is true, the panel is closed
    // and the flag falls. At the next key down it is written anew.
    if (std::exchange(m_searchWasOpen, false))
        m_parts.statusActions.closeSearchPanel();
    else
        m_parts.statusActions.toggleSearch();
}

void HotkeyCommands::toggleHidden()
{
    if (m_parts.statusActions.revealUsesBar(std::nullopt)) {
        if (const auto refusal = m_parts.statusActions.toggleRevealBar(RevealSource::hotkey))
            m_parts.document.refuse(*refusal);
        return;
    }
    // Read before the command changes it. Collapsed sections are about to be revealed, so the
    // hotkey is passed as the source; in other states no source is given.
    const bool reveals = m_parts.sections.visibility() == SectionVisibility::collapsed;
    std::ignore = m_parts.sectionCommands.performSection(SectionCommand::toggleHidden,
                                                         reveals ? std::optional(RevealSource::hotkey) : std::nullopt);
}

} // namespace Pellmora

#include "moc_HotkeyCommands.cpp"
