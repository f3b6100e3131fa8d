/*
 * Fetches a cover from the address a player gives and tells its image type from its first bytes.
 * `read()` lets `contents()` choose the source by the form of the address. A source that fails
 * yields empty bytes, which `read()` turns into no cover, as it does with data over the size
 * limit.
 */
#include <PellmoraPlatform/Shelf/Media/ShelfMediaArtwork.h>

#include <PellmoraCore/Shelf/Media/ShelfMediaSnapshot.h>
#include <PellmoraFoundation/Tasks/Worker.h>
#include <PellmoraPlatform/WebService/Http.h>

#include <QFile>
#include <QFileInfo>

namespace Pellmora {
namespace {

/// In Base64 it still fits on one of the adapter's lines.
constexpr qint64 largestCover = 16 << 20;
constexpr auto downloadLimit = 10s;

QByteArray fileContents(const QString& path)
{
    // A device or a pipe might never end.
    QFile file(path);
    // Reads one byte past the limit, so that a larger file arrives as 16,777,217 bytes and
    // `read()` refuses it instead of taking a truncated cover.
    return QFileInfo(file).isFile() && file.open(QIODevice::ReadOnly) ? file.read(largestCover + 1) : QByteArray();
}

Task<QByteArray> download(Clock* clock, QUrl url)
{
    try {
        const Http::Response response =
            co_await Http::fetch(clock, {.url = url, .totalLimit = downloadLimit, .sizeLimit = largestCover});
        co_return response.isSuccess() ? response.body : QByteArray();
    } catch (const Error&) {
        // Cancellation has to end the task and not pass for a failed download.
        ThisTask::throwIfCancelled();
        co_return QByteArray();
    }
}

Task<QByteArray> contents(Clock* clock, QString address)
{
    // An address without the ";base64," mark has no second section and so gives no data.
    if (address.startsWith("data:"_L1))
        co_return QByteArray::fromBase64(address.section(";base64,"_L1, 1).toLatin1());
    const QUrl url(address);
    if (url.isLocalFile())
        co_return co_await onWorker([path = url.toLocalFile()] { return fileContents(path); });
    if (url.scheme() == "https"_L1)
        co_return co_await download(clock, url);
    // Any other scheme, plain HTTP included, gives no cover.
    co_return QByteArray();
}

} // namespace

Task<std::optional<ShelfMediaArtwork>> ShelfMediaArtwork::read(Clock* clock, QString address)
{
    const QByteArray data = co_await contents(clock, std::move(address));
    if (data.isEmpty() || data.size() > largestCover)
        co_return std::nullopt;
    // Data of an unrecognised format is kept, without a type.
    co_return ShelfMediaArtwork{data, mimeTypeFor(data)};
}

void ShelfMediaArtwork::attachTo(ShelfMediaTrack& track) const
{
    track.artworkData = data;
    track.artworkMimeType = mimeType;
}

std::optional<QString> ShelfMediaArtwork::mimeTypeFor(QByteArrayView data)
{
    if (data.startsWith("\x89PNG\r\n\x1A\n"))
        return u"image/png"_s;
    if (data.startsWith("\xFF\xD8\xFF"))
        return u"image/jpeg"_s;
    if (data.startsWith("GIF8"))
        return u"image/gif"_s;
    // Four bytes of length lie between the two marks, so the second fills bytes 8 to 11 and 12
    // bytes are needed.
    if (data.size() >= 12 && data.startsWith("RIFF") && data.sliced(8).startsWith("WEBP"))
        return u"image/webp"_s;
    // The `_ba` literals keep their zero byte. A plain literal would end there, and "MM" alone
    // would match.
    if (data.startsWith("II*\0"_ba) || data.startsWith("MM\0*"_ba))
        return u"image/tiff"_s;
    return std::nullopt;
}

} // namespace Pellmora
