#include <PellmoraPlatform/Feedback/CrashReports.h>

#include <PellmoraCore/Feedback/FeedbackRules.h>
#include <PellmoraCore/Identity/ProductIdentifiers.h>
#include <PellmoraFoundation/Files.h>

#include <QDirIterator>

namespace Pellmora::CrashReports {

QString directory()
{
    const QString stateHome = qEnvironmentVariable("XDG_STATE_HOME");
    const QString base = stateHome.startsWith(u'/') ? stateHome : QDir::homePath() + "/.local/state"_L1;
    return base + u'/' + ProductIdentifiers::application + "/DiagnosticReports"_L1;
}

std::optional<Report> latest(const QDateTime& after, const QString& folder)
{
    std::optional<Report> newest;
    QDirIterator files(folder, QDir::Files | QDir::NoSymLinks);
    while (files.hasNext()) {
        const QFileInfo file = files.nextFileInfo();
        const bool isReport = file.fileName().startsWith(namePrefix) && file.fileName().endsWith(nameSuffix);
        if (isReport && file.lastModified() > (newest ? newest->date : after))
            newest = Report{file.filePath(), file.lastModified()};
    }
    return newest;
}

QString read(const Report& report)
{
    const std::optional<QByteArray> contents = Files::read(report.path);
    if (!contents)
        throw FileError(report.path, std::make_error_code(std::errc::no_such_file_or_directory));
    if (!contents->isValidUtf8())
        throw FileError(report.path, std::make_error_code(std::errc::illegal_byte_sequence));
    return FeedbackRules::trimmedCrashLog(QString::fromUtf8(*contents));
}

} // namespace Pellmora::CrashReports
