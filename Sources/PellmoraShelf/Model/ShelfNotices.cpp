/*
 * A notice must pass two checks that can answer with a translated reason, then the throttle,
 * before it becomes the current one and gets its lease.
 */
#include <PellmoraShelf/Model/ShelfNotices.h>

#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Clock.h>

namespace Pellmora {

ShelfNotices::ShelfNotices(const Clock& clock, Hooks hooks)
    : m_clock(clock)
    , m_hooks(std::move(hooks))
{
}

std::optional<QString> ShelfNotices::post(const ShelfNotice& notice)
{
    if (!m_hooks.isRunning())
        return L10n::translate(u"刘海栏已停用，消息没有显示。"_s);
    if (!m_hooks.presentationAvailable())
        return L10n::translate(u"刘海栏当前不可见（全屏或没有合适的屏幕），消息没有显示。"_s);
    // Asked last, so a notice turned away above is not counted by the throttle.
    if (!m_throttle.admit(notice.text, m_clock.now()))
        return std::nullopt;
    m_current = notice;
    Q_EMIT changed();
    // Leased after it is stored, so a reader woken by the lease finds the new text.
    m_hooks.show(ShelfActivityKind::notice, notice.duration);
    return std::nullopt;
}

void ShelfNotices::clear()
{
    if (!m_current)
        return;
    m_current.reset();
    Q_EMIT changed();
}

} // namespace Pellmora

#include "moc_ShelfNotices.cpp"
