#include <PellmoraDesktop/Bus/BusService.h>

#include <PellmoraDesktop/Tray/Parsing/BusValue.h>
#include <PellmoraDesktop/Tray/RemoteObject.h>

namespace Pellmora {

namespace {

constexpr auto answerLimit = 25s;

Task<std::optional<QVariantList>> valuesOf(Task<QDBusMessage> call)
{
    const QDBusMessage reply = co_await std::move(call);
    if (reply.type() != QDBusMessage::ReplyMessage)
        co_return std::nullopt;
    QVariantList values;
    std::ranges::transform(reply.arguments(), std::back_inserter(values), BusValue::unpack);
    co_return values;
}

Task<QVariantMap> dictionaryOf(Task<std::optional<QVariantList>> call)
{
    const auto values = co_await std::move(call);
    co_return values ? values->value(0).toMap() : QVariantMap();
}

} // namespace

Task<QVariantMap> BusService::properties(const QString& path, const QString& interface) const
{
    return dictionaryOf(call(path, u"org.freedesktop.DBus.Properties"_s, u"GetAll"_s, {interface}));
}

Task<std::optional<QVariantList>> BusService::call(const QString& path, const QString& interface, const QString& method,
                                                   const QVariantList& arguments) const
{
    return valuesOf(RemoteObject(bus, {.service = name, .path = path}, interface).call(method, arguments, answerLimit));
}

void BusService::activate() const
{
    RemoteObject::daemon(bus).send(u"StartServiceByName"_s, {name, 0U});
}

} // namespace Pellmora
