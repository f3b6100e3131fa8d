#pragma once

#include <PellmoraCore/Configuration/LayoutEntry.h>

#include <QList>

namespace Pellmora {

class AppDocument;
class DiscoveryModel;
class ItemBindings;
class LayoutMirror;

/// Ends the onboarding. The menu bar as it stands becomes the first saved layout.
class FirstRun {
public:
    /// The configuration it completes, and where the running items and their places are read.
    struct Parts {
        AppDocument& document;
        ItemBindings& bindings;
        const DiscoveryModel& discovery;
        const LayoutMirror& mirror;
    };

    explicit FirstRun(Parts parts);

    /// True when the configuration was saved.
    bool completeOnboarding();

    /// Makes up for an onboarding that ended before the menu bar had been read.
    void importIfOwed();

private:
    struct Import {
        std::vector<LayoutEntry> entries{};
        QList<QUuid> logicalIDs{};
        std::optional<QString> failure{}; ///< Why an item had to be left out.
    };

    [[nodiscard]] Import importRunningItems();

    Parts m_parts;
    bool m_owesImport = false;
};

} // namespace Pellmora
