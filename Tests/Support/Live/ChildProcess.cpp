/*
 * Wraps QProcess for tests that run real programs. The constructor returns once the program has
 * started, and the waits after that turn the event loop, through which QProcess learns of output
 * and of the end. Output is gathered in one buffer that is never emptied, so a later search also
 * finds earlier text.
 */
#include <Support/Live/ChildProcess.h>

#include <Support/Foundation/Await.h>
#include <Support/Foundation/Paths.h>

#include <csignal>

namespace Pellmora::Testing {

ChildProcess::ChildProcess(const QString& program, const QStringList& arguments, const Environment& environment)
{
    auto variables = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : environment.asKeyValueRange())
        variables.insert(name, value);
    m_process.setProcessEnvironment(variables);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(program, arguments);
    if (!m_process.waitForStarted(-1))
        throw Error(u"%1 did not start: %2"_s.arg(program, m_process.errorString()));
    // Kept here because QProcess gives 0 once the program has ended.
    m_processID = static_cast<std::int32_t>(m_process.processId());
}

ChildProcess::~ChildProcess()
{
    m_process.kill();
    m_process.waitForFinished();
}

QString ChildProcess::output()
{
    m_output += m_process.readAll();
    // The bytes are decoded as a whole each time, so a character split between two reads comes out
    // right.
    return QString::fromUtf8(m_output);
}

bool ChildProcess::waitForOutput(const QString& text)
{
    // The end of the program stops the wait early. The second look then decides, and also finds
    // text printed just before the end.
    return eventually([&] { return output().contains(text) || !isRunning(); }) && output().contains(text);
}

void ChildProcess::sendSignal(int signal) const
{
    // After the end, the system may give the same id to another process.
    if (isRunning())
        kill(m_processID, signal);
}

int ChildProcess::waitForExit()
{
    const bool ended = eventually([this] { return !isRunning(); }, 60s);
    return ended && m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

int ChildProcess::terminate()
{
    sendSignal(SIGTERM);
    // A stopped program acts on SIGTERM only once it is continued.
    sendSignal(SIGCONT);
    return waitForExit();
}

QString runProgram(const QString& program, const QStringList& arguments)
{
    ChildProcess child(program, arguments);
    if (child.waitForExit() != 0)
        throw Error(u"%1 %2 failed: %3"_s.arg(program, arguments.join(u' '), child.output()));
    return child.output();
}

std::unique_ptr<ChildProcess> startPellmora(const QStringList& arguments, ChildProcess::Environment environment)
{
    // Written even when the caller names no language, so that one inherited from the test's own
    // environment does not count.
    environment.insert(u"PELLMORA_LANGUAGE"_s, environment.value(u"PELLMORA_LANGUAGE"_s, u"en"_s));
    return std::make_unique<ChildProcess>(buildPath(u"bin/pellmora"_s), arguments, environment);
}

} // namespace Pellmora::Testing
