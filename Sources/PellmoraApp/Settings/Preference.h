#pragma once

#include <QObject>
#include <QVariant>

namespace Pellmora {

class AppDocument;

/// One preference, named by its stored path, as a control binds it. The value is always the model's, so a change that
/// is refused snaps back, and the window's error banner says why. It sleeps with its page.
class Preference final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariant value READ value NOTIFY valueChanged)
    /// The presenter that it came from.
    Q_PROPERTY(QObject* page READ parent CONSTANT)

public:
    Preference(AppDocument& document, QString path, QObject* parent);

    [[nodiscard]] QVariant value() const { return m_value; }
    Q_INVOKABLE void request(const QVariant& value);

Q_SIGNALS:
    void valueChanged();

private:
    void read();

    AppDocument& m_document;
    QString m_path;
    QVariant m_value;
    bool m_stale = false;
    QMetaObject::Connection m_following;
};

} // namespace Pellmora
