#pragma once

#include <PellmoraCore/Configuration/LayoutEntry.h>

#include <QList>

namespace Pellmora {

class AppModel;

/// Ends the onboarding. The menu bar as it stands becomes the first saved layout.
class FirstRun {
public:
    explicit FirstRun(AppModel& model);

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

    AppModel& m_model;
    bool m_owesImport = false;
};

} // namespace Pellmora
