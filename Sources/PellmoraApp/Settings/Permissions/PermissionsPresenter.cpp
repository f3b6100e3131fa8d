#include <PellmoraApp/Settings/Permissions/PermissionsPresenter.h>

#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraApp/Triggers/TriggerModel.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Literals.h>
#include <PellmoraPlatform/Discovery/PermissionProbe.h>
#include <PellmoraPlatform/Triggers/TriggerSensors.h>

namespace Pellmora {

using L10n::translate;

/// One permission. Its texts are translated, and its actions are offered only while it is not granted.
struct PermissionsPresenter::Entry {
    QString id;
    QString symbol;
    QString tint;
    QString title;
    QString purpose;
    bool isGranted = false;
    QString status;
    QString footnote;
    std::function<void()> request;
    std::function<void()> openSettings;
};

namespace {

QString verdict(std::optional<bool> isGranted)
{
    return translate(!isGranted ? u"待检查"_s : *isGranted ? u"已授权"_s : u"未授权"_s);
}

} // namespace

PermissionsPresenter::PermissionsPresenter(AppModel& model)
    : PagePresenter(model)
{
    follow(model.discovery(), model.menuBarImages(), model.triggers());
}

ViewRecord PermissionsPresenter::describe() const
{
    const auto describeEntry = [](const Entry& entry) {
        return ViewRecord{{"id", entry.id},
                          {"symbol", entry.symbol},
                          {"tint", entry.tint},
                          {"title", entry.title},
                          {"purpose", entry.purpose},
                          {"isGranted", entry.isGranted},
                          {"status", entry.status},
                          {"footnote", entry.footnote},
                          {"canRequest", !entry.isGranted && entry.request},
                          {"canOpenSettings", !entry.isGranted && entry.openSettings}};
    };
    return {
        {"isPreview", model().isPreview()},
        {"permissions", viewRecords(entries(), describeEntry)},
        {"conflicts", model().discovery().conflictSummary()},
        {"hasConflicts", !model().discovery().conflicts().isEmpty()},
    };
}

std::vector<ToolbarCommand> PermissionsPresenter::toolbarCommands()
{
    return {
        {.name = u"permissions.recheck"_s, .symbol = u"arrow.clockwise"_s, .title = u"重新检查"_s, .perform = [this] {
             recheck();
         }}};
}

std::vector<PermissionsPresenter::Entry> PermissionsPresenter::entries() const
{
    return {accessibility(), events(), screenCapture(), location(), automation()};
}

PermissionsPresenter::Entry PermissionsPresenter::accessibility() const
{
    DiscoveryModel& discovery = model().discovery();
    const PermissionProbe probe(model().desktop().permissions);
    const auto request = [&discovery, probe] {
        discovery.invalidate(u"已请求当前构建的辅助功能授权；系统提示是异步的，处理后"_s);
        probe.requestAccessibility();
    };
    return {
        .id = u"accessibility"_s,
        .symbol = u"hand.raised.fill"_s,
        .tint = u"blue"_s,
        .title = translate(u"辅助功能"_s),
        .purpose = translate(u"读取菜单栏项目的位置与名称，是布局和整理的前提。"_s),
        .isGranted = discovery.trusted(),
        .status = translate(discovery.trusted() ? u"当前构建已授权"_s : u"当前构建未授权"_s),
        .footnote = textIf(!discovery.trusted(), u"请求返回值不代表当前构建已获得授权；处理后请重新检查。"_s),
        .request = request,
        .openSettings = [probe] { probe.openAccessibilitySettings(); },
    };
}

PermissionsPresenter::Entry PermissionsPresenter::events() const
{
    DiscoveryModel& discovery = model().discovery();
    const PermissionProbe probe(model().desktop().permissions);
    const std::optional<bool> posting = discovery.eventPostingTrusted();
    const std::optional<bool> listening = discovery.eventListeningTrusted();
    const bool isGranted = posting == true && listening == true;
    return {
        .id = u"events"_s,
        .symbol = u"cursorarrow.motionlines"_s,
        .tint = u"indigo"_s,
        .title = translate(u"事件发送与监听"_s),
        .purpose = translate(u"整理菜单栏时用于发送与监听输入事件。"_s),
        .isGranted = isGranted,
        .status = posting && listening ? verdict(isGranted) : translate(u"待检查当前构建"_s),
        .footnote =
            isGranted ? QString() : L10n::format(u"发送：%@；监听：%@。"_s, verdict(posting), verdict(listening)),
        .request = [&discovery] { discovery.requestEventAccess(); },
        .openSettings = [probe] { probe.openInputMonitoringSettings(); },
    };
}

PermissionsPresenter::Entry PermissionsPresenter::screenCapture() const
{
    MenuBarImageModel& images = model().menuBarImages();
    const bool awaitsRelaunch = !images.permissionGranted() && images.grantedPendingRelaunch();
    return {
        .id = u"screenCapture"_s,
        .symbol = u"record.circle"_s,
        .tint = u"red"_s,
        .title = translate(u"屏幕录制（可选）"_s),
        .purpose = translate(u"仅用于在布局页显示菜单栏项目的真实图标。"_s),
        .isGranted = images.permissionGranted(),
        .status = awaitsRelaunch ? translate(u"已允许，需重新打开应用"_s) : verdict(images.permissionGranted()),
        .footnote = translate(
            u"图像只在内存中，不保存、不上传、不写入诊断报告；不授权时继续显示应用图标。授权后如图标仍未出现，请重新打开本应用。"_s),
        .request = [&images] { images.requestScreenCapture(); },
        .openSettings = [&images] { images.openScreenCaptureSettings(); },
    };
}

PermissionsPresenter::Entry PermissionsPresenter::location() const
{
    const TriggerModel& triggers = model().triggers();
    const std::optional<LocationAuthorization> authorization = triggers.locationAuthorization();
    const bool isGranted = authorization == LocationAuthorization::authorized;
    const bool canAsk = authorization == LocationAuthorization::notDetermined;
    const auto request = [&triggers] { triggers.sensors()->location().requestAuthorization(); };
    return {
        .id = u"location"_s,
        .symbol = u"location.fill"_s,
        .tint = u"cyan"_s,
        .title = translate(u"定位（可选）"_s),
        .purpose = translate(u"只在触发器用到位置条件、或按网络名判断 Wi-Fi 时使用。"_s),
        .isGranted = isGranted,
        .status = canAsk ? translate(u"尚未请求"_s) : verdict(isGranted),
        .footnote = translate(u"位置只在本机用来判断触发条件，不保存、不上传。"_s),
        .request = canAsk ? request : std::function<void()>(),
    };
}

PermissionsPresenter::Entry PermissionsPresenter::automation() const
{
    Permissions& permissions = model().desktop().permissions;
    const bool isGranted = permissions.isGranted(Permission::automation);
    return {
        .id = u"automation"_s,
        .symbol = u"gearshape.2.fill"_s,
        .tint = u"gray"_s,
        .title = translate(u"自动化（可选）"_s),
        .purpose = translate(u"只在小组件的深浅色、清空废纸篓与音乐控制节点运行时使用。"_s),
        .isGranted = isGranted,
        .status = translate(isGranted ? u"已授权"_s : u"第一次用到时由系统逐个应用询问"_s),
        .footnote = textIf(!isGranted, u"拒绝之后节点会写明原因；到“自动化”里打开 Pellmora 名下对应的应用即可。"_s),
        .openSettings = [&permissions] { permissions.openSettings(Permission::automation); },
    };
}

void PermissionsPresenter::recheck()
{
    model().discovery().refreshCapabilities();
    model().discovery().recheckEnvironment();
    model().menuBarImages().recheckPermission();
    model().triggers().recheckLocation();
    refresh();
}

void PermissionsPresenter::request(const QString& permission)
{
    run(permission, &Entry::request);
}

void PermissionsPresenter::openSettings(const QString& permission)
{
    run(permission, &Entry::openSettings);
}

void PermissionsPresenter::run(const QString& permission, std::function<void()> Entry::* action)
{
    for (const Entry& entry : entries()) {
        if (entry.id == permission && entry.*action)
            (entry.*action)();
    }
}

} // namespace Pellmora

#include "moc_PermissionsPresenter.cpp"
