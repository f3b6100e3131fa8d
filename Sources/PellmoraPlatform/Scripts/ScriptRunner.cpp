#include <PellmoraPlatform/Scripts/ScriptRunner.h>

#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Tasks/Latch.h>
#include <PellmoraPlatform/Scripts/ScriptProcess.h>

#include <QFileInfo>
#include <QObject>

#include <thread>

namespace Pellmora::ScriptRunner {

Invocation invocation(const QString& script, ScriptSettings::Language language, const QStringList& arguments)
{
    // The arguments come from outside, so something must stand before them that keeps them from being read as options.
    // For the shell that is the script's own name, $0.
    const auto after = [&](const QString& guard) {
        return arguments.isEmpty() ? arguments : QStringList{guard} + arguments;
    };
    const QStringList program = QStringList{u"-e"_s, script} + after(u"--"_s);
    const QString scriptingHost = u"/usr/bin/osascript"_s;

    using enum ScriptSettings::Language;
    switch (language) {
    case shell: return {u"Shell"_s, u"/bin/zsh"_s, QStringList{u"-c"_s, script} + after(u"zsh"_s)};
    case perl: return {u"Perl"_s, u"/usr/bin/perl"_s, program};
    case appleScript: return {u"AppleScript"_s, scriptingHost, program};
    case javaScript: return {u"JavaScript"_s, scriptingHost, QStringList{u"-l"_s, u"JavaScript"_s} + program};
    }
    std::unreachable();
}

Task<ScriptOutcome> run(QString script, ScriptSettings::Language language, QStringList arguments, Duration limit)
{
    const Invocation command = invocation(script, language, arguments);
    if (!QFileInfo::exists(command.path))
        co_return {.failure = L10n::fill(u"找不到 %@ 解释器（%@）。", command.name, command.path)};
    co_return co_await runTool(command.path, command.arguments, limit);
}

Task<ScriptOutcome> runTool(QString path, QStringList arguments, Duration limit)
{
    // A thread of its own, because slow scripts would use up the shared workers. If this task is destroyed, the thread
    // goes first: it kills the script and is joined.
    ScriptOutcome outcome;
    const Latch ended;
    QObject mainThread;
    std::jthread thread([&](std::stop_token stop) {
        outcome = ScriptProcess::run(path, arguments, limit, std::move(stop));
        QMetaObject::invokeMethod(&mainThread, [&] { ended.open(); }, Qt::QueuedConnection);
    });
    try {
        co_await ended.wait();
    } catch (const CancellationError&) {
        thread.request_stop();
    }
    co_await shielded(ended.wait());
    co_return outcome;
}

Task<ScriptOutcome> run(QString script, Duration limit)
{
    return run(std::move(script), ScriptSettings::Language::shell, {}, limit);
}

} // namespace Pellmora::ScriptRunner
