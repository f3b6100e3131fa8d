#pragma once

#include <PellmoraCore/Widgets/Widget.h>

#include <QObject>

namespace Pellmora {

class AppDocument;
class SettingsNavigation;
class WidgetWorkingCopies;

/// The working copy of the widget that the editor is open for, as the editor's presenters read and change it. It
/// closes the editor when the widget is gone.
class EditedWidget final : public QObject {
    Q_OBJECT

public:
    EditedWidget(AppDocument& document, SettingsNavigation& navigation, WidgetWorkingCopies& workingCopies);

    /// Empty while the editor is closed.
    [[nodiscard]] const Widget& widget() const { return m_widget; }
    void edit(const std::function<void(Widget&)>& change);
    void editNode(QUuid nodeID, const std::function<void(WidgetNode&)>& change);

Q_SIGNALS:
    void changed();
    /// The editor was opened or closed.
    void replaced();

private:
    void read();
    void closeIfGone();

    SettingsNavigation& m_navigation;
    WidgetWorkingCopies& m_workingCopies;
    Widget m_widget;
};

} // namespace Pellmora
