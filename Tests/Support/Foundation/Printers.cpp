/*
 * Writes Qt values to a stream in the form that QDebug gives them, for GoogleTest's messages.
 */
#include <Support/Foundation/Printers.h>

#include <QDebug>

// GoogleTest finds these through argument-dependent lookup, so they have to share the namespace of
// Qt's types if Qt was built with one.
QT_BEGIN_NAMESPACE

void PrintTo(const QString& value, std::ostream* stream)
{
    *stream << QDebug::toString(value).toStdString();
}

void PrintTo(const QByteArray& value, std::ostream* stream)
{
    *stream << QDebug::toString(value).toStdString();
}

void PrintTo(const QUuid& value, std::ostream* stream)
{
    *stream << QDebug::toString(value).toStdString();
}

void PrintTo(const QDateTime& value, std::ostream* stream)
{
    *stream << QDebug::toString(value).toStdString();
}

void PrintTo(const QPointF& value, std::ostream* stream)
{
    *stream << QDebug::toString(value).toStdString();
}

void PrintTo(const QRectF& value, std::ostream* stream)
{
    *stream << QDebug::toString(value).toStdString();
}

QT_END_NAMESPACE
