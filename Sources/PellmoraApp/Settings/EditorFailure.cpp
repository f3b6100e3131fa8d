#include <PellmoraApp/Settings/EditorFailure.h>

#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Literals.h>

namespace Pellmora {

QString editorFailure(const AppModel& model)
{
    return model.preferenceEditingBlockedReason().value_or(
        model.errorMessage().value_or(L10n::translate(u"没能保存，原来的设置保持不变。"_s)));
}

} // namespace Pellmora
