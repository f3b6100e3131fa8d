#include <PellmoraPlatform/Widgets/WidgetActions.h>

#include <PellmoraDesktop/Applications/Launcher.h>
#include <PellmoraDesktop/Input/X11Keyboard.h>
#include <PellmoraDesktop/Session/LoginSession.h>
#include <PellmoraDesktop/Session/Permissions.h>
#include <PellmoraDesktop/Theme/DesktopTheme.h>
#include <PellmoraFoundation/Clock.h>
#include <PellmoraFoundation/Tasks/Worker.h>
#include <PellmoraFoundation/Text.h>
#include <PellmoraPlatform/Shelf/Media/Mpris.h>
#include <PellmoraPlatform/Widgets/Actions/AudioOutput.h>
#include <PellmoraPlatform/Widgets/Actions/DesktopSettings.h>
#include <PellmoraPlatform/Widgets/Actions/Trash.h>

#include <QDir>

namespace Pellmora {
namespace {

using Answer = WidgetActing::Answer;
using Kind = WidgetActionFailure::Kind;

constexpr auto followLimit = 10s;
constexpr auto followInterval = 50ms;

Answer failureUnless(bool succeeded, Kind kind, const QString& detail = {})
{
    return succeeded ? Answer() : WidgetActionFailure{kind, detail};
}

Task<Answer> answerOf(Task<> action)
{
    try {
        co_await std::move(action);
    } catch (const CancellationError&) {
        throw;
    } catch (const Error& error) {
        co_return WidgetActionFailure{Kind::failed, error.outcomeReason()};
    }
    co_return std::nullopt;
}

std::optional<QUrl> openTarget(QString target, bool asURL)
{
    if (asURL) {
        const QUrl url(target);
        return url.isValid() && !url.scheme().isEmpty() ? std::optional(url) : std::nullopt;
    }
    if (target == u'~' || target.startsWith("~/"_L1))
        target.replace(0, 1, QDir::homePath());
    const QFileInfo file(target);
    return file.exists() ? std::optional(QUrl::fromLocalFile(file.absoluteFilePath())) : std::nullopt;
}

Qt::KeyboardModifiers keyboardModifiers(ShortcutModifiers modifiers)
{
    return Qt::KeyboardModifiers()
        .setFlag(Qt::MetaModifier, modifiers.contains(ShortcutModifiers::command))
        .setFlag(Qt::AltModifier, modifiers.contains(ShortcutModifiers::option))
        .setFlag(Qt::ControlModifier, modifiers.contains(ShortcutModifiers::control))
        .setFlag(Qt::ShiftModifier, modifiers.contains(ShortcutModifiers::shift));
}

Task<> control(MusicSettings settings)
{
    std::vector<Mpris::Player> players = co_await Mpris::players();
    const bool wantsSpotify = settings.player == MusicSettings::Player::spotify;
    std::erase_if(players, [&](const Mpris::Player& other) {
        return (other.player == ShelfMediaPlayer::spotify()) != wantsSpotify;
    });

    std::optional<Mpris::Player> player = Mpris::find(players, ShelfMediaPlayer::appleMusic());
    if (!player)
        player = Mpris::nowPlaying(players);
    if (!player)
        co_return;

    const bool skips = settings.command == MusicSettings::Command::next;
    co_await Mpris::perform({skips ? ShelfMediaCommand::Kind::next : ShelfMediaCommand::Kind::playPause}, *player);
}

} // namespace

WidgetActions::WidgetActions(Clock& clock, const DesktopFacilities& desktop, X11Connection& x11)
    : m_clock(clock)
    , m_desktop(desktop)
    , m_x11(x11)
{
}

Task<Answer> WidgetActions::perform(WidgetNodeType type)
{
    using enum WidgetNodeType;
    switch (type) {
    case appearanceToggle: co_return co_await answerOf(setDarkMode(!m_desktop.theme.isDark()));
    case darkMode:
    case lightMode: co_return co_await answerOf(setDarkMode(type == darkMode));
    case desktopIconsToggle: co_return co_await answerOf(DesktopSettings::toggleDesktopIcons());
    case hideDesktopIcons:
    case showDesktopIcons: co_return co_await answerOf(DesktopSettings::setDesktopIcons(type == showDesktopIcons));
    case lockScreen: co_return co_await answerOf(lockSession());
    case openTrash: co_return open(Trash::homeFolder() + "/files"_L1, false);
    case emptyTrash: co_return co_await answerOf(onWorker([] { Trash::empty(Trash::folders()); }));
    case toggleMute: co_return failureUnless(co_await AudioOutput::toggleMute(), Kind::cannotMute);
    case beep: X11Keyboard::ringBell(m_x11); co_return std::nullopt;
    default: co_return WidgetActionFailure{Kind::unsupported};
    }
}

Answer WidgetActions::open(const QString& target, bool asURL)
{
    const std::optional<QUrl> url = openTarget(Text::trimmed(target), asURL);
    return url ? failureUnless(m_desktop.launcher.open(*url), Kind::cannotOpen)
               : WidgetActionFailure{Kind::invalidTarget};
}

Answer WidgetActions::press(const KeyShortcut& shortcut)
{
    if (!m_desktop.permissions.isGranted(Permission::accessibility))
        return WidgetActionFailure{Kind::noAccessibility};
    return failureUnless(X11Keyboard::press(m_x11, shortcut.keyCode, keyboardModifiers(shortcut.modifiers)),
                         Kind::failed, u"XTest"_s);
}

Task<Answer> WidgetActions::music(MusicSettings settings)
{
    if (!m_desktop.permissions.isGranted(Permission::automation)) {
        const bool isSpotify = settings.player == MusicSettings::Player::spotify;
        co_return WidgetActionFailure{Kind::notPermitted, isSpotify ? u"Spotify"_s : u"Music"_s};
    }
    co_return co_await answerOf(control(settings));
}

Task<> WidgetActions::setDarkMode(bool dark)
{
    // A desktop that tells its appearance through the portal may keep it somewhere else.
    co_await DesktopSettings::setDarkMode(dark);
    if (!co_await comesTrue([&] { return m_desktop.theme.isDark() == dark; }))
        throw Error(u"桌面没有采用这项设置。"_s);
}

Task<> WidgetActions::lockSession()
{
    // The request is also accepted when no locker is listening for it.
    if (!co_await LoginSession::requestLock() || !co_await comesTrue([this] { return m_desktop.session.isLocked(); }))
        throw Error(u"没有程序锁定屏幕。"_s);
}

Task<bool> WidgetActions::comesTrue(std::function<bool()> condition)
{
    const Instant deadline = m_clock.now() + followLimit;
    while (!condition() && m_clock.now() < deadline)
        co_await m_clock.sleep(followInterval);
    co_return condition();
}

} // namespace Pellmora
