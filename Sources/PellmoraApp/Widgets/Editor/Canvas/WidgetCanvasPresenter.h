#pragma once

#include <PellmoraCore/Widgets/Widget.h>
#include <PellmoraViews/Presenter.h>

#include <QPointF>

namespace Pellmora {

class EditedWidget;
class WidgetModel;

/// The cards and links of the edited widget, and what gestures do to them. A gesture under way is the view's alone,
/// so that a drag describes nothing anew until it ends.
class WidgetCanvasPresenter final : public Presenter {
    Q_OBJECT

public:
    WidgetCanvasPresenter(EditedWidget& edited, const WidgetModel& widgets);

    [[nodiscard]] ViewRecord describe() const override;

    void add(const WidgetNodeKind& kind);
    Q_INVOKABLE void endMove(QUuid nodeID, QPointF translation);
    Q_INVOKABLE void deleteNode(QUuid nodeID);

    /// The ids of the inputs that would take a link from this output.
    Q_INVOKABLE QStringList inputsTaking(QUuid nodeID, const QString& output) const;
    /// Where a link that is dragged to `point` ends: on the input that would take it, or else at the point.
    Q_INVOKABLE QPointF linkEnd(QUuid nodeID, const QString& output, QPointF point) const;
    Q_INVOKABLE void finishLink(QUuid nodeID, const QString& output, QPointF point);
    Q_INVOKABLE void disconnectInput(QUuid nodeID, const QString& input);

    /// An empty id selects none.
    Q_INVOKABLE void selectLink(const QString& linkID);
    Q_INVOKABLE void deleteLink(const QString& linkID);

Q_SIGNALS:
    void nodeAdded(const QString& nodeID);

private:
    [[nodiscard]] const Widget& widget() const;
    [[nodiscard]] const WidgetLink* link(const QString& linkID) const;
    [[nodiscard]] ViewRecord describeCard(const WidgetNode& node) const;
    [[nodiscard]] QVariantList describeLinks() const;
    void widgetChanged();

    EditedWidget& m_edited;
    const WidgetModel& m_widgets;
    QString m_selectedLink;
};

} // namespace Pellmora
