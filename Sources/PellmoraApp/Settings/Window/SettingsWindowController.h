#pragma once

#include <PellmoraApp/Settings/Window/SettingsWindowPresenter.h>
#include <PellmoraApp/Views/ViewWindow.h>

namespace Pellmora {

/// The settings window. It takes the appearance that the preferences give it, and opens where it was last left.
class SettingsWindowController final : public QObject {
public:
    static constexpr QSize minimumSize{780, 540};

    SettingsWindowController(const SettingsContext& context, ViewEngine& views);

    [[nodiscard]] ViewWindow& window() { return m_window; }

private:
    void applyAppearance();
    void restoreFrame();
    void saveFrame();

    AppModel& m_model;
    SettingsWindowPresenter m_presenter;
    ViewWindow m_window;
};

} // namespace Pellmora
