#include <PellmoraPlatform/WebService/RemoteConfigurationCache.h>

#include <PellmoraFoundation/Defaults.h>
#include <PellmoraFoundation/Json/Coding.h>
#include <PellmoraPlatform/WebService/PellmoraAPI.h>

#include <QDebug>

namespace Pellmora {
namespace {

const QString key = u"PellmoraRemoteConfiguration"_s;

} // namespace

RemoteConfiguration RemoteConfigurationCache::current(const Defaults& defaults)
{
    try {
        return defaults.data(key).transform(Json::decode<RemoteConfiguration>).value_or(RemoteConfiguration::builtIn());
    } catch (const Json::DecodingError&) {
        return RemoteConfiguration::builtIn();
    }
}

Task<> RemoteConfigurationCache::refresh(PellmoraAPI api, Defaults* defaults)
{
    try {
        defaults->set(key, Json::encode(co_await api.remoteConfiguration()));
    } catch (const PellmoraAPIError& error) {
        qInfo() << "The remote configuration was not fetched:" << error.outcomeReason();
    }
}

} // namespace Pellmora
