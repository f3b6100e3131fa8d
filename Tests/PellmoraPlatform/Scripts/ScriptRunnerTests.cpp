/*
 * Runs real shell and Perl scripts through the runner and checks what comes back: output, status,
 * failure or timeout. The later tests start background children and follow their process IDs,
 * because ending a script must end its children too.
 */
#include <PellmoraFoundation/Files.h>
#include <PellmoraPlatform/Scripts/ScriptRunner.h>
#include <Support/Foundation/Await.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

using namespace Testing;
using enum ScriptSettings::Language;

ScriptOutcome run(const QString& script, ScriptSettings::Language language = shell, const QStringList& arguments = {})
{
    return await(ScriptRunner::run(script, language, arguments, 100s));
}

/// A process that has ended but was not collected has no command line either.
bool isRunning(const QString& processID)
{
    // The ID usually comes from echo, so it still has its line break.
    QFile commandLine(u"/proc/%1/cmdline"_s.arg(processID.trimmed()));
    return commandLine.open(QIODevice::ReadOnly) && !commandLine.readAll().isEmpty();
}

TEST(ScriptRunner, ReportsBothStreamsAndTheStatus)
{
    // The leading cat ends only if the script's input is at its end; with an open input it would
    // hang.
    const ScriptOutcome outcome = run(u"cat; echo \" $1\"; echo oops >&2; exit 3"_s, shell, {u"Yes"_s});
    EXPECT_EQ(outcome, (ScriptOutcome{.output = u" Yes\n"_s, .errorOutput = u"oops\n"_s, .status = 3}));
    // Status 3 does not stand in the way: the condition is met by an output of "Yes", despite the
    // space before it.
    EXPECT_TRUE(outcome.conditionMet());
    // A script killed by a signal has no status at all, which equals a default outcome.
    EXPECT_EQ(run(u"kill -9 $$"_s), ScriptOutcome{});
}

TEST(ScriptRunner, AnArgumentIsNeverCode)
{
    // Perl would run this text if it took it for an option.
    const QString attack = u"-eprint \"x\""_s;
    EXPECT_EQ(run(u"print $ARGV[0];"_s, perl, {attack}).output, attack);
    // The unquoted $1 must keep its space; a shell that splits words would hand printf two
    // arguments and lose it.
    EXPECT_EQ(run(u"printf %s $1"_s, shell, {attack}).output, attack);
}

TEST(ScriptRunner, SaysWhyAScriptDidNotStart)
{
    EXPECT_EQ(run(u"beep"_s, appleScript).failure, u"找不到 AppleScript 解释器（/usr/bin/osascript）。"_s);
    // The script is one long comment that would succeed if it ran, so the failure comes from its
    // length.
    EXPECT_TRUE(run(QString(1'000'000, u'#')).failure);
}

TEST(ScriptRunner, KeepsOnlyTheStartOfALongOutput)
{
    // The runner has to go on reading after the 65,536 it keeps, or the full pipe would block the
    // script and it could not end with status 0.
    const ScriptOutcome outcome = run(u"yes | head -c 1000000"_s);
    EXPECT_EQ(outcome.output.size(), 65'536);
    EXPECT_EQ(outcome.status, 0);
}

TEST(ScriptRunner, EndsAFloodAtItsLimitWhileTheEventLoopTurns)
{
    Running flood(ScriptRunner::run(u"echo true; yes"_s, 1s));
    bool turned = false;
    // Fires only if waiting for the result lets the event loop turn, and notes that the flood was
    // still running then.
    QTimer::singleShot(0, [&] { turned = !flood.isFinished(); });
    const ScriptOutcome outcome = flood.result();
    EXPECT_TRUE(turned);
    EXPECT_TRUE(outcome.timedOut);
    EXPECT_EQ(outcome.status, std::nullopt);
    // The output starts with "true", but a script that timed out meets no condition.
    EXPECT_FALSE(outcome.conditionMet());
}

TEST(ScriptRunner, KillsAChildThatHoldsTheOutputOpen)
{
    // The sleeping child inherits the output and holds it open after the shell has ended, so
    // waiting for the end of the output would take 1000 seconds.
    const ScriptOutcome outcome = run(u"sleep 1000 & echo $!"_s);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_TRUE(eventually([&] { return !isRunning(outcome.output); }));
}

TEST(ScriptRunner, AHangingScriptGoesWithItsChildrenHoweverItIsEnded)
{
    enum class Ending { timeOut, cancellation, destruction };
    for (const Ending ending : {Ending::timeOut, Ending::cancellation, Ending::destruction}) {
        const QTemporaryDir folder;
        const QString file = folder.filePath(u"child"_s);
        const auto child = [&] { return QString::fromUtf8(Files::read(file).value_or(QByteArray())); };
        // The child's ID goes to a file, since a destroyed script returns no outcome to read it
        // from. The final wait keeps the shell itself hanging.
        std::optional<Running<ScriptOutcome>> script(
            std::in_place, ScriptRunner::run(u"sleep 1000 &>/dev/null & echo $! >$1; wait"_s, shell, {file},
                                             ending == Ending::timeOut ? 5s : 1000s));
        // Ending the script before its child exists would prove nothing.
        ASSERT_TRUE(eventually([&] { return !child().isEmpty(); }));

        if (ending == Ending::cancellation)
            script->cancel();
        if (ending == Ending::destruction)
            script.reset();
        else
            EXPECT_EQ(script->result(), ScriptOutcome{.timedOut = ending == Ending::timeOut});
        EXPECT_TRUE(eventually([&] { return !isRunning(child()); }));
    }
}

} // namespace
} // namespace Pellmora
