#include <PellmoraDesktop/Session/SingleInstance.h>

#include <PellmoraFoundation/Literals.h>

#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace Pellmora {
namespace {

constexpr auto objectPath = "/io/kestu/pellmora"_L1;
constexpr auto interfaceName = "io.kestu.pellmora.Application"_L1;
constexpr std::chrono::milliseconds handOffLimit = 3s;

} // namespace

SingleInstance::SingleInstance(QDBusConnection bus, QString name)
    : m_bus(std::move(bus))
    , m_name(std::move(name))
{
}

SingleInstance::~SingleInstance()
{
    if (m_ownsName)
        m_bus.unregisterService(m_name);
}

SingleInstance::Claim SingleInstance::claim()
{
    if (!m_bus.isConnected())
        return Claim::failed;

    // The object comes first, so that whoever sees the name can call it.
    m_bus.registerObject(objectPath, this, QDBusConnection::ExportScriptableSlots);
    const auto reply = m_bus.interface()->registerService(m_name);
    if (!reply.isValid())
        return Claim::failed;
    m_ownsName = reply.value() == QDBusConnectionInterface::ServiceRegistered;
    if (m_ownsName)
        return Claim::granted;

    // Waiting makes sure that the request has left before this copy ends.
    const auto request = QDBusMessage::createMethodCall(m_name, objectPath, interfaceName, u"Reopen"_s);
    m_bus.call(request, QDBus::Block, handOffLimit.count());

    // The other copy may have been on its way out.
    m_ownsName = m_bus.registerService(m_name);
    return m_ownsName ? Claim::granted : Claim::handedOff;
}

} // namespace Pellmora

#include "moc_SingleInstance.cpp"
