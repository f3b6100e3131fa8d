#pragma once

#include <QMap>
#include <QProcess>

namespace Pellmora::Testing {

/// A program that a test has started. It is ended with the object. All waits keep the event loop turning.
class ChildProcess {
public:
    using Environment = QMap<QString, QString>;

    /// Throws when the program can't be started. `environment` is added to this process's own.
    explicit ChildProcess(const QString& program, const QStringList& arguments = {},
                          const Environment& environment = {});
    ~ChildProcess();

    [[nodiscard]] std::int32_t processID() const { return m_processID; }
    [[nodiscard]] bool isRunning() const { return m_process.state() != QProcess::NotRunning; }

    /// Everything printed so far, to either stream.
    [[nodiscard]] QString output();
    [[nodiscard]] bool waitForOutput(const QString& text);

    void write(const QByteArray& input) { m_process.write(input); }
    void sendSignal(int signal) const;

    /// The exit status, or -1 for a program that was killed or does not end.
    int waitForExit();

    /// Asks the program to end, and waits for that.
    int terminate();

private:
    QProcess m_process;
    std::int32_t m_processID = 0;
    QByteArray m_output;
};

/// Runs a program to its end and gives what it printed. Throws when it fails.
QString runProgram(const QString& program, const QStringList& arguments = {});

/// Starts the `pellmora` of this build, in English unless the environment says otherwise.
[[nodiscard]] std::unique_ptr<ChildProcess> startPellmora(const QStringList& arguments = {},
                                                          ChildProcess::Environment environment = {});

} // namespace Pellmora::Testing
