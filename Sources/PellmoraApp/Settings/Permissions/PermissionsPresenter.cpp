/*
 * Turns the present state of the permission models into one card for each permission, and carries
 * out the clicks on those cards. A table pairs the fixed texts of a card with a function that
 * reads its state into a Reading, with a status, a footnote and up to two actions. Describing the
 * page reads every entry afresh, and a click reads its entry once more and runs the action found
 * then, so no closure is kept between the two. A recheck first has the models look again and then
 * refreshes the page.
 */
#include <PellmoraApp/Settings/Permissions/PermissionsPresenter.h>

#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraApp/Triggers/TriggerModel.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Literals.h>
#include <PellmoraPlatform/Discovery/PermissionProbe.h>
#include <PellmoraPlatform/Triggers/TriggerSensors.h>

namespace Pellmora {

using L10n::translate;

namespace {

using Parts = PermissionsPresenter::Parts;

/// What a permission's card says at the moment. Its texts are translated; an empty action offers no button.
struct Reading {
    bool isGranted = false;
    QString status;
    QString footnote{};
    std::function<void()> request{};
    std::function<void()> openSettings{};
};

/// One permission: what never changes about its card, and how its state is read. The texts are source texts.
struct Kind {
    QString id;
    QString symbol;
    QString tint;
    QString title;
    QString purpose;
    Reading (*read)(const Parts&);
};

// Three answers are possible: an empty value reads as still to be checked, true as granted and
// false as not granted. A plain bool converts to a filled optional, so callers that pass one never
// get the first answer.
QString verdict(std::optional<bool> isGranted)
{
    return translate(!isGranted ? u"待检查"_s : *isGranted ? u"已授权"_s : u"未授权"_s);
}

QString textIf(bool applies, const QString& text)
{
    return applies ? translate(text) : QString();
}

Reading readAccessibility(const Parts& parts)
{
    DiscoveryModel& discovery = parts.discovery;
    // The closures below copy this probe, as the local is gone by the time they run. The discovery
    // model is captured by reference and has to outlive the Reading.
    const PermissionProbe probe(parts.permissions);
    return {
        .isGranted = discovery.trusted(),
        .status = translate(discovery.trusted() ? u"当前构建已授权"_s : u"当前构建未授权"_s),
        .footnote = textIf(!discovery.trusted(), u"请求返回值不代表当前构建已获得授权；处理后请重新检查。"_s),
        .request =
            [&discovery, probe] {
                // The system's prompt is asynchronous, so the return of the request says nothing
                // about the outcome. The footnote therefore asks the user to check again.
                discovery.invalidate(u"已请求当前构建的辅助功能授权；系统提示是异步的，处理后"_s);
                probe.requestAccessibility();
            },
        .openSettings = [probe] { probe.openAccessibilitySettings(); },
    };
}

Reading readEvents(const Parts& parts)
{
    DiscoveryModel& discovery = parts.discovery;
    const PermissionProbe probe(parts.permissions);
    const std::optional<bool> posting = discovery.eventPostingTrusted();
    const std::optional<bool> listening = discovery.eventListeningTrusted();
    // An empty optional is unequal to true, so an unchecked half counts as not granted. With
    // posting true and listening empty, the card is not granted, its status asks for a check, and
    // the footnote gives the verdict on each half.
    const bool isGranted = posting == true && listening == true;
    return {
        .isGranted = isGranted,
        .status = posting && listening ? verdict(isGranted) : translate(u"待检查当前构建"_s),
        .footnote =
            isGranted ? QString() : L10n::format(u"发送：%@；监听：%@。"_s, verdict(posting), verdict(listening)),
        .request = [&discovery] { discovery.requestEventAccess(); },
        .openSettings = [probe] { probe.openInputMonitoringSettings(); },
    };
}

Reading readScreenCapture(const Parts& parts)
{
    MenuBarImageModel& images = parts.menuBarImages;
    // Allowed, but without effect until the app restarts. isGranted stays false in this state, so
    // the card keeps its buttons while the status asks for the relaunch.
    const bool awaitsRelaunch = !images.permissionGranted() && images.grantedPendingRelaunch();
    return {
        .isGranted = images.permissionGranted(),
        .status = awaitsRelaunch ? translate(u"已允许，需重新打开应用"_s) : verdict(images.permissionGranted()),
        .footnote = translate(
            u"图像只在内存中，不保存、不上传、不写入诊断报告；不授权时继续显示应用图标。授权后如图标仍未出现，请重新打开本应用。"_s),
        .request = [&images] { images.requestScreenCapture(); },
        .openSettings = [&images] { images.openScreenCaptureSettings(); },
    };
}

Reading readLocation(const Parts& parts)
{
    const TriggerModel& triggers = parts.triggers;
    // An empty authorization matches neither comparison below, so it reads as not granted and
    // offers no request.
    const std::optional<LocationAuthorization> authorization = triggers.locationAuthorization();
    const bool isGranted = authorization == LocationAuthorization::authorized;
    // Only an undecided authorization can be asked for. After a refusal the request function stays
    // empty, and the card then has no button at all, since this reading sets no openSettings
    // either.
    const bool canAsk = authorization == LocationAuthorization::notDetermined;
    // The sensors are reached when the click runs this, not while the card is being read.
    const auto request = [&triggers] { triggers.sensors()->location().requestAuthorization(); };
    return {
        .isGranted = isGranted,
        .status = canAsk ? translate(u"尚未请求"_s) : verdict(isGranted),
        .footnote = translate(u"位置只在本机用来判断触发条件，不保存、不上传。"_s),
        .request = canAsk ? request : std::function<void()>(),
    };
}

Reading readAutomation(const Parts& parts)
{
    // There is no request function here, because the system itself asks, app by app, at first use.
    // The card can only offer to open the settings.
    Permissions& permissions = parts.permissions;
    const bool isGranted = permissions.isGranted(Permission::automation);
    return {
        .isGranted = isGranted,
        .status = translate(isGranted ? u"已授权"_s : u"第一次用到时由系统逐个应用询问"_s),
        .footnote = textIf(!isGranted, u"拒绝之后节点会写明原因；到“自动化”里打开 Pellmora 名下对应的应用即可。"_s),
        .openSettings = [&permissions] { permissions.openSettings(Permission::automation); },
    };
}

/// In the order of the page.
const Kind kinds[] = {
    {u"accessibility"_s, u"hand.raised.fill"_s, u"blue"_s, u"辅助功能"_s,
     u"读取菜单栏项目的位置与名称，是布局和整理的前提。"_s, readAccessibility},
    {u"events"_s, u"cursorarrow.motionlines"_s, u"indigo"_s, u"事件发送与监听"_s,
     u"整理菜单栏时用于发送与监听输入事件。"_s, readEvents},
    {u"screenCapture"_s, u"record.circle"_s, u"red"_s, u"屏幕录制（可选）"_s,
     u"仅用于在布局页显示菜单栏项目的真实图标。"_s, readScreenCapture},
    {u"location"_s, u"location.fill"_s, u"cyan"_s, u"定位（可选）"_s,
     u"只在触发器用到位置条件、或按网络名判断 Wi-Fi 时使用。"_s, readLocation},
    {u"automation"_s, u"gearshape.2.fill"_s, u"gray"_s, u"自动化（可选）"_s,
     u"只在小组件的深浅色、清空废纸篓与音乐控制节点运行时使用。"_s, readAutomation},
};

// Runs one action of the permission with this id; the member pointer picks which of the two. An
// unknown id or an empty action does nothing.
void perform(const Parts& parts, const QString& permission, std::function<void()> Reading::* action)
{
    const auto* kind = std::ranges::find(kinds, permission, &Kind::id);
    if (kind == std::end(kinds))
        return;
    // The state is read anew, so the action fits the moment of the click. The Reading lives until
    // the end of the if statement and keeps the closure alive while it runs.
    if (const Reading reading = kind->read(parts); reading.*action)
        (reading.*action)();
}

} // namespace

PermissionsPresenter::PermissionsPresenter(AppDocument& document, Parts parts)
    : PagePresenter(document)
    , m_parts(parts)
{
    // The permissions part is not followed, so a change to automation shows when the page is next
    // described, for instance after recheck().
    follow(parts.discovery, parts.menuBarImages, parts.triggers);
}

ViewRecord PermissionsPresenter::describe() const
{
    const auto describeKind = [this](const Kind& kind) {
        // Status and footnote come back translated, while the texts of the Kind are source texts
        // and are translated here. Both buttons go once the permission is granted, and each also
        // needs its function: a refused location has canRequest false.
        const Reading reading = kind.read(m_parts);
        return ViewRecord{{"id", kind.id},
                          {"symbol", kind.symbol},
                          {"tint", kind.tint},
                          {"title", translate(kind.title)},
                          {"purpose", translate(kind.purpose)},
                          {"isGranted", reading.isGranted},
                          {"status", reading.status},
                          {"footnote", reading.footnote},
                          {"canRequest", !reading.isGranted && reading.request},
                          {"canOpenSettings", !reading.isGranted && reading.openSettings}};
    };
    return {
        {"isPreview", document().isPreview()},
        {"permissions", viewRecords(kinds, describeKind)},
        {"conflicts", m_parts.discovery.conflictSummary()},
        {"hasConflicts", !m_parts.discovery.conflicts().isEmpty()},
    };
}

std::vector<ToolbarCommand> PermissionsPresenter::toolbarCommands()
{
    // The title stays a source text, which SettingsWindowPresenter translates; it also finds the
    // command again by its name. The closure holds this presenter, so a command must not outlive
    // it.
    return {
        {.name = u"permissions.recheck"_s, .symbol = u"arrow.clockwise"_s, .title = u"重新检查"_s, .perform = [this] {
             recheck();
         }}};
}

void PermissionsPresenter::recheck()
{
    // The models look again before refresh(), so that the new description can pick up what they
    // found. Automation needs no call of its own, since readAutomation asks for it at each
    // reading.
    m_parts.discovery.refreshCapabilities();
    m_parts.discovery.recheckEnvironment();
    m_parts.menuBarImages.recheckPermission();
    m_parts.triggers.recheckLocation();
    refresh();
}

void PermissionsPresenter::request(const QString& permission)
{
    perform(m_parts, permission, &Reading::request);
}

void PermissionsPresenter::openSettings(const QString& permission)
{
    perform(m_parts, permission, &Reading::openSettings);
}

} // namespace Pellmora

#include "moc_PermissionsPresenter.cpp"
