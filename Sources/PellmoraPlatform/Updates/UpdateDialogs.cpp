#include <PellmoraPlatform/Updates/UpdateDialogs.h>

#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Tasks/Signals.h>

#include <QMessageBox>

namespace Pellmora {
namespace {

Task<> present(QMessageBox& alert, QString headline, QString detail)
{
    alert.setWindowTitle(L10n::translate(u"软件更新"_s));
    alert.setTextFormat(Qt::PlainText);
    alert.setText(headline + "\n\n"_L1 + detail); // An informative text would be read as markup.
    alert.setModal(false);
    alert.setAttribute(Qt::WA_QuitOnClose, false);
    alert.show();
    co_await nextSignal(&alert, &QMessageBox::finished);
}

} // namespace

Task<bool> UpdateAlerts::offer(QString headline, QString detail)
{
    QMessageBox alert;
    alert.addButton(L10n::translate(u"安装并重新打开"_s), QMessageBox::AcceptRole);
    alert.addButton(L10n::translate(u"以后再更新"_s), QMessageBox::RejectRole);
    co_await present(alert, headline, detail);
    co_return alert.buttonRole(alert.clickedButton()) == QMessageBox::AcceptRole;
}

Task<> UpdateAlerts::tell(QString headline, QString detail)
{
    QMessageBox alert;
    alert.addButton(L10n::translate(u"好"_s), QMessageBox::AcceptRole);
    co_await present(alert, headline, detail);
}

} // namespace Pellmora
