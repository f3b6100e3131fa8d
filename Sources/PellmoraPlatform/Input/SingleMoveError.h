/*
 * Names the reasons for refusing or stopping input, pairs them with messages for the user, and
 * offers a check that throws one of them when a condition fails.
 */
#pragma once

#include <PellmoraFoundation/EnumeratedError.h>

namespace Pellmora {

/// Why synthetic input was refused or stopped. Thrown as an `EnumeratedError`.
enum class SingleMoveError {
    fixtureOnly,
    invalidPair,
    stale,
    permissions,
    conflict,
    inputMonitorUnavailable,
    userIntervention,
    cancelled,
    paused,
    sessionUnavailable,
    eventCreation,
    pendingRecovery,
    noRecovery,
    unsupportedDisplay,
    windowUnconfirmed,
    cleanupUnconfirmed,
    immovable,
    menuBarHidden,
    itemNotOnScreen,
};

// The texts stand in the order of the enumerators: `invalidPair` has the value 1 and takes the
// second text. A new reason needs its text at the same position, or the later messages shift. The
// unnamed argument serves only to select the overload.
constexpr auto rawValues(SingleMoveError)
{
    return RawValues{
        "本阶段只允许独立夹具的两个项目。",
        "目标必须是同一屏幕上可见、相邻且身份不同的两个项目。",
        "对象、布局或显示环境已变化，请重新读取。",
        "当前构建缺少辅助功能、事件发送或输入监听权限。",
        "其他菜单栏管理器正在运行，未执行移动。",
        "无法建立输入干预监听，未执行移动。",
        "检测到用户输入或监听失效，已停止；请在输入空闲后显式恢复。",
        "操作已取消。",
        "已暂停整理。",
        "当前用户会话不可操作，请解锁并重新检查。",
        "无法构造完整的输入和释放事件，未开始移动。",
        "上次位置尚未恢复，请先恢复并确认。",
        "没有待恢复的位置。",
        "本轮只验证单屏且完全可见的菜单栏项目。",
        "无法唯一确认目标的在屏窗口，未执行移动。",
        "输入释放状态未确认，禁止继续发送事件。",
        "时钟、控制中心与 Pellmora 自有控制项不可移动。",
        "菜单栏当前没有显示（例如正处在全屏应用中），回到桌面后再整理。",
        "项目没有出现在菜单栏上，没能点开它。",
    };
}

/// Throws `otherwise` unless the condition holds.
inline void require(bool condition, SingleMoveError otherwise)
{
    if (!condition)
        throw EnumeratedError(otherwise);
}

} // namespace Pellmora
