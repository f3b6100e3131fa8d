#include <PellmoraPlatform/Shelf/Workspace/ShelfWorkspace.h>

#include <PellmoraDesktop/Applications/DefaultApplications.h>
#include <PellmoraDesktop/Applications/Launcher.h>
#include <PellmoraFoundation/Literals.h>

namespace Pellmora {

ShelfWorkspace::ShelfWorkspace(Launcher& launcher, const InstalledApplications& installed, Hooks hooks)
    : m_launcher(launcher)
    , m_installed(installed)
    , m_hooks(std::move(hooks))
{
}

ShelfWorkspace::Opening ShelfWorkspace::openCalendarApplication()
{
    const auto application = DefaultApplications::forType(u"text/calendar"_s, m_installed);
    if (!application)
        return Opening::notFound;
    return m_launcher.openApplication(*application) ? Opening::opened : Opening::failed;
}

bool ShelfWorkspace::openMeetingLink(const QUrl& url)
{
    // A link comes from someone else's invitation, so it may open a page and nothing that runs or reads a file.
    const bool isWeb = url.scheme() == "https"_L1 || url.scheme() == "http"_L1;
    return isWeb && !url.host().isEmpty() && m_launcher.open(url);
}

void ShelfWorkspace::openPrivacy(const QString& /*anchor*/)
{
    m_hooks.showPermissions();
}

} // namespace Pellmora
