/*
 * Shows the updater's messages as alerts and turns the chosen button into an answer.
 */
#include <PellmoraPlatform/Updates/UpdateDialogs.h>

#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraDesktop/Windows/Alert.h>

namespace Pellmora {

Task<bool> UpdateAlerts::offer(QString headline, QString detail)
{
    const QStringList buttons{L10n::translate(u"安装并重新打开"_s), L10n::translate(u"以后再更新"_s)};
    // Button 0 is the first in the list above, so swapping the texts would turn a refusal into
    // consent.
    co_return (co_await present({headline, detail, buttons})).button == 0;
}

Task<> UpdateAlerts::tell(QString headline, QString detail)
{
    co_await present({headline, detail, {L10n::translate(u"好"_s)}});
}

} // namespace Pellmora
