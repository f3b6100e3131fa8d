#pragma once

#include <PellmoraApp/Settings/SettingsPage.h>

#include <QObject>
#include <QUuid>

namespace Pellmora {

/// Where the user is in the settings window. It outlives the window, so anyone can choose the page before opening it.
class SettingsNavigation : public QObject {
    Q_OBJECT

public:
    [[nodiscard]] SettingsPage page() const { return m_page; }
    void setPage(SettingsPage page) { publish(m_page, page); }

    [[nodiscard]] bool isWindowOpen() const { return m_isWindowOpen; }
    void setWindowOpen(bool isOpen) { publish(m_isWindowOpen, isOpen); }

    /// The widget whose editor takes the place of the widgets page.
    [[nodiscard]] std::optional<QUuid> editingWidget() const { return m_editingWidget; }
    void setEditingWidget(std::optional<QUuid> id) { publish(m_editingWidget, id); }

    [[nodiscard]] bool showsWidgetTutorial() const { return m_showsWidgetTutorial; }
    void setShowsWidgetTutorial(bool shows) { publish(m_showsWidgetTutorial, shows); }

Q_SIGNALS:
    void changed();

private:
    template <typename T>
    void publish(T& field, const T& value)
    {
        if (std::exchange(field, value) != value)
            Q_EMIT changed();
    }

    SettingsPage m_page = SettingsPage::layout;
    bool m_isWindowOpen = false;
    std::optional<QUuid> m_editingWidget;
    bool m_showsWidgetTutorial = false;
};

} // namespace Pellmora
