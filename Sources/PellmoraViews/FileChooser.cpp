#include <PellmoraViews/FileChooser.h>

#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraDesktop/Symbols/Symbols.h>
#include <PellmoraFoundation/Literals.h>

#include <QFileDialog>
#include <QGuiApplication>
#include <QSplitter>
#include <QStandardPaths>
#include <QToolButton>
#include <QWindow>

namespace Pellmora {

namespace {

constexpr QSize dialogSize{720, 460};
constexpr int sidebarWidth = 150;
constexpr int symbolSize = 16;

QList<QUrl> places()
{
    using enum QStandardPaths::StandardLocation;
    QList<QUrl> urls;
    for (const auto place : {HomeLocation, DesktopLocation, DocumentsLocation, DownloadLocation, PicturesLocation}) {
        const QUrl url = QUrl::fromLocalFile(QStandardPaths::writableLocation(place));
        if (QFileInfo::exists(url.toLocalFile()) && !urls.contains(url))
            urls.append(url);
    }
    return urls;
}

/// Where the desktop has no dialog to offer, Qt shows one of its own, with dated icons and columns that are cut short.
/// The desktop's dialog has none of the parts that are looked for here.
void dressFallback(QFileDialog& dialog)
{
    auto* splitter = dialog.findChild<QSplitter*>();
    if (!splitter)
        return;
    dialog.resize(dialogSize);
    splitter->setSizes({sidebarWidth, dialogSize.width() - sidebarWidth});
    dialog.setViewMode(QFileDialog::List);
    dialog.setSidebarUrls(places());

    const QHash<QString, QString> symbols{
        {u"backButton"_s, u"chevron.left"_s},        {u"forwardButton"_s, u"chevron.right"_s},
        {u"toParentButton"_s, u"arrow.up"_s},        {u"newFolderButton"_s, u"plus"_s},
        {u"listModeButton"_s, u"square.grid.2x2"_s}, {u"detailModeButton"_s, u"list.bullet"_s}};
    const QColor ink = dialog.palette().color(QPalette::ButtonText);
    for (const auto& [name, symbol] : symbols.asKeyValueRange()) {
        if (auto* button = dialog.findChild<QToolButton*>(name))
            button->setIcon(QPixmap::fromImage(Symbols::image(symbol, ink, symbolSize, dialog.devicePixelRatio())));
    }
}

class Dialog final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    /// The accept button takes a selected folder, where it would otherwise enter it.
    bool takesFolders = false;

    void accept() override
    {
        const QString path = selectedFiles().value(0);
        if (!takesFolders || !QFileInfo(path).isDir())
            return QFileDialog::accept();
        Q_EMIT fileSelected(path);
        done(Accepted); // What QDialog::accept does, without the file dialog's own acceptance.
    }
};

} // namespace

FileChooser::~FileChooser()
{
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

void FileChooser::chooseFileOrFolder()
{
    auto& dialog = static_cast<Dialog&>(makeDialog());
    // No desktop's own dialog offers both.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.takesFolders = true;
    present(dialog, L10n::translate(u"选择"_s));
}

void FileChooser::chooseDestination(const QString& suggestedName)
{
    QFileDialog& dialog = makeDialog();
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QFileInfo(suggestedName).suffix());
    dialog.selectFile(suggestedName);
    present(dialog, L10n::translate(u"保存"_s));
}

QFileDialog& FileChooser::makeDialog()
{
    if (m_dialog)
        m_dialog->close();
    m_dialog = new Dialog(nullptr, title, folder.isEmpty() ? QDir::homePath() : folder, patterns.join(u' '));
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
    dressFallback(dialog);
    // Modal to the asking window alone: the menu bar is a window of this program too, and must go on working.
    dialog.setWindowModality(Qt::WindowModal);
    dialog.winId();
    dialog.windowHandle()->setTransientParent(QGuiApplication::focusWindow());
    dialog.show();
}

} // namespace Pellmora

#include "moc_FileChooser.cpp"
