#pragma once

#include <PellmoraFixture/Publishing/PublishedTrayItem.h>
#include <PellmoraFixture/Publishing/PublishedTrayMenu.h>

#include <QTimer>

#include <SampleTray/SampleApplication.h>

namespace Pellmora {

/// A tray item with a menu of every kind of entry, which obeys commands and prints what happens to it.
class SampleItem : public PublishedTrayItem {
public:
    /// The first item of a program has the `Id` "status", the second "status-2", and so on.
    SampleItem(const SampleApplication& application, int index);

    /// Runs a command of those in `commandHelp`; false when there is no such command.
    bool obey(const QString& line);

    [[nodiscard]] static QString commandHelp();
    static void report(const QString& line);

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override;

private:
    struct Command;
    [[nodiscard]] static const QList<Command>& commands();

    void buildMenu();
    void menuEvent(int id, const QString& event);
    void change(const QString& property, const QVariant& value, const QString& signal);
    [[nodiscard]] QVariant glyph(const QString& name) const;

    void setStatus(const QString& status);
    void addEntries(int count);
    void nestMenus(int depth);
    void lieAboutPixmaps();
    void showHugeIcon(int side);
    void flood(std::chrono::milliseconds interval);

    SampleApplication m_application;
    PublishedTrayMenu m_menu;
    QList<int> m_radios;
    bool m_hasActivation = true;
    QTimer m_flood;
};

} // namespace Pellmora
