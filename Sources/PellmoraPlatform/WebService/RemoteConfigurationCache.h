#pragma once

#include <PellmoraCore/WebService/RemoteConfiguration.h>
#include <PellmoraFoundation/Tasks/Task.h>

namespace Pellmora {

class Defaults;
class PellmoraAPI;

/// The last remote configuration that the web service gave, kept between launches.
namespace RemoteConfigurationCache {

/// The built-in one until an answer is known.
[[nodiscard]] RemoteConfiguration current(const Defaults& defaults);

/// Asks the service once. Without an answer the last one stays.
Task<> refresh(PellmoraAPI api, Defaults* defaults);

} // namespace RemoteConfigurationCache

} // namespace Pellmora
