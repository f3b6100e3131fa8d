#include <PellmoraPlatform/Feedback/CrashHandler.h>

#include <PellmoraFoundation/Files.h>
#include <PellmoraPlatform/Feedback/CrashReports.h>

#include <QFile>
#include <QSysInfo>

#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>

namespace Pellmora::CrashHandler {

namespace {

constexpr std::array faults{SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP};
constexpr int deepestStack = 96;
constexpr unsigned secondsToReport = 10;

/// All that the handler needs, prepared beforehand: it must neither allocate nor lock.
struct Preparation {
    QByteArrayList folders; ///< From the outermost to the report's own.
    QByteArray path;
    QByteArray heading;
    std::array<struct sigaction, NSIG> previousActions{};
    std::array<std::byte, 64 * 1024> stack; ///< The fault may be that the thread's own has run out.
    std::atomic_flag isReporting;
};

/// Never freed, since a fault can also come while the statics are destroyed.
Preparation* preparation = nullptr;

void put(int file, std::string_view text)
{
    std::ignore = ::write(file, text.data(), text.size());
}

void writeReport(int signal)
{
    for (const QByteArray& folder : std::as_const(preparation->folders))
        ::mkdir(folder.constData(), Files::privateFolderMode);
    const int file = ::open(preparation->path.constData(), O_WRONLY | O_CREAT | O_EXCL, Files::privateFileMode);
    if (file < 0)
        return;

    put(file, preparation->heading.constData());
    put(file, "Signal: SIG");
    put(file, ::sigabbrev_np(signal));
    put(file, "\n\n");
    std::array<void*, deepestStack> frames{};
    ::backtrace_symbols_fd(frames.data(), ::backtrace(frames.data(), deepestStack), file);
    ::close(file);
}

void handleFault(int signal)
{
    // Another thread has failed too, and will end the process when its report is whole.
    while (preparation->isReporting.test_and_set())
        ::pause();

    // Walking the stack of a damaged process can hang, and a dead menu bar must not stay on the screen.
    ::alarm(secondsToReport);
    writeReport(signal);
    ::sigaction(signal, &preparation->previousActions[signal], nullptr);
    ::raise(signal);
}

QByteArrayList foldersDownTo(const QString& folder)
{
    QByteArrayList folders;
    QByteArray path;
    for (const QString& name : folder.split(u'/', Qt::SkipEmptyParts))
        folders.append(path += '/' + QFile::encodeName(name));
    return folders;
}

QString reportName()
{
    const QString launch = QDateTime::currentDateTimeUtc().toString(u"yyyy-MM-dd-HHmmss");
    return CrashReports::namePrefix + launch + u'-' + QString::number(::getpid()) + CrashReports::nameSuffix;
}

QString heading(const QString& version)
{
    return u"Pellmora %1\nSystem: %2, %3\nQt: %4\n"_s.arg(
        version, QSysInfo::prettyProductName(), QSysInfo::currentCpuArchitecture(), QLatin1StringView(qVersion()));
}

} // namespace

void install(const QString& folder, const QString& version)
{
    preparation = new Preparation;
    preparation->folders = foldersDownTo(folder);
    preparation->path = QFile::encodeName(folder + u'/' + reportName());
    preparation->heading = heading(version).toUtf8();

    // The first call loads the unwinder, which allocates.
    void* frame = nullptr;
    ::backtrace(&frame, 1);

    const stack_t stack{.ss_sp = preparation->stack.data(), .ss_flags = 0, .ss_size = preparation->stack.size()};
    ::sigaltstack(&stack, nullptr);

    struct sigaction action{};
    action.sa_handler = handleFault;
    action.sa_flags = SA_ONSTACK;
    for (const int signal : faults)
        ::sigaddset(&action.sa_mask, signal);
    for (const int signal : faults)
        ::sigaction(signal, &action, &preparation->previousActions[signal]);
}

} // namespace Pellmora::CrashHandler
