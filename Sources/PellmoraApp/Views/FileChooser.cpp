/*
 * Opens file dialogs for an existing file, a folder or a place to save. Each request gets a new
 * dialog from makeDialog, sets its mode, and shows it through present, which returns at once. The
 * answer arrives later through the chosen signal; a cancelled dialog sends none.
 */
#include <PellmoraApp/Views/FileChooser.h>

#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Literals.h>

#include <QFileDialog>
#include <QGuiApplication>
#include <QWindow>

namespace Pellmora {

FileChooser::~FileChooser()
{
    // The dialog has no parent widget that would delete it along with the chooser.
    if (m_dialog)
        m_dialog->deleteLater();
}

void FileChooser::chooseFile()
{
    QFileDialog& dialog = makeDialog();
    dialog.setFileMode(QFileDialog::ExistingFile);
    present(dialog, L10n::translate(u"选择"_s));
}

void FileChooser::chooseFolder()
{
    QFileDialog& dialog = makeDialog();
    dialog.setFileMode(QFileDialog::Directory);
    present(dialog, L10n::translate(u"选择"_s));
}

void FileChooser::chooseDestination(const QString& suggestedName)
{
    QFileDialog& dialog = makeDialog();
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets that of the suggestion: "clock.json" gives "json".
    dialog.setDefaultSuffix(QFileInfo(suggestedName).suffix());
    dialog.selectFile(suggestedName);
    present(dialog, L10n::translate(u"保存"_s));
}

QFileDialog& FileChooser::makeDialog()
{
    // A new request replaces a dialog that is still open.
    if (m_dialog)
        m_dialog->close();
    m_dialog = new QFileDialog(nullptr, title, folder.isEmpty() ? QDir::homePath() : folder, patterns.join(u' '));
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_dialog, &QFileDialog::fileSelected, this, &FileChooser::chosen);
    return *m_dialog;
}

void FileChooser::present(QFileDialog& dialog, const QString& acceptTitle)
{
    dialog.setLabelText(QFileDialog::Accept, acceptTitle);
    dialog.setLabelText(QFileDialog::Reject, L10n::translate(u"取消"_s));
    dialog.setLabelText(QFileDialog::LookIn, L10n::translate(u"位置"_s));
    dialog.setLabelText(QFileDialog::FileName, L10n::translate(u"名称"_s));
    dialog.setLabelText(QFileDialog::FileType, L10n::translate(u"类型"_s));
    // Modal to the asking window alone: the menu bar is a window of this program too, and must go on working.
    dialog.setWindowModality(Qt::WindowModal);
    // Asking for the id creates the native window; before that, windowHandle() would return null
    // in the next line.
    dialog.winId();
    dialog.windowHandle()->setTransientParent(QGuiApplication::focusWindow());
    dialog.show();
}

} // namespace Pellmora

#include "moc_FileChooser.cpp"
