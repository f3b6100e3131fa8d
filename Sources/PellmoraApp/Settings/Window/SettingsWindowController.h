#pragma once

#include <PellmoraApp/Settings/Window/SettingsWindowPresenter.h>
#include <PellmoraViews/ViewWindow.h>

namespace Pellmora {

class Defaults;

/// The settings window. It takes the appearance that the preferences give it, and opens where it was last left.
class SettingsWindowController final : public QObject {
public:
    static constexpr QSize minimumSize{780, 540};

    /// The frame's parts, and where the window keeps its place.
    struct Parts {
        SettingsWindowPresenter::Parts frame;
        Defaults& defaults;
    };

    SettingsWindowController(Parts parts, SettingsWindowPresenter::Hooks hooks, std::unique_ptr<Presenter> operationBar,
                             ViewEngine& views);

    [[nodiscard]] ViewWindow& window() { return m_window; }

private:
    void applyAppearance();
    void restoreFrame();
    void saveFrame();

    AppDocument& m_document;
    Defaults& m_defaults;
    SettingsWindowPresenter m_presenter;
    ViewWindow m_window;
};

} // namespace Pellmora
