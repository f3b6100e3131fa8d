#pragma once

#include <PellmoraViews/Presenter.h>

#include <QUuid>

namespace Pellmora {

class AppDocument;
class WidgetCommands;

/// The sheet that edits a widget's title and summary. Nothing is stored until it is saved.
class WidgetInfoPresenter final : public Presenter {
    Q_OBJECT

public:
    WidgetInfoPresenter(AppDocument& document, WidgetCommands& widgets);

    [[nodiscard]] ViewRecord describe() const override;

    Q_INVOKABLE void open(QUuid id);
    Q_INVOKABLE void dismiss();
    Q_INVOKABLE void setTitle(const QString& title);
    Q_INVOKABLE void setSummary(const QString& summary);
    /// A failure leaves the sheet open, with its texts.
    Q_INVOKABLE void save();

private:
    [[nodiscard]] bool isDuplicate() const;
    [[nodiscard]] bool isValid() const;

    AppDocument& m_document;
    WidgetCommands& m_widgets;
    /// None while the sheet is closed.
    std::optional<QUuid> m_id;
    QString m_title;
    QString m_summary;
    QString m_failure;
};

} // namespace Pellmora
