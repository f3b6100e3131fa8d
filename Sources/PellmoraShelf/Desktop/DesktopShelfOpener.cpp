#include <PellmoraShelf/Desktop/DesktopShelfOpener.h>

#include <PellmoraDesktop/Applications/DefaultApplications.h>
#include <PellmoraDesktop/Applications/Launcher.h>
#include <PellmoraFoundation/Literals.h>

namespace Pellmora {

DesktopShelfOpener::DesktopShelfOpener(Parts parts, Hooks hooks)
    : m_parts(parts)
    , m_hooks(std::move(hooks))
{
}

ShelfOpener::Result DesktopShelfOpener::openCalendarApp()
{
    const auto application = DefaultApplications::forType(u"text/calendar"_s, m_parts.installed);
    if (!application)
        return Result::notFound;
    return m_parts.launcher.openApplication(*application) ? Result::opened : Result::failed;
}

bool DesktopShelfOpener::openMeeting(const QUrl& link)
{
    // A link comes from someone else's invitation, so it may open a page and nothing that runs or reads a file.
    const bool isWeb = link.scheme() == "https"_L1 || link.scheme() == "http"_L1;
    return isWeb && !link.host().isEmpty() && m_parts.launcher.open(link);
}

void DesktopShelfOpener::openPrivacy(PrivacyPane /*pane*/)
{
    m_hooks.showPermissions();
}

} // namespace Pellmora
