#pragma once

#include <QDateTime>
#include <QRectF>
#include <QString>
#include <QUuid>

#include <ostream>

// Makes Qt's values readable in the message of a failed expectation.
QT_BEGIN_NAMESPACE

void PrintTo(const QString& value, std::ostream* stream);
void PrintTo(const QByteArray& value, std::ostream* stream);
void PrintTo(const QUuid& value, std::ostream* stream);
void PrintTo(const QDateTime& value, std::ostream* stream);
void PrintTo(const QPointF& value, std::ostream* stream);
void PrintTo(const QRectF& value, std::ostream* stream);

QT_END_NAMESPACE
