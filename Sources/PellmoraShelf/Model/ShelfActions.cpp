/*
 * Carries out the user's requests through the history, the opener and the media control, and turns
 * their failures into translated sentences for the reportError hook. Opening the calendar or a
 * meeting finishes within the call, while adding files and media commands run as tasks in m_tasks
 * and report later. The playback methods and openPlayer() all go through runMedia(), so media
 * failures share one path.
 */
#include <PellmoraShelf/Model/ShelfActions.h>

#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraShelf/Services/ShelfHistoryService.h>
#include <PellmoraShelf/Services/ShelfMediaControl.h>
#include <PellmoraShelf/Services/ShelfOpener.h>

namespace Pellmora {

ShelfActions::ShelfActions(Parts parts, Hooks hooks)
    : m_parts(parts)
    , m_hooks(std::move(hooks))
{
}

void ShelfActions::receiveFiles(const QList<QUrl>& urls, std::optional<ShelfScreenId> screen)
{
    if (!m_hooks.isRunning() || !m_hooks.trayEnabled())
        return;
    m_parts.presentation.openTray(ShelfDefaultPage::files, screen, false, std::nullopt, true);
    // The task keeps its own copy of the list and the generation of the moment of the drop, to
    // compare with later.
    m_tasks.start([this, urls, generation = m_hooks.generation()]() -> Task<> {
        for (const QUrl& url : urls) {
            if (!url.isLocalFile())
                continue;
            // Asked again before each file, because the shelf may stop or restart during the wait
            // below. The generation catches a stop followed by a start, after which isRunning() is
            // true again. If that happens while the second of three files is being added, the
            // third is not.
            if (!m_hooks.isRunning() || m_hooks.generation() != generation)
                co_return;
            const auto added = co_await m_parts.history.addFile(url);
            if (!added)
                m_hooks.reportError(L10n::translate(added.error()));
        }
    });
}

void ShelfActions::openCalendarApp()
{
    switch (m_parts.opener.openCalendarApp()) {
    case ShelfOpener::Result::opened: break;
    case ShelfOpener::Result::notFound: m_hooks.reportError(L10n::translate(u"找不到日历应用。"_s)); break;
    case ShelfOpener::Result::failed: m_hooks.reportError(L10n::translate(u"无法打开日历应用，请稍后重试。"_s)); break;
    }
}

void ShelfActions::openMeeting(const ShelfCalendarEvent& event)
{
    if (!event.meetingURL)
        return;
    // False stands for a refused link as well as a failed launch, so both give the same sentence.
    if (!m_parts.opener.openMeeting(*event.meetingURL))
        m_hooks.reportError(L10n::translate(u"无法打开会议链接，请检查默认浏览器或会议应用。"_s));
}

void ShelfActions::playPause()
{
    runMedia(ShelfMediaCommand{.kind = ShelfMediaCommand::Kind::playPause});
}

void ShelfActions::nextTrack()
{
    runMedia(ShelfMediaCommand{.kind = ShelfMediaCommand::Kind::next});
}

void ShelfActions::previousTrack()
{
    runMedia(ShelfMediaCommand{.kind = ShelfMediaCommand::Kind::previous});
}

void ShelfActions::seek(double position)
{
    runMedia(ShelfMediaCommand{.kind = ShelfMediaCommand::Kind::seek, .position = position});
}

void ShelfActions::openPlayer()
{
    runMedia(std::nullopt);
}

void ShelfActions::runMedia(std::optional<ShelfMediaCommand> command)
{
    // Commands are not queued: each runs to its end on its own.
    m_tasks.start([this, command]() -> Task<> {
        // No command means opening the player, which answers with the same kind of result.
        const ShelfMediaCommandResult result =
            command ? co_await m_parts.media.perform(*command) : co_await m_parts.media.openPlayer();
        // The result holds a failure, so an empty one is success and stays silent.
        if (result)
            m_hooks.reportError(mediaFailure(*result));
    });
}

QString ShelfActions::mediaFailure(ShelfMediaCommandFailure failure)
{
    using enum ShelfMediaCommandFailure;
    switch (failure) {
    case noCurrentTrack:
    case playerNotRunning: return L10n::translate(u"当前没有可控制的播放内容。"_s);
    case automationPermissionRequired:
    case automationDenied: return L10n::translate(u"尚未允许控制播放器，请在刘海栏的音乐设置中授权。"_s);
    case unsupported: return L10n::translate(u"当前播放器不支持这个控制操作。"_s);
    case adapterUnavailable: return L10n::translate(u"媒体组件不可用，请重新安装完整的 Pellmora 应用。"_s);
    case commandFailed:
    case invalidPosition:
    case openFailed: return L10n::translate(u"播放器没有完成操作，请确认播放器状态后重试。"_s);
    }
    // Reached only by a value that no case handles. Without a default label, a compiler can warn
    // when a new failure has no sentence.
    return {};
}

} // namespace Pellmora
