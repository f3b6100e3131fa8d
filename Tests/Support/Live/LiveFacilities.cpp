#include <Support/Live/LiveFacilities.h>

namespace Pellmora::Testing {

std::unique_ptr<ChildProcess> LiveFacilities::startWitness()
{
    const QString arguments = u"-geometry 600x400+100+100 -event keyboard -event button"_s;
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
