/*
 * Picks the text for a failed edit: the reason that blocks editing, else the document's error,
 * else a general sentence.
 */
#include <PellmoraApp/Settings/EditorFailure.h>

#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Literals.h>

namespace Pellmora {

QString editorFailure(const AppDocument& document)
{
    return document.preferenceEditingBlockedReason().value_or(
        document.errorMessage().value_or(L10n::translate(u"没能保存，原来的设置保持不变。"_s)));
}

} // namespace Pellmora
