#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

namespace Pellmora {

/// Keeps the program to one copy per session by owning a bus name, through which later copies ask it to come forward.
class SingleInstance final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "io.kestu.pellmora.Application")

public:
    enum class Claim {
        granted, ///< This is the only copy, for as long as the object lives.
        handedOff, ///< Another copy runs and has been asked to reopen.
        failed, ///< The bus can't be reached or refuses the name.
    };

    SingleInstance(QDBusConnection bus, QString name);
    ~SingleInstance() override;

    [[nodiscard]] Claim claim();

public Q_SLOTS:
    Q_SCRIPTABLE void Reopen() { Q_EMIT reopenRequested(); }

Q_SIGNALS:
    void reopenRequested();

private:
    QDBusConnection m_bus;
    QString m_name;
    bool m_ownsName = false;
};

} // namespace Pellmora
