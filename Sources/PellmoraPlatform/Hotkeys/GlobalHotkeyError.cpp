/*
 * Builds the Chinese sentence that the user reads for each kind of hotkey failure and hands it to
 * the base class, while the kind and status stay available to callers.
 */
#include <PellmoraPlatform/Hotkeys/GlobalHotkeyError.h>

#include <PellmoraCore/Localization/L10n.h>

namespace Pellmora {
namespace {

QString sentence(GlobalHotkeyError::Kind kind, int status)
{
    using enum GlobalHotkeyError::Kind;
    switch (kind) {
    case registrationFailed: return L10n::fill(u"系统拒绝注册该快捷键，可能已被占用（%@）；原绑定保留。", status);
    case unregistrationFailed: return L10n::fill(u"系统尚未释放已停用的快捷键（%@）。", status);
    case handlerFailed: return L10n::fill(u"无法配置全局快捷键事件处理（%@）。", status);
    case transactionInProgress: return u"另一组快捷键变更尚未完成。"_s;
    case invalidTransaction: return u"快捷键变更事务已经失效。"_s;
    case identifierExhausted: return u"快捷键注册标识已耗尽，请重新启动应用。"_s;
    }
    // Each kind returns above. Without a default label, the compiler can warn when a new kind has
    // no sentence.
    std::unreachable();
}

} // namespace

GlobalHotkeyError::GlobalHotkeyError(Kind kind, int status)
    : Error(sentence(kind, status))
    , m_kind(kind)
    , m_status(status)
{
}

} // namespace Pellmora
