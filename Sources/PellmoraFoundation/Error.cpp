/*
 * Turns failures into text, taking what() as UTF-8 for every known exception.
 */
#include <PellmoraFoundation/Error.h>

namespace Pellmora {

// The bytes are kept beside the text because what() hands out a pointer into them.
Error::Error(QString reason)
    : m_reason(std::move(reason))
    , m_utf8(m_reason.toUtf8())
{
}

QString outcomeReason(const std::exception& error)
{
    return QString::fromUtf8(error.what());
}

QString outcomeReason(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return outcomeReason(known);
    } catch (...) {
        return u"Unknown error"_s;
    }
}

} // namespace Pellmora
