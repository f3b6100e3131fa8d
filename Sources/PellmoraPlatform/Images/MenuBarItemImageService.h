#pragma once

#include <PellmoraDesktop/MenuBar/WindowList.h>
#include <PellmoraFoundation/Time.h>

#include <QHash>
#include <QImage>
#include <QUuid>

#include <unordered_map>

namespace Pellmora {

class Clock;
class ScreenCapturePermissionProviding;
class WindowImageCapturing;

struct ItemCaptureRequest {
    QUuid id;
    WindowNumber windowID = 0;
    QRectF frame;
    double backingScaleFactor = 1;
    /// Names what the item shows now: another text asks for another picture.
    QString contentKey{};
};

struct CaptureRetries {
    Duration backoff = 1s;
    int maxAttempts = 3;
};

/// Takes the pictures of status items. It refuses blank ones, keeps the good ones, and gives up on a window that keeps
/// failing. An item without a picture is simply missing from a result.
class MenuBarItemImageService {
public:
    /// A longer list of requests is not a menu bar, and gets no pictures at all.
    static constexpr qsizetype maxRequests = 64;
    static constexpr qsizetype picturesPerWindow = 4;

    MenuBarItemImageService(const WindowImageCapturing& capturer, const ScreenCapturePermissionProviding& permission,
                            const Clock& clock, CaptureRetries retries = {});

    /// Captures what it doesn't have yet, and forgets the windows that are not asked for. A window that can't be
    /// captured now is answered with its last picture.
    [[nodiscard]] QHash<QUuid, QImage> images(const QList<ItemCaptureRequest>& requests);
    /// Captures all of them now, and remembers nothing.
    [[nodiscard]] QHash<QUuid, QImage> freshImages(const QList<ItemCaptureRequest>& requests) const;

    /// Lets the next `images` try the failed windows again.
    void retryMissing();
    void clear();

private:
    /// What tells the pictures of one window apart.
    struct Key {
        QSizeF size;
        double scale = 0;
        QString contentKey;

        bool operator==(const Key&) const = default;
    };

    struct Picture {
        Key key;
        QImage image;
    };

    struct Failure {
        Key key;
        int count = 0;
        Instant last;
    };

    struct Window {
        QList<Picture> recent; ///< The oldest first.
        QList<Failure> failures;
    };

    [[nodiscard]] QImage picture(const ItemCaptureRequest& request, Instant now);
    void attempt(WindowNumber windowID, const Key& key, Instant now);
    [[nodiscard]] QImage capture(WindowNumber windowID) const;

    const WindowImageCapturing& m_capturer;
    const ScreenCapturePermissionProviding& m_permission;
    const Clock& m_clock;
    CaptureRetries m_retries;
    std::unordered_map<WindowNumber, Window> m_windows;
};

} // namespace Pellmora
