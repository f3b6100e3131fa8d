#pragma once

#include <PellmoraDesktop/Tray/RemoteObject.h>
#include <PellmoraDesktop/Tray/TrayIcon.h>
#include <PellmoraFoundation/Tasks/RefreshLoop.h>

#include <QSet>

namespace Pellmora {

/// Another program's StatusNotifierItem: follows what it says about itself and passes clicks on to it.
class RemoteTrayItem : public QObject {
    Q_OBJECT

public:
    RemoteTrayItem(const QDBusConnection& bus, const TrayAddress& address, Clock& clock);

    /// Without the icon, which `icon()` has ready to draw.
    [[nodiscard]] const TrayItemProperties& properties() const { return m_properties; }
    [[nodiscard]] const TrayIcon& icon() const { return m_icon; }
    [[nodiscard]] std::optional<RemoteObject> menu() const;

    /// False for an item that is nothing but its menu.
    [[nodiscard]] bool hasActivation() const { return m_offersActivate && !m_properties.isMenu; }

    // Positions are in the screen's pixels.
    void activate(QPoint position);
    void secondaryActivate(QPoint position) const;
    /// Asks the program to pop up a menu of its own.
    void requestContextMenu(QPoint position) const;
    void scroll(QPoint angleDelta) const;

Q_SIGNALS:
    /// The item answered for the first time, or with something new.
    void changed();
    void activationRefused();

private Q_SLOTS:
    /// Asks again for what the signal says has changed.
    void hear(const QDBusMessage& signal);

private:
    Task<> start();
    void requestEverything();
    Task<> refresh();
    /// The property as it came, or an invalid value when the item does not have it. Nothing when it could not be
    /// read, so that everything is asked for in its place.
    Task<std::optional<QVariantMap>> fetch(QString name) const;
    Task<> sendActivation(QPoint position);

    RemoteObject m_remote;
    Clock& m_clock;
    /// The properties as the item last gave them, unpacked and without the pictures, so that a change of one that
    /// leaves the icon can be read with the rest.
    QVariantMap m_answer;
    TrayItemProperties m_properties;
    TrayIcon m_icon;
    bool m_hasAnswered = false;
    /// What to fetch at the next refresh: the changes of one item within a pause come as one.
    bool m_wantsEverything = false;
    QSet<QString> m_wanted;
    bool m_offersActivate = true;
    RefreshLoop m_refreshes;
    TaskHandle m_activation;
    TaskScope m_tasks;
};

} // namespace Pellmora
