/// The now-playing adapter: follows and commands the desktop's media players on Pellmora's behalf.

#include <PellmoraFoundation/Tasks/Failure.h>
#include <PellmoraFoundation/Text.h>
#include <PellmoraNowPlaying/NowPlayingStream.h>

#include <QCoreApplication>
#include <QDBusConnection>

#include <sys/prctl.h>

#include <csignal>
#include <cstdio>

using namespace Pellmora;

namespace {

// Differs from `EXIT_FAILURE`, so the calling process can tell a wrong command line from a command
// that failed.
constexpr int usageError = 2;
constexpr auto usage = R"(Usage: PellmoraNowPlaying stream [--debounce=MILLISECONDS] [--micros]
       PellmoraNowPlaying send 2|4|5       (play or pause, next, previous)
       PellmoraNowPlaying seek MICROSECONDS)";

// Hands the status back, so that a caller can report and return in one expression.
int fail(const QString& reason, int status = EXIT_FAILURE)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(reason));
    return status;
}

int stream(const QStringList& options)
{
    constexpr auto debounceOption = "--debounce="_L1;
    Duration debounce = 125ms;
    for (const QString& option : options) {
        const auto milliseconds =
            option.startsWith(debounceOption) ? Text::parseNumber(option.mid(debounceOption.size())) : std::nullopt;
        // An empty optional compares as less than 0, so a missing, unreadable or negative number
        // falls through to the next test and ends at the usage text. "--debounce=250" becomes 0.25
        // seconds.
        if (milliseconds >= 0)
            debounce = fromSeconds(*milliseconds / 1000);
        else if (option != "--micros"_L1) // Times are always written in microseconds.
            return fail(QLatin1StringView(usage), usageError);
    }

    // While no player has news, nothing else would tell that the reader has crashed.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // Declared before the stream, which keeps a reference to it and must therefore be destroyed
    // first.
    SystemClock clock;
    const NowPlayingStream nowPlaying(clock, debounce);
    return QCoreApplication::exec();
}

Task<> commandNowPlaying(ShelfMediaCommand command)
{
    // No earlier player is named here, since this process has not been following one.
    const std::optional<Mpris::Player> player = Mpris::nowPlaying(co_await Mpris::players());
    if (!player)
        throw Error(u"No player is running."_s);
    co_await Mpris::perform(command, *player);
}

int carryOut(ShelfMediaCommand command)
{
    TaskScope tasks;
    // The task begins on a turn of the event loop, so its `exit()` comes after `exec()` has
    // started. Before that, `exit()` would have no effect.
    tasks.start([command]() -> Task<> {
        const std::optional<QString> reason = co_await failureReasonOf(commandNowPlaying(command));
        // A failure's reason goes to standard error, and its status becomes that of the process.
        QCoreApplication::exit(reason ? fail(*reason) : EXIT_SUCCESS);
    });
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const std::optional<ShelfMediaCommand> command = ShelfMediaCommand::fromAdapterArguments(arguments);
    // `value(0)` is an empty string when there are no arguments, so a bare call also ends at the
    // usage text.
    if (!command && arguments.value(0) != "stream"_L1)
        return fail(QLatin1StringView(usage), usageError);
    // Comes after the check of the arguments, so a wrong command line is reported as such even
    // without a session bus.
    if (!QDBusConnection::sessionBus().isConnected())
        return fail(u"There is no session bus."_s);
    // `mid(1)` drops the word "stream" and leaves its options.
    return command ? carryOut(*command) : stream(arguments.mid(1));
}
