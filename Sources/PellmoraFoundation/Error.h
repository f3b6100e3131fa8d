#pragma once

#include <PellmoraFoundation/Literals.h>

#include <QByteArray>

#include <exception>

namespace Pellmora {

/// The base of every failure that Pellmora throws.
class Error : public std::exception {
public:
    explicit Error(QString reason);

    /// What went wrong, untranslated: the text of an outcome that reports this failure.
    [[nodiscard]] const QString& outcomeReason() const noexcept { return m_reason; }
    [[nodiscard]] const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_reason;
    QByteArray m_utf8;
};

/// The reason of any exception, whether or not it is one of ours.
[[nodiscard]] QString outcomeReason(const std::exception& error);
[[nodiscard]] QString outcomeReason(const std::exception_ptr& error);

} // namespace Pellmora
