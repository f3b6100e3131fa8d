/*
 * Answers pending requests with no decision while the shelf can't be shown, and repeats the walk
 * when an answer calls back in, instead of nesting another.
 */
#include <PellmoraShelf/Model/ShelfApprovalHandBack.h>

#include <QSet>

namespace Pellmora {

ShelfApprovalHandBack::ShelfApprovalHandBack(Hooks hooks)
    : m_hooks(std::move(hooks))
{
}

void ShelfApprovalHandBack::handBackInvisible()
{
    if (m_walking) {
        m_again = true;
        return;
    }
    m_walking = true;
    // Lasts for all passes, so a nonce still listed on the second is not answered twice.
    QSet<QString> answered;
    do {
        m_again = false;
        if (m_hooks.presentationAvailable())
            break;
        // A copy: an answer may replace the list it came from.
        for (const QString& nonce : m_hooks.pending()) {
            if (!answered.contains(nonce)) {
                answered.insert(nonce);
                m_hooks.answer(nonce, ShelfApprovalDecision::none);
            }
        }
    } while (m_again);
    m_walking = false;
}

} // namespace Pellmora
