#pragma once

#include <QEasingCurve>
#include <QFont>
#include <QImage>
#include <QObject>

namespace Pellmora {

/// What the design kit's QML needs from C++. It has no state.
class Kit final : public QObject {
    Q_OBJECT

public:
    /// The interface's typefaces, at a size in points.
    Q_INVOKABLE static QFont font(int size, int weight = QFont::Normal);
    Q_INVOKABLE static QFont monospacedFont(int size);

    /// Views call these through `L10n`, which makes their bindings follow the language.
    Q_INVOKABLE static QString translate(const QString& text);
    Q_INVOKABLE static QString fill(const QString& pattern, const QStringList& arguments);

    /// The milliseconds until a spring is at rest. `response` is the period in seconds that it would swing with if
    /// nothing damped it; at a `damping` of 1 it just fails to overshoot.
    Q_INVOKABLE static int springDuration(qreal response, qreal damping);
    /// The spring's way from 0 to 1 in that time.
    Q_INVOKABLE static QEasingCurve springCurve(qreal damping);

    Q_INVOKABLE static QImage applicationIcon(int pixels);
    Q_INVOKABLE static QStringList symbolsMatching(const QString& query);
    /// Minutes since midnight for a text such as "9:30", "0930" or "9"; -1 for anything else.
    Q_INVOKABLE static int minutesOfDay(const QString& text);
};

} // namespace Pellmora
