#pragma once

#include <PellmoraViews/Presenter.h>

namespace Pellmora {

class AppDocument;
class InterfacePreview;

/// Switches the interface preview between its sample situations, and acts out the question asked before quitting.
class PreviewControlsPresenter final : public Presenter {
    Q_OBJECT

public:
    /// It shows the document's scenario, and has the preview switch to another.
    PreviewControlsPresenter(AppDocument& document, InterfacePreview& preview);

    [[nodiscard]] ViewRecord describe() const override;

    Q_INVOKABLE void setScenario(const QString& scenario);
    Q_INVOKABLE void quitAnyway();

private:
    AppDocument& m_document;
    InterfacePreview& m_preview;
};

} // namespace Pellmora
