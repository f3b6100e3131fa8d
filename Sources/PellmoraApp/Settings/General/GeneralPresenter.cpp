/*
 * Describes the General page and passes its commands on to the login item and the admission. Its
 * four sections are presenters of their own, built once in the constructor and handed to the view
 * under `sections` in each description. Texts chosen by the helpers are source texts, which
 * `describe()` translates. The layout mode shown is the one in force, not the one being edited.
 */
#include <PellmoraApp/Settings/General/GeneralPresenter.h>

#include <PellmoraApp/Configuration/AdvancedSwitches.h>
#include <PellmoraApp/Hub/Admission.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Layout/LayoutEditing.h>
#include <PellmoraApp/Settings/General/BarSettingsPresenter.h>
#include <PellmoraApp/Settings/General/MenuBarIconSettingsPresenter.h>
#include <PellmoraApp/Settings/General/RevealSettingsPresenter.h>
#include <PellmoraApp/Settings/General/SpacingAndScreenPresenter.h>
#include <PellmoraApp/Shell/LaunchAtLogin.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Literals.h>

namespace Pellmora {

namespace {

// Returns a source text; the caller translates it.
QString loginItemDetail(LoginItemStatus status)
{
    switch (status) {
    case LoginItemStatus::enabled: return u"登录后自动启动这一份 Pellmora。"_s;
    case LoginItemStatus::requiresApproval: return u"已加入登录项，但还需要在“系统设置 › 通用 › 登录项”中允许。"_s;
    case LoginItemStatus::disabled: return u"关闭时需要自己打开 Pellmora；隐藏的项目在它运行前不会被收起。"_s;
    }
    // Reaching this is undefined behaviour, so a new status needs a case above.
    std::unreachable();
}

} // namespace

// `addSection()` makes each section a child of this presenter, so `m_sections` holds plain
// pointers that stay valid as long as the page.
GeneralPresenter::GeneralPresenter(AppDocument& document, Parts parts)
    : PagePresenter(document)
    , m_parts(parts)
    , m_sections{{"reveal", addSection<RevealSettingsPresenter>(document, parts.reveal)},
                 {"bar", addSection<BarSettingsPresenter>(document, parts.screens.screens, parts.statusActions)},
                 {"icon", addSection<MenuBarIconSettingsPresenter>(document, parts.customIcon)},
                 {"screens", addSection<SpacingAndScreenPresenter>(document, parts.screens)}}
{
}

ViewRecord GeneralPresenter::describe() const
{
    // Read once, so that the switch, the approval flag and the detail agree. `requiresApproval`
    // counts as on: it makes both `launchesAtLogin` and `loginNeedsApproval` true.
    const LoginItemStatus login = m_parts.launchAtLogin.loginItemStatus();
    const std::optional<QString> indexingNote = m_parts.advanced.indexingNote();
    return {
        {"sections", m_sections},
        {"launchesAtLogin", login != LoginItemStatus::disabled},
        {"loginNeedsApproval", login == LoginItemStatus::requiresApproval},
        {"loginDetail", L10n::translate(loginItemDetail(login))},
        {"loginBlockedReason", textIf(document().isPreview(), u"界面预览不更改系统登录项。"_s)},
        {"indexingNote",
         indexingNote ? L10n::format(u"%@ 可在“高级”页打开“启用项目索引”。"_s, *indexingNote) : QString()},
        {"paused", m_parts.admission.paused()},
        {"statusLine", L10n::translate(statusLine())},
        {"configurationSummary", m_parts.editor.configurationSummary()},
    };
}

QString GeneralPresenter::statusLine() const
{
    // A pause outranks the layout mode, so a paused app says so even in live mode.
    if (m_parts.admission.paused())
        return u"已暂停"_s;
    // Uses the applied preferences rather than `preferences()`, which in the preview can differ
    // from those in force.
    return document().appliedPreferences().layoutMode == LayoutMode::live ? u"菜单栏变化后自动整理"_s
                                                                          : u"等待手动整理"_s;
}

void GeneralPresenter::refreshLoginItem()
{
    m_parts.launchAtLogin.refreshLoginItemStatusInBackground();
}

void GeneralPresenter::setLaunchAtLogin(bool on)
{
    m_parts.launchAtLogin.setLaunchAtLogin(on);
}

void GeneralPresenter::openLoginItems()
{
    m_parts.launchAtLogin.openSystemSettings();
}

void GeneralPresenter::togglePause()
{
    // Flips the state held by the admission, as the page keeps no copy that could go stale.
    m_parts.admission.setPaused(!m_parts.admission.paused());
}

} // namespace Pellmora

#include "moc_GeneralPresenter.cpp"
