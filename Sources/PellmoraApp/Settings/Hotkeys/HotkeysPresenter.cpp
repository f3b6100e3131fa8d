/*
 * Lists the shortcut actions with their binding and registration status, and starts, clears or
 * retries shortcuts on request. The table `menuBarActions` drives both the rows and `record()`,
 * and the raw value of an action is the id that the view sends back. Bindings come from the edited
 * preferences, the status from `HotkeyCommands`.
 */
#include <PellmoraApp/Settings/Hotkeys/HotkeysPresenter.h>

#include <PellmoraApp/Hotkeys/HotkeyCommands.h>
#include <PellmoraApp/Hotkeys/Recorder/ShortcutRecording.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraCore/Hotkeys/ShortcutText.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Literals.h>

namespace Pellmora {

namespace {

struct ActionTexts {
    HotkeyAction action;
    QString title;
    QString detail;
};

// The order here is the order of the rows. Titles and details are source texts, translated when a
// row is described.
const ActionTexts menuBarActions[] = {
    {HotkeyAction::toggleHidden, u"展开或收起隐藏项目"_s, u"切换隐藏分区的显示状态。"_s},
    {HotkeyAction::showAll, u"显示全部项目"_s, u"临时显示隐藏与始终隐藏分区中的项目。"_s},
    {HotkeyAction::searchItems, u"搜索菜单栏项目"_s, u"按名称找出项目，回车后移到可见区并点开。"_s},
    {HotkeyAction::toggleBar, u"显示或隐藏 Pellmora 栏"_s, u"在菜单栏下方显示隐藏的项目。"_s},
    {HotkeyAction::toggleDividers, u"显示或隐藏分隔线"_s, u"切换分区边界上的分隔线，与通用页的开关同步。"_s},
    {HotkeyAction::toggleApplicationMenus, u"切换应用菜单"_s, u"占住菜单栏以盖住前方应用的菜单，再按一次交还。"_s},
};

// The row comes last because `describe()` binds the first two arguments and lets `viewRecords()`
// supply each row.
ViewRecord describeRow(const HotkeyBindings& bindings, const HotkeyCommands& hotkeys, const ActionTexts& row)
{
    const QString status = hotkeys.hotkeyStatus(row.action);
    return {
        {"id", rawValue(row.action)},
        {"title", L10n::translate(row.title)},
        {"detail", L10n::format(u"%@\n状态：%@"_s, L10n::translate(row.detail), status)},
        {"shortcut", bindings.contains(row.action) ? displayText(bindings.at(row.action)) : QString()},
    };
}

} // namespace

HotkeysPresenter::HotkeysPresenter(AppDocument& document, HotkeyCommands& hotkeys,
                                   std::unique_ptr<ShortcutRecording> recording)
    : PagePresenter(document)
    , m_hotkeys(hotkeys)
    , m_recording(recording.release())
{
    follow(hotkeys);
    // The constructor released the recording from its `unique_ptr`, so this parent is what deletes
    // it.
    m_recording->setParent(this);
}

ViewRecord HotkeysPresenter::describe() const
{
    return {
        {"error", m_hotkeys.hotkeyError().value_or(QString())},
        {"canRegisterAgain", !document().isPreview()},
        {"cleanupErrors", m_hotkeys.hotkeyCleanupErrors()},
        {"menuBarActions", viewRecords(menuBarActions, std::bind_front(describeRow, std::cref(preferences().hotkeys),
                                                                       std::cref(m_hotkeys)))},
        {"disabledReason", disabledReason()},
        {"recording", QVariant::fromValue(m_recording)},
    };
}

QString HotkeysPresenter::disabledReason() const
{
    // An arrangement in progress is reported before any other reason that blocks editing.
    if (document().editingBlocked())
        return L10n::translate(u"整理进行中，暂停编辑快捷键。可前往“菜单栏布局”取消整理后继续。"_s);
    return document().preferenceEditingBlockedReason().value_or(QString());
}

void HotkeysPresenter::record(const QString& action)
{
    // An id that is not in the table starts no recording. The title is passed on untranslated.
    for (const ActionTexts& row : menuBarActions) {
        if (rawValue(row.action) == action)
            m_recording->begin(row.action, row.title);
    }
}

void HotkeysPresenter::clear(const QString& action)
{
    const std::optional<HotkeyAction> cleared = fromRawValue<HotkeyAction>(action);
    // An empty shortcut stands for removing the binding. An unknown action skips the call and
    // gives no refusal; a refusal goes to the document as its error message.
    if (const auto refusal = cleared ? m_hotkeys.setShortcut(std::nullopt, *cleared) : std::nullopt)
        document().setErrorMessage(refusal);
}

void HotkeysPresenter::registerAgain()
{
    m_hotkeys.start();
}

} // namespace Pellmora

#include "moc_HotkeysPresenter.cpp"
