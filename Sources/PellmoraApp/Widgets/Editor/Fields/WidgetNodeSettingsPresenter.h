#pragma once

#include <PellmoraCore/Widgets/Widget.h>
#include <PellmoraViews/Presenter.h>

#include <QColor>

namespace Pellmora {

class EditedWidget;
class WidgetModel;

/// The panel that edits one node. Its fields read `state.settings` and `set` them, by the keys under which they are
/// stored, so a value passes the same clamps as a stored one. Only lists and compound values have requests of their
/// own.
class WidgetNodeSettingsPresenter final : public Presenter {
    Q_OBJECT

public:
    WidgetNodeSettingsPresenter(EditedWidget& edited, WidgetModel& widgets);

    [[nodiscard]] ViewRecord describe() const override;

    Q_INVOKABLE void open(QUuid nodeID);
    Q_INVOKABLE void close();

    Q_INVOKABLE void setTitle(const QString& title);
    Q_INVOKABLE void setNote(const QString& note);
    /// A value that the setting cannot hold changes nothing.
    Q_INVOKABLE void set(const QString& key, const QVariant& value);

    Q_INVOKABLE void addMenuEntry(bool isSeparator);
    Q_INVOKABLE void renameMenuEntry(QUuid id, const QString& title);
    Q_INVOKABLE void moveMenuEntryUp(QUuid id);
    Q_INVOKABLE void removeMenuEntry(QUuid id);

    Q_INVOKABLE void setLineHasColor(int index, bool hasColor);
    Q_INVOKABLE void setLineColor(int index, const QColor& color);
    Q_INVOKABLE void setLineFill(int index, const QColor& color);
    Q_INVOKABLE void setLineInverted(int index, bool inverted);

    /// Stores the home folder as a tilde.
    Q_INVOKABLE void setTargetPath(const QString& path);
    Q_INVOKABLE void setShortcut(int keyCode, int modifiers, const QString& displayKey);
    Q_INVOKABLE void clearShortcut();
    Q_INVOKABLE void requestCalendarAccess();

private:
    template <typename Settings>
    void edit(const std::function<void(Settings&)>& change);
    void editLine(int index, const std::function<void(GraphSettings::Line&)>& change);
    void readNode();

    EditedWidget& m_edited;
    WidgetModel& m_widgets;
    /// Stays when the panel closes, since a field commits its text as it loses the keyboard.
    WidgetNode m_node;
    bool m_isOpen = false;
};

} // namespace Pellmora
