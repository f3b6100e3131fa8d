/*
 * Answers requests for window pictures from a small store per window, and captures only what the
 * store lacks. Requests are filtered first; each one left is looked up by size, scale and content,
 * and on a miss a capture is tried, unless that key has failed too recently or too often. Pictures
 * and failures share one entry per window, which lives only as long as each call to images asks
 * for that window. The fresh variant uses the same filter and blank test but leaves the store
 * alone.
 */
#include <PellmoraPlatform/Images/MenuBarItemImageService.h>

#include <PellmoraFoundation/Clock.h>
#include <PellmoraPlatform/Discovery/MenuBarWindowLocator.h>
#include <PellmoraPlatform/Images/ImageContent.h>
#include <PellmoraPlatform/Images/ScreenCapturePermission.h>
#include <PellmoraPlatform/Images/WindowImageCapturing.h>

#include <cmath>

namespace Pellmora {

namespace {

constexpr QSize blankTestSize{256, 64};
constexpr int faintestInk = 8;
constexpr int fewestInkedPixels = 4;

bool isPlausible(const ItemCaptureRequest& request)
{
    const QRectF& frame = request.frame;
    const QSizeF largest = MenuBarWindowLocator::maxWindowSize;
    // A NaN width or height fails its comparisons and an infinite one exceeds the largest size, so
    // only the position and the scale need the explicit test.
    return std::isfinite(frame.x()) && std::isfinite(frame.y()) && frame.width() > 0 && frame.width() <= largest.width()
           && frame.height() > 0 && frame.height() <= largest.height() && std::isfinite(request.backingScaleFactor)
           && request.backingScaleFactor > 0;
}

/// Of two items that claim one window, neither can be believed.
QList<ItemCaptureRequest> usable(QList<ItemCaptureRequest> requests)
{
    // Implausible requests go first, so that they neither count towards the limit nor spoil a good
    // request's claim to its window.
    requests.removeIf(std::not_fn(isPlausible));
    if (requests.size() > MenuBarItemImageService::maxRequests)
        return {};

    QHash<WindowNumber, int> claims;
    for (const auto& request : requests)
        ++claims[request.windowID];
    requests.removeIf([&](const ItemCaptureRequest& request) { return claims.value(request.windowID) > 1; });
    return requests;
}

bool isBlank(const QImage& image)
{
    const QImage reduced = ImageContent::render(image, image.size().boundedTo(blankTestSize));
    const auto isInked = [](ImageContent::Pixel pixel) { return pixel.alpha >= faintestInk; };
    // Only alpha counts, so black text on a clear ground is inked. Three pixels of alpha 8 or more
    // are still blank, four are not.
    return std::ranges::count_if(ImageContent::pixels(reduced), isInked) < fewestInkedPixels;
}

} // namespace

MenuBarItemImageService::MenuBarItemImageService(const WindowImageCapturing& capturer,
                                                 const ScreenCapturePermissionProviding& permission, const Clock& clock,
                                                 CaptureRetries retries)
    : m_capturer(capturer)
    , m_permission(permission)
    , m_clock(clock)
    , m_retries{retries.backoff, std::max(retries.maxAttempts, 1)}
{
}

QHash<QUuid, QImage> MenuBarItemImageService::images(const QList<ItemCaptureRequest>& requests)
{
    const auto live = m_permission.isGranted() ? usable(requests) : QList<ItemCaptureRequest>();
    // Without permission, or with too long a list, live is empty and this forgets every window,
    // its failures included.
    std::erase_if(m_windows, [&](const auto& window) {
        return std::ranges::find(live, window.first, &ItemCaptureRequest::windowID) == live.end();
    });

    // One instant serves the whole batch, so the time its captures take doesn't count towards any
    // backoff.
    const Instant now = m_clock.now();
    QHash<QUuid, QImage> pictures;
    for (const auto& request : live) {
        if (const QImage image = picture(request, now); !image.isNull())
            pictures.insert(request.id, image);
    }
    return pictures;
}

QHash<QUuid, QImage> MenuBarItemImageService::freshImages(const QList<ItemCaptureRequest>& requests) const
{
    if (!m_permission.isGranted())
        return {};

    QHash<QUuid, QImage> pictures;
    for (const auto& request : usable(requests)) {
        if (ThisTask::isCancelled())
            break;
        if (const QImage image = capture(request.windowID); !image.isNull())
            pictures.insert(request.id, image);
    }
    return pictures;
}

void MenuBarItemImageService::retryMissing()
{
    for (auto& [number, window] : m_windows)
        window.failures.clear();
}

void MenuBarItemImageService::clear()
{
    m_windows.clear();
}

QImage MenuBarItemImageService::picture(const ItemCaptureRequest& request, Instant now)
{
    const Key key{request.frame.size(), request.backingScaleFactor, request.contentKey};
    // The reference stays valid through attempt, which finds the same entry and appends to this
    // very list. A hit doesn't move a picture, so the oldest capture is dropped first, however
    // often it is used.
    const auto& recent = m_windows[request.windowID].recent;
    if (const auto cached = std::ranges::find(recent, key, &Picture::key); cached != recent.end())
        return cached->image;

    if (!ThisTask::isCancelled())
        attempt(request.windowID, key, now);
    // After a success this is the new picture; otherwise it may show another size or content than
    // the request names.
    return recent.isEmpty() ? QImage() : recent.last().image;
}

void MenuBarItemImageService::attempt(WindowNumber windowID, const Key& key, Instant now)
{
    auto& [recent, failures] = m_windows[windowID];
    int failed = 0;
    if (const auto failure = std::ranges::find(failures, key, &Failure::key); failure != failures.end()) {
        // With the defaults, a key that failed at 0 s is skipped at 0.5 s and tried again from 1 s
        // on; after the third failure it is left alone until its failures are forgotten. Another
        // size or content is another key and starts from zero.
        if (failure->count >= m_retries.maxAttempts || now - failure->last < m_retries.backoff)
            return;
        failed = failure->count;
        failures.erase(failure);
    }

    const QImage image = capture(windowID);
    if (image.isNull()) {
        failures.append({key, failed + 1, now});
        return;
    }
    recent.append({key, image});
    if (recent.size() > picturesPerWindow)
        recent.removeFirst();
}

QImage MenuBarItemImageService::capture(WindowNumber windowID) const
{
    const QImage image = m_capturer.capture(windowID);
    return isBlank(image) ? QImage() : image;
}

} // namespace Pellmora
