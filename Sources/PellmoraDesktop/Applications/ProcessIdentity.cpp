/*
 * Works out which application a process belongs to and tells one launch from another. `describe`
 * ties the steps together: `launchOf` derives the start from /proc, `programOf` names the program,
 * and `matchingEntry` looks for a desktop entry by that name or by window class. `programName`
 * serves both the running command and the commands of the entries, so that the two can be
 * compared.
 */
#include <PellmoraDesktop/Applications/ProcessIdentity.h>

#include <PellmoraDesktop/Applications/KeyFile.h>
#include <PellmoraDesktop/Applications/ProcessFiles.h>
#include <PellmoraFoundation/Text.h>

#include <QFile>
#include <QRegularExpression>

namespace Pellmora::ProcessIdentity {
namespace {

QString baseName(const QString& path)
{
    return path.section(u'/', -1, -1, QString::SectionSkipEmpty);
}

bool isInterpreter(const QString& name)
{
    // The digits and dots at the end take in versions: "python3.11" is an interpreter,
    // "pythonista" isn't.
    static const QRegularExpression interpreters(
        u"^(python|pypy|perl|ruby|lua|luajit|node|nodejs|electron|gjs|gjs-console|java|mono|mono-sgen|dotnet|wish|tclsh"
        "|sh|bash|dash|zsh)[0-9.]*$"_s);
    return name.contains(interpreters);
}

std::optional<QString> scriptAmong(const QStringList& arguments)
{
    static const QStringList optionsWithValue{u"-cp"_s, u"-classpath"_s, u"--class-path"_s, u"-W"_s, u"-X"_s};
    static const QStringList optionsWithCode{u"-c"_s, u"-e"_s};
    // Code given inline has no script name, so the search ends there. "-W ignore tool.py" skips
    // two arguments and gives "tool.py"; in "-m http.server" only the option is skipped, and the
    // module counts as the script.
    for (qsizetype index = 0; index < arguments.size() && !optionsWithCode.contains(arguments[index]); ++index) {
        if (optionsWithValue.contains(arguments[index]))
            ++index;
        else if (!arguments[index].startsWith(u'-'))
            return baseName(arguments[index]);
    }
    return std::nullopt;
}

/// A process may rewrite its first argument at will, so the executable takes its place where it can be read.
QStringList commandOf(std::int32_t processID)
{
    QStringList command =
        ProcessFiles::contents(ProcessFiles::path(processID, u"cmdline"_s)).split(QChar::Null, Qt::SkipEmptyParts);
    // The kernel appends " (deleted)" once the file is gone from disk, as after an update, and the
    // program's name must not change with that. For a script the link leads to the interpreter,
    // and the script follows among the arguments.
    const QString executable = QFile::symLinkTarget(ProcessFiles::path(processID, u"exe"_s)).remove(" (deleted)"_L1);
    if (!executable.isEmpty())
        command = QStringList{executable} + command.mid(1);
    return command;
}

QString programOf(std::int32_t processID)
{
    // Flatpak puts this file at the root of its sandboxes. The application id in it goes before
    // the command, which would only name a program inside the sandbox.
    const QString sandboxed =
        KeyFile(ProcessFiles::path(processID, u"root/.flatpak-info"_s), "Application").text("name");
    return sandboxed.isEmpty() ? programName(commandOf(processID)) : sandboxed;
}

/// Read once: the kernel's answer shifts when the clock is set, and launch tokens must not.
std::optional<double> bootTime()
{
    static const auto seconds = Text::parseNumber(
        QRegularExpression(uR"(\nbtime (\d+))"_s).match(ProcessFiles::contents(u"/proc/stat"_s)).captured(1));
    return seconds;
}

std::optional<double> startTime(std::int32_t processID)
{
    const auto statistics = ProcessFiles::statistics(processID);
    if (!statistics || !bootTime())
        return std::nullopt;
    // With a boot time of 1700000000, 12345 ticks and 100 ticks a second, the process started at
    // 1700000123.45.
    return *bootTime() + double(statistics->startTicks) / double(ProcessFiles::ticksPerSecond());
}

/// Several entries may start one program, such as an application and a shortcut to one of its pages.
template <typename Predicate>
std::optional<InstalledApplication> plainestEntry(const QList<InstalledApplication>& entries, Predicate matches)
{
    const auto rank = [](const InstalledApplication& entry) {
        // False sorts before true, so listed entries win, and among those the shorter command:
        // "viewer" beats "viewer --new-window". On equal ranks the earlier entry stays.
        return std::pair(!entry.isListed, entry.command.size());
    };
    std::optional<InstalledApplication> best;
    for (const InstalledApplication& entry : entries) {
        if (matches(entry) && (!best || rank(entry) < rank(*best)))
            best = entry;
    }
    return best;
}

} // namespace

QString programName(QStringList command)
{
    if (baseName(command.value(0)) == "env"_L1) {
        // "env LANG=C viewer" gives "viewer". Once the list is empty, `value(0)` is an empty
        // string, which ends the loop.
        do
            command.removeFirst();
        while (command.value(0).contains(u'=') || command.value(0).startsWith(u'-'));
    }
    const QString name = baseName(command.value(0));
    return isInterpreter(name) ? scriptAmong(command.mid(1)).value_or(name) : name;
}

std::optional<InstalledApplication> matchingEntry(const QList<InstalledApplication>& entries, const QString& program,
                                                  const QStringList& windowClasses)
{
    const auto isNamedAfterProgram = [&](const auto& entry) { return entry.bundleIdentifier == program; };
    const auto startsProgram = [&](const auto& entry) {
        // An entry without a command has an empty program name and would match a process whose
        // program is unknown. A bare interpreter is left out because its name doesn't tell which
        // script it runs.
        return !program.isEmpty() && !isInterpreter(program) && programName(entry.command) == program;
    };
    const auto ownsWindow = [&](const auto& entry) {
        return windowClasses.contains(entry.bundleIdentifier, Qt::CaseInsensitive)
               || (!entry.windowClass.isEmpty() && windowClasses.contains(entry.windowClass, Qt::CaseInsensitive));
    };
    return plainestEntry(entries, isNamedAfterProgram)
        .or_else([&] { return plainestEntry(entries, startsProgram); })
        .or_else([&] { return plainestEntry(entries, ownsWindow); });
}

DesktopApplication launchOf(std::int32_t processID)
{
    const auto seconds = startTime(processID);
    if (!seconds)
        return {.processID = processID, .launchToken = u"pid:%1"_s.arg(processID)};
    return {.processID = processID,
            .launchToken = Text::shortest(*seconds),
            .launchDate = QDateTime::fromMSecsSinceEpoch(qRound64(*seconds * 1000), Qt::UTC)};
}

DesktopApplication describe(std::int32_t processID, const QStringList& windowClasses,
                            const InstalledApplications& installed)
{
    DesktopApplication application = launchOf(processID);
    const QString program = programOf(processID);
    if (const auto entry = matchingEntry(installed.all(), program, windowClasses)) {
        application.bundleIdentifier = entry->bundleIdentifier;
        application.name = entry->name;
        application.iconName = entry->iconName;
    } else {
        // Without a program the first window class has to do, and processes that have neither
        // share "unknown".
        application.bundleIdentifier = program.isEmpty() ? windowClasses.value(0, u"unknown"_s) : program;
        application.name = application.bundleIdentifier;
    }
    return application;
}

} // namespace Pellmora::ProcessIdentity
