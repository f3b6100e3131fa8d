#pragma once

#include <PellmoraShelf/Model/ShelfModel.h>
#include <PellmoraShelf/Services/ShelfAgentService.h>
#include <PellmoraShelf/Services/ShelfCompanionMemoryStore.h>
#include <PellmoraShelf/Services/ShelfDeviceUseReader.h>
#include <PellmoraShelf/Services/ShelfHaptics.h>
#include <PellmoraShelf/Services/ShelfHistoryService.h>
#include <PellmoraShelf/Services/ShelfLyricsService.h>
#include <PellmoraShelf/Services/ShelfMediaControl.h>
#include <PellmoraShelf/Services/ShelfOpener.h>
#include <PellmoraShelf/Services/ShelfPointer.h>
#include <PellmoraShelf/Services/ShelfSystemMonitor.h>
#include <PellmoraShelf/Services/ShelfWeatherService.h>

#include <functional>
#include <memory>

namespace Pellmora {

class Permissions;

/// The shelf and the services that it runs on, which it owns. It is made once, when the shelf is first enabled, and
/// lives as long as the program.
class ShelfRuntime {
public:
    /// Each service that the machine has is handed in; every other one does nothing and reports nothing.
    struct Services {
        std::unique_ptr<ShelfMediaControl> media;
        std::unique_ptr<ShelfSystemMonitor> system;
        std::unique_ptr<ShelfWeatherService> weather;
        std::unique_ptr<ShelfHistoryService> history;
        std::unique_ptr<ShelfAgentService> agents;
        std::unique_ptr<ShelfLyricsService> lyrics;
        std::unique_ptr<ShelfCompanionMemoryStore> companionMemory;
        std::unique_ptr<ShelfHaptics> haptics;
        std::unique_ptr<ShelfOpener> opener;
        std::unique_ptr<ShelfDeviceUseReader> deviceUse;
        std::unique_ptr<ShelfPointer> pointer;

        /// Every one of them inert.
        [[nodiscard]] static Services inert();
    };

    /// How the program makes its shelf, given what the shelf may ask of it.
    using Factory = std::function<std::unique_ptr<ShelfRuntime>(ShelfHost host)>;

    ShelfRuntime(Clock& clock, ShelfServices& shared, Permissions& permissions, Services services, ShelfHost host);
    ~ShelfRuntime();

    [[nodiscard]] ShelfModel& model() { return m_model; }

private:
    Services m_services;
    ShelfModel m_model;
};

} // namespace Pellmora
