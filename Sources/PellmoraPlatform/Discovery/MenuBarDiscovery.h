#pragma once

#include <PellmoraFoundation/EnumeratedError.h>
#include <PellmoraPlatform/Discovery/DiscoverySnapshot.h>
#include <PellmoraPlatform/Discovery/PermissionProbe.h>
#include <PellmoraPlatform/Discovery/RuntimeRegistry.h>

namespace Pellmora {

class Clock;

/// Why an item can't serve as the target of a move or a click.
enum class RuntimeTargetError {
    permissionMissing,
    staleGeneration,
    targetUnavailable,
    processChanged,
    processUnverifiable,
    invalidGeometry,
    cancelled
};

constexpr auto rawValues(RuntimeTargetError)
{
    return RawValues{
        "当前进程没有有效辅助功能授权。",
        "菜单栏环境或观察已更新，请重新创建操作。",
        "目标已失效或最近扫描不完整，请重新读取菜单栏。",
        "目标进程已退出或重新启动，旧运行身份已失效。",
        "无法读取目标进程的启动时间，不能排除它已重新启动，未执行移动。",
        "无法重新确认目标在屏幕中的有效位置。",
        "目标检查已取消。",
    };
}

/// An item that was found alive just now, with the frame it has now.
struct FreshMenuBarTarget {
    DiscoveredItem item;
    std::uint64_t generation = 0; ///< Of the registry that it was checked against.

    [[nodiscard]] ObservedItem observed() const { return item.observed(); }
};

/// Finds the status items of other applications, and gives each an id that lasts from scan to scan. No read of the
/// bar waits for another program, so nothing here suspends; the cancellation of the calling task is honoured.
class MenuBarDiscovery {
public:
    MenuBarDiscovery(const Accessibility& accessibility, const RunningApplications& applications,
                     Permissions& permissions, const Clock& clock);

    /// Reads the items of `applications`. When `runningApplications` are given, all other processes are forgotten.
    DiscoverySnapshot inspect(const QList<RunningApplication>& applications,
                              const std::optional<QList<RunningApplication>>& runningApplications = std::nullopt);

    /// Checks an item against its process and its element, or throws `RuntimeTargetError`. Except `forRecovery`, the
    /// last scan must have read the item's application in full.
    FreshMenuBarTarget freshTarget(const QUuid& runtimeID, std::optional<std::uint64_t> expectedGeneration,
                                   bool forRecovery);

    /// Changes whenever the known or the usable items do.
    [[nodiscard]] std::uint64_t environmentGeneration() const { return m_registry.generation(); }
    /// Starts over: every item gets a new id.
    void invalidate() { m_registry.invalidate(); }
    /// Keeps the ids, but lets nothing be a target until the next scan.
    void suspend() { m_registry.suspend(); }

private:
    void requireUsable();
    void requireSameProcess(const DiscoveredItem& item);
    [[nodiscard]] QRectF currentFrame(const RuntimeRegistry::Entry& entry);
    [[noreturn]] void forgetAndFail(const QUuid& runtimeID, RuntimeTargetError error);
    [[noreturn]] void suspendAndFail(RuntimeTargetError error);

    const Accessibility& m_accessibility;
    const RunningApplications& m_applications;
    PermissionProbe m_permissions;
    const Clock& m_clock;
    RuntimeRegistry m_registry;
};

} // namespace Pellmora
