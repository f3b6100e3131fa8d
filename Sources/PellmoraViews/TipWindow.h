#pragma once

#include <QPointer>
#include <QRasterWindow>

namespace Pellmora {

/// A tool tip in plain text. It appears beside the pointer a moment after it is made and goes when it is destroyed.
/// It is a window of its own, so that it is whole even over a panel smaller than itself.
class TipWindow final : public QRasterWindow {
public:
    TipWindow(QObject* owner, QString text, bool dark);

    [[nodiscard]] bool belongsTo(const QObject* owner) const { return m_owner == owner; }

private:
    void appear();
    void paintEvent(QPaintEvent*) override;

    QPointer<QObject> m_owner;
    QString m_text;
    bool m_dark;
};

} // namespace Pellmora
