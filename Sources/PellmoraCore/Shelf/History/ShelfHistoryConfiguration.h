#pragma once

#include <QSet>
#include <QString>
#include <QUuid>

#include <algorithm>

/// How the history of files and of the clipboard keeps its records. The limits and retentions stay within what the
/// store can hold, however the values were come by.
namespace Pellmora {

struct ShelfHistoryConfiguration {
    static constexpr qint64 maximumFiles = 6;
    static constexpr qint64 maximumClipboardItems = 500;

    qint64 fileLimit = maximumFiles;
    qint64 clipboardLimit = 50;
    /// Seconds.
    double fileRetentionInterval = 86'400;
    double clipboardRetentionInterval = 86'400;
    bool fileDeleteOnSuccessfulDrag = false;
    bool clipboardDeleteOnSuccessfulDrag = false;
    bool clipboardEnabled = false;
    bool clipboardFilterSensitive = true;
    QSet<QString> ignoredBundleIdentifiers{};
    bool deduplicateClipboard = true;

    /// The same values, each within its bounds.
    [[nodiscard]] ShelfHistoryConfiguration bounded() const
    {
        ShelfHistoryConfiguration result = *this;
        result.fileLimit = std::clamp<qint64>(fileLimit, 1, maximumFiles);
        result.clipboardLimit = std::clamp<qint64>(clipboardLimit, 1, maximumClipboardItems);
        result.fileRetentionInterval = fileRetentionInterval > 0 ? fileRetentionInterval : 0;
        result.clipboardRetentionInterval = clipboardRetentionInterval > 0 ? clipboardRetentionInterval : 0;
        return result;
    }

    friend bool operator==(const ShelfHistoryConfiguration&, const ShelfHistoryConfiguration&) = default;
};

/// One file or clipboard entry kept by the history.
struct ShelfHistoryRecord {
    QUuid id{};
    QString title{};

    friend bool operator==(const ShelfHistoryRecord&, const ShelfHistoryRecord&) = default;
};

} // namespace Pellmora
