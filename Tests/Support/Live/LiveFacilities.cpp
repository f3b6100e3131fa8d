/*
 * Starts xev as a second program and holds the test back until its process is the frontmost one,
 * so that later keys and clicks have a known receiver.
 */
#include <Support/Live/LiveFacilities.h>

#include <PellmoraDesktop/X11/X11Geometry.h>

namespace Pellmora::Testing {

std::unique_ptr<ChildProcess> LiveFacilities::startWitness()
{
    // The geometry is given in pixels, so the size in points is converted first.
    const QPoint size = X11Geometry::toPixels({600, 400}).toPoint();
    const QString arguments = u"-geometry %1x%2+100+100 -event keyboard -event button"_s.arg(size.x()).arg(size.y());
    auto witness = std::make_unique<ChildProcess>(u"xev"_s, arguments.split(u' '));
    if (!eventually([&] { return frontmost() == witness->processID(); }))
        throw Error(u"The other program never came to the front."_s);
    return witness;
}

std::int32_t LiveFacilities::frontmost() const
{
    return desktop.applications.frontmost().value_or(DesktopApplication{}).processID;
}

} // namespace Pellmora::Testing
