/*
 * Builds the shelf model on top of the services it uses, and stops those services through the
 * model before either is destroyed.
 */
#include <PellmoraApp/Shelf/ShelfRuntime.h>

namespace Pellmora {

// A starting set with no null pointer: replace the services that the machine has and leave the
// rest inert.
ShelfRuntime::Services ShelfRuntime::Services::inert()
{
    return {.media = std::make_unique<InertShelfMediaControl>(),
            .system = std::make_unique<InertShelfSystemMonitor>(),
            .weather = std::make_unique<InertShelfWeatherService>(),
            .history = std::make_unique<InertShelfHistoryService>(),
            .agents = std::make_unique<InertShelfAgentService>(),
            .lyrics = std::make_unique<InertShelfLyricsService>(),
            .companionMemory = std::make_unique<InertShelfCompanionMemoryStore>(),
            .haptics = std::make_unique<InertShelfHaptics>(),
            .opener = std::make_unique<InertShelfOpener>(),
            .deviceUse = std::make_unique<InertShelfDeviceUseReader>(),
            .pointer = std::make_unique<InertShelfPointer>()};
}

// Each pointer in services must be set, since it is dereferenced here. m_services is declared
// before m_model, so it is filled before the references are taken and outlives the model that is
// given them.
ShelfRuntime::ShelfRuntime(Clock& clock, ShelfServices& shared, Permissions& permissions, Services services,
                           ShelfHost host)
    : m_services(std::move(services))
    , m_model({.clock = clock,
               .shared = shared,
               .media = *m_services.media,
               .permissions = permissions,
               .system = *m_services.system,
               .weather = *m_services.weather,
               .history = *m_services.history,
               .agents = *m_services.agents,
               .lyrics = *m_services.lyrics,
               .companionMemory = *m_services.companionMemory,
               .haptics = *m_services.haptics,
               .opener = *m_services.opener,
               .deviceUse = *m_services.deviceUse,
               .pointer = *m_services.pointer},
              std::move(host))
{
}

ShelfRuntime::~ShelfRuntime()
{
    // Runs while both members are still whole; then m_model is destroyed first and m_services
    // after it.
    m_model.stopServices();
}

} // namespace Pellmora
