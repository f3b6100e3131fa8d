/*
 * Builds the menu from the current state and carries out what is chosen in it. fill takes one
 * status summary, empties the menu and adds the entries from top to bottom; they all pass through
 * addTo, which ties title, key and command together. Commands run from the event queue after the
 * menu has closed. Key presses, in the menu or its preset submenu, are matched by hand against the
 * shortcuts of the entries. Global shortcuts that are registered decide which hints appear and
 * which menu keys are given up.
 */
#include <PellmoraApp/StatusItem/StatusItemMenu.h>

#include <PellmoraApp/Arrangement/Arrangement.h>
#include <PellmoraApp/Hub/Admission.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Layout/LayoutModel.h>
#include <PellmoraApp/Movement/MovementModel.h>
#include <PellmoraApp/Presets/PresetCommands.h>
#include <PellmoraApp/Presets/PresetLibrary.h>
#include <PellmoraApp/Preview/InterfacePreview.h>
#include <PellmoraApp/Reveal/RevealModel.h>
#include <PellmoraApp/Sections/SectionCommands.h>
#include <PellmoraApp/Sections/SectionModel.h>
#include <PellmoraApp/Settings/SettingsNavigation.h>
#include <PellmoraApp/StatusItem/StatusItemActions.h>
#include <PellmoraCore/Hotkeys/ShortcutText.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraDesktop/MenuBar/View/MenuStyle.h>
#include <PellmoraPlatform/Hotkeys/GlobalHotkeyService.h>
#include <PellmoraPlatform/StatusItems/StatusItemGlyph.h>

#include <QKeyEvent>

namespace Pellmora {
namespace {

constexpr quint16 keyCodeA = 0;
constexpr quint16 keyCodeS = 1;
// Indexed by the digit itself, so digit 0 has code 29 and digit 1 has code 18. The size also
// limits how many entries can have a digit key.
constexpr std::array<quint16, 10> digitKeyCodes{29, 18, 19, 20, 21, 23, 22, 26, 28, 25};

QIcon menuIcon(const QString& symbol)
{
    QIcon icon = StatusItemGlyph::menuBarSymbol(symbol).icon;
    // As a mask, the symbol takes its colour from the menu instead of its own pixels. A null icon
    // is handed back as it is.
    if (!icon.isNull())
        icon.setIsMask(true);
    return icon;
}

/// A title may name another program, and to a menu an ampersand marks a mnemonic and a tab begins the key.
QString literal(QString title)
{
    return title.replace(u'&', u"&&"_s).replace(u'\t', u' ');
}

QString statusSymbol(StatusIconState state)
{
    switch (state) {
    case StatusIconState::normal: return u"checkmark.circle"_s;
    case StatusIconState::paused: return u"pause.circle"_s;
    case StatusIconState::attention: return u"exclamationmark.triangle"_s;
    }
    // A new state needs its own case above, since reaching this point is undefined behaviour.
    std::unreachable();
}

} // namespace

// The parts and the shell are held by reference, so they must outlive the menu.
StatusItemMenu::StatusItemMenu(Parts parts, const ShellCommands& shell, Hook<void()> toggleSection)
    : m_parts(parts)
    , m_shell(shell)
    , m_toggleSection(std::move(toggleSection))
{
    m_presets.installEventFilter(this);
}

void StatusItemMenu::fill(const std::optional<QString>& note)
{
    // Read once, so that the arrange entry, the status line and the pause entry agree with each
    // other.
    const StatusSummary summary = StatusSummary::of(m_parts.summarySources());
    // Deletes the actions this menu owns. The submenu's own action belongs to m_presets and
    // survives, so addPresetEntries can add it again.
    clear();
    addWindowEntries();
    addSeparator();
    addSearchEntry();
    addArrangeEntry(summary.busy);
    addSeparator();
    addSectionEntries();
    addPresetEntries();
    addSeparator();
    addAppearanceEntry();
    addSeparator();
    addStatusLine(summary, note);
    addPauseEntry(summary.paused);
    addSeparator();
    add({.title = L10n::translate(u"退出 Pellmora"_s), .key = Qt::CTRL | Qt::Key_Q}, m_shell.quit);
}

void StatusItemMenu::showSettings(SettingsPage page) const
{
    // The page is set first, so that it is already chosen when the shell is asked for the window.
    m_parts.navigation.setPage(page);
    m_shell.showSettings();
}

void StatusItemMenu::keyPressEvent(QKeyEvent* event)
{
    // Keys that match no enabled entry, such as the arrows, keep their usual meaning in a menu.
    if (!triggerEntryFor(*event))
        QMenu::keyPressEvent(event);
}

/// An open submenu has the keyboard.
bool StatusItemMenu::eventFilter(QObject*, QEvent* event)
{
    // Returning true swallows the key before the submenu sees it. The type is tested first because
    // the cast is valid for key events alone.
    return event->type() == QEvent::KeyPress && triggerEntryFor(*static_cast<QKeyEvent*>(event));
}

/// Qt looks for shortcuts only in the menus of a window's menu bar.
bool StatusItemMenu::triggerEntryFor(const QKeyEvent& event)
{
    const QKeySequence pressed(event.keyCombination());
    // The search is recursive and so includes the preset entries, whose actions are children of
    // the submenu.
    const QList<QAction*> entries = findChildren<QAction*>();
    const auto entry = std::ranges::find(entries, pressed, &QAction::shortcut);
    // Entries without a key have an empty sequence, and an empty press would match the first of
    // them. A disabled entry does not take the key, which then goes on to QMenu.
    if (pressed.isEmpty() || entry == entries.end() || !(*entry)->isEnabled())
        return false;
    hide();
    (*entry)->trigger();
    return true;
}

// The menu, not the action, is the receiver of the queued call, so a call already posted still
// arrives if refilling has deleted the action. Since it runs later, `perform` must capture by
// value whatever lives only while the menu is being filled.
QAction* StatusItemMenu::addTo(QMenu& menu, const Entry& entry, std::function<void()> perform)
{
    QAction* action = menu.addAction(menuIcon(entry.symbol), literal(entry.title));
    action->setShortcut(entry.key);
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setEnabled(entry.enabled);
    // Queued, so that the menu has closed: a command may move items, or have the menu filled and opened again.
    connect(action, &QAction::triggered, this, std::move(perform), Qt::QueuedConnection);
    return action;
}

void StatusItemMenu::addWindowEntries()
{
    add({L10n::translate(u"打开设置…"_s), u"gearshape"_s, Qt::CTRL | Qt::Key_Comma}, m_shell.showSettings);
    // canCheck is asked during filling, so the entry stays as it is while the menu is open.
    if (const auto& updates = m_shell.updates) {
        add({.title = L10n::translate(u"检查更新…"_s),
             .symbol = u"arrow.down.circle"_s,
             .enabled = updates->canCheck()},
            updates->check);
    }
    add({L10n::translate(u"发送反馈…"_s), u"bubble.left"_s}, m_shell.showFeedback);
}

void StatusItemMenu::addSearchEntry()
{
    add({.title = L10n::translate(u"搜索菜单栏项目…"_s) + hotkeyHint(HotkeyAction::searchItems),
         .symbol = u"magnifyingglass"_s,
         .key = menuKey(Qt::Key_S, keyCodeS),
         .enabled = !m_parts.document.isPreview()},
        [this] { m_parts.actions.toggleSearch(); });
}

void StatusItemMenu::addArrangeEntry(bool busy)
{
    // While something runs, cancelling takes the place of arranging, and it is enabled whatever
    // admission says about arranging.
    if (busy)
        return add({L10n::translate(u"取消整理"_s), u"xmark.circle"_s}, [this] { cancelOperations(); });

    // The reason is optional: having none is what enables the entry.
    add({.title = L10n::translate(u"整理菜单栏"_s),
         .symbol = u"arrow.up.arrow.down"_s,
         .enabled = !m_parts.admission.arrangementUnavailableReason()},
        [this] { m_parts.arrangement.arrangeMenuBar(false); });
}

void StatusItemMenu::addSectionEntries()
{
    // Title and symbol tell what a click will do, not how things stand: with the items shown, the
    // entry offers to hide them.
    const bool shown = hiddenItemsAreShown();
    add({.title =
             L10n::translate(shown ? u"收起隐藏项目"_s : u"显示隐藏项目"_s) + hotkeyHint(HotkeyAction::toggleHidden),
         .symbol = shown ? u"eye.slash"_s : u"eye"_s,
         .enabled = !m_parts.document.isPreview() && !m_parts.sections.busy() && !m_parts.layout.busy()
                    && !m_parts.admission.actualPaused()},
        m_toggleSection);
    add({.title = L10n::translate(u"显示全部"_s) + hotkeyHint(HotkeyAction::showAll),
         .symbol = u"eye.circle"_s,
         .enabled = !m_parts.document.isPreview()},
        [this] { showAllSections(); });
}

void StatusItemMenu::addPresetEntries()
{
    // Emptied even when no submenu follows. Old preset actions would otherwise remain children of
    // this menu, and triggerEntryFor would still answer their keys.
    m_presets.clear();
    const auto menu = m_parts.presetLibrary.presetMenu();
    if (!menu)
        return;
    m_presets.setTitle(L10n::translate(u"预设"_s));
    m_presets.setIcon(menuIcon(Preset::defaultSymbol));
    addSeparator();
    addMenu(&m_presets);

    // Digit 0 is kept for removing the applied preset, and the presets count from 1. The ninth
    // gets digit 9; the tenth asks for 10, which is past the table, and has no key.
    const auto digitKey = [this](std::size_t digit) {
        return digit < digitKeyCodes.size() ? menuKey(Qt::Key(Qt::Key_0 + digit), digitKeyCodes[digit])
                                            : QKeySequence();
    };
    // An empty id applies no preset, which is how the first entry removes the current one.
    const auto applying = [this](std::optional<QUuid> id) { return [this, id] { m_parts.presets.applyPreset(id); }; };
    if (menu->applied) {
        addTo(m_presets, {L10n::translate(u"移除应用的预设"_s), u"arrow.uturn.backward"_s, digitKey(0)}, applying({}));
        m_presets.addSeparator();
    }
    for (std::size_t number = 1; const Preset& preset : menu->presets) {
        const Entry entry{PresetLibrary::presetName(preset), PresetLibrary::presetSymbol(preset), digitKey(number++)};
        QAction* action = addTo(m_presets, entry, applying(preset.id));
        // Qt shows a check on checkable actions alone, so setting it on each entry marks just the
        // applied preset. With none applied, the comparison is false throughout.
        action->setCheckable(preset.id == menu->applied);
        action->setChecked(true);
    }
}

void StatusItemMenu::addAppearanceEntry()
{
    add({L10n::translate(u"更改菜单栏外观…"_s), u"paintpalette"_s, menuKey(Qt::Key_A, keyCodeA)},
        [this] { showSettings(SettingsPage::appearance); });
}

void StatusItemMenu::addStatusLine(const StatusSummary& summary, const std::optional<QString>& note)
{
    // A note changes text and symbol but not the click: the line is enabled by the summary's
    // action and still performs that one.
    add({.title = note.value_or(summary.line()),
         .symbol = statusSymbol(note ? StatusIconState::attention : summary.iconState()),
         .enabled = summary.action() != StatusSummary::Action::none},
        [this] { statusLineClicked(); });
    // Takes the last action in the menu, so it must directly follow the add above.
    MenuStyle::markAsNotice(*actions().constLast());
}

void StatusItemMenu::addPauseEntry(bool paused)
{
    // The value shown is captured, so a click does what the title said even if the state has
    // changed since.
    add({L10n::translate(paused ? u"恢复运行"_s : u"暂停整理"_s), paused ? u"play.circle"_s : u"pause.circle"_s},
        [this, paused] { m_parts.admission.setActualPaused(!paused); });
}

bool StatusItemMenu::hiddenItemsAreShown() const
{
    StatusItemActions& actions = m_parts.actions;
    // Items can be shown in the menu bar or in the separate bar. The latter counts only while
    // revealing uses it.
    return m_parts.sections.visibility() != SectionVisibility::collapsed
           || (actions.revealUsesBar() && actions.pellmoraBarShown());
}

HotkeyBindings StatusItemMenu::registeredShortcuts() const
{
    HotkeyBindings shortcuts;
    // Shortcuts in another state than Registered are left out: they give no hint and take no key
    // from the menu.
    for (const auto& [action, status] : m_parts.hotkeyService.activeStatuses()) {
        if (const auto* registered = std::get_if<HotkeyState::Registered>(&status))
            shortcuts.emplace(action, registered->shortcut);
    }
    return shortcuts;
}

QString StatusItemMenu::hotkeyHint(HotkeyAction action) const
{
    const HotkeyBindings shortcuts = registeredShortcuts();
    if (m_parts.document.isPreview() || !shortcuts.contains(action))
        return {};
    // Part of the title and not the action's shortcut, so triggerEntryFor does not react to it.
    return u"  "_s + displayText(shortcuts.at(action));
}

QKeySequence StatusItemMenu::menuKey(Qt::Key key, quint16 keyCode) const
{
    // The key code finds the same physical key and the display text the same letter; either is
    // enough. A global Command+S therefore removes the menu's S key, while Command+Shift+S leaves
    // it, because the modifiers must be exactly one of the two.
    const auto takesKey = [&](const HotkeyBindings::value_type& binding) {
        const KeyShortcut& shortcut = binding.second;
        // Our menus spell Command as Ctrl, so either of the two counts.
        return (shortcut.modifiers == ShortcutModifiers::command || shortcut.modifiers == ShortcutModifiers::control)
               && (shortcut.keyCode == keyCode || shortcut.displayKey.toUpper() == QKeySequence(key).toString());
    };
    return std::ranges::any_of(registeredShortcuts(), takesKey) ? QKeySequence() : QKeySequence(Qt::CTRL | key);
}

void StatusItemMenu::cancelOperations()
{
    // All three are told to cancel, without finding out which of them is at work.
    m_parts.layout.cancel();
    m_parts.sections.cancel();
    m_parts.movement.cancel();
}

void StatusItemMenu::showAllSections()
{
    m_parts.reveal.endSession();
    m_parts.sectionCommands.performSection(SectionCommand::showAll);
}

void StatusItemMenu::statusLineClicked()
{
    using enum StatusSummary::Action;
    // Judged afresh, since the state may have moved on while the menu was open. If nothing is left
    // to do, the click has no effect.
    switch (StatusSummary::of(m_parts.summarySources()).action()) {
    case none: return;
    case onboarding: return m_shell.showOnboarding();
    case permissions: return m_shell.showPermissions();
    case layoutPage: return showSettings(SettingsPage::layout);
    case retryInputRelease: m_parts.preview.setPreview(false); return m_parts.layout.retryInputRelease();
    }
}

} // namespace Pellmora
