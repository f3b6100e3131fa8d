#include <PellmoraApp/StatusItem/CustomIcon.h>

#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/StatusItem/StatusItemIcon.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Files.h>

#include <QFile>
#include <QImageReader>

namespace Pellmora {
namespace {

constexpr int pixelsPerPoint = 2;

QImage readPicture(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    return reader.read();
}

/// What we store is a PNG, and one that came in with imported settings is found by its content. Asking every image
/// plugin first, or about a picture that is not there, would load them all at each start.
QImage readStoredPicture(const QString& path)
{
    if (!QFile::exists(path))
        return {};
    QImageReader reader(path, "png");
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    return picture.isNull() ? readPicture(path) : picture;
}

} // namespace

CustomIcon::CustomIcon(AppDocument& document, QString folder)
    : m_document(document)
    , m_folder(std::move(folder))
{
    // Earlier versions left this behind.
    QFile::remove(m_folder + u"/menu-bar-icon-draft.png"_s);
}

QString CustomIcon::path() const
{
    return m_folder + u"/menu-bar-icon.png"_s;
}

const QImage& CustomIcon::image() const
{
    if (!m_image) {
        m_image = readStoredPicture(path());
        m_image->setDevicePixelRatio(pixelsPerPoint);
    }
    return *m_image;
}

void CustomIcon::choose(const QString& picturePath)
{
    if (m_document.isPreview() || m_document.editingBlocked())
        return;

    const std::optional<QByteArray> icon = StatusItemIcon::storableImage(readPicture(picturePath));
    if (!icon)
        return m_document.setErrorMessage(L10n::translate(u"无法读取这张图片，请换一张 PNG、JPEG 或 PDF 图片。"_s));

    std::optional<QByteArray> previous;
    try {
        previous = read();
        write(icon);
    } catch (const FileError& error) {
        return m_document.setErrorMessage(L10n::format(u"图片未能保存：%@"_s, L10n::error(error)));
    }

    if (!m_document.editPreferences(
            [](AppPreferences& preferences) { preferences.menuBarIcon.style = MenuBarIconStyle::custom; }))
        restore(previous);
}

std::optional<QByteArray> CustomIcon::read() const
{
    return Files::read(path());
}

void CustomIcon::write(const std::optional<QByteArray>& contents)
{
    if (contents)
        Files::writeAtomically(path(), *contents);
    else
        Files::remove(path());

    m_image.reset();
    ++m_revision;
    Q_EMIT changed();
}

void CustomIcon::restore(const std::optional<QByteArray>& contents)
{
    try {
        write(contents);
    } catch (const FileError& error) {
        m_document.setErrorMessage(L10n::format(u"图片未能恢复：%@"_s, L10n::error(error)));
    }
}

} // namespace Pellmora

#include "moc_CustomIcon.cpp"
