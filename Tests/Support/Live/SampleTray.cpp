/*
 * Starts the sample tray program with its number, data folder, item count and first commands as
 * arguments, and keeps the description that belongs to the same number.
 */
#include <Support/Live/SampleTray.h>

#include <PellmoraFoundation/Literals.h>
#include <Support/Foundation/Paths.h>

namespace Pellmora::Testing {

namespace {

QStringList argumentsFor(int number, const SampleTrayOptions& options)
{
    QStringList arguments{QString::number(number), u"--install"_s, qEnvironmentVariable("XDG_DATA_HOME"), u"--items"_s,
                          QString::number(options.items)};
    // Each command follows a `--do` of its own, so one with spaces stays a single argument.
    for (const QString& command : options.commands)
        arguments << u"--do"_s << command;
    return arguments;
}

} // namespace

SampleTray::SampleTray(int number, const SampleTrayOptions& options)
    : ChildProcess(buildPath(u"tests/sample-tray"_s), argumentsFor(number, options))
    , m_application(SampleApplication::numbered(number))
{
}

} // namespace Pellmora::Testing
