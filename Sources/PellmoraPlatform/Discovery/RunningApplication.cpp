#include <PellmoraPlatform/Discovery/RunningApplication.h>

#include <PellmoraDesktop/Applications/RunningApplications.h>
#include <PellmoraDesktop/MenuBar/SystemOwners.h>

namespace Pellmora {

using namespace Qt::StringLiterals;

QList<RunningApplication> RunningApplication::current(const RunningApplications& applications)
{
    QList<RunningApplication> others;
    for (const DesktopApplication& application : applications.all()) {
        if (application.processID == applications.own().processID)
            continue;
        others.append({
            .processID = application.processID,
            .bundleIdentifier = application.bundleIdentifier,
            .name = application.name.isEmpty() ? u"未命名应用"_s : application.name,
            .launchToken = application.launchToken,
            .canHostStatusItem = application.processID != SystemOwners::dock.processID,
        });
    }
    return others;
}

QList<RunningApplication> RunningApplication::scannable(QList<RunningApplication> applications)
{
    applications.removeIf([](const RunningApplication& application) { return !application.canHostStatusItem; });
    return applications;
}

} // namespace Pellmora
