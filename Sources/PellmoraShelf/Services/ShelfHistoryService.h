#pragma once

#include <PellmoraCore/Shelf/History/ShelfHistoryConfiguration.h>
#include <PellmoraFoundation/Tasks/Task.h>

#include <QObject>
#include <QUrl>

#include <expected>
#include <vector>

namespace Pellmora {

/// The files and clipboard entries the shelf keeps, in a folder of their own. Failures never escape: they are reported
/// as a sentence for the user.
class ShelfHistoryService : public QObject {
    Q_OBJECT

public:
    /// A configuration equal to the current one changes nothing.
    virtual void configure(const ShelfHistoryConfiguration& configuration) = 0;
    /// Loads the store and begins capture and retention.
    virtual Task<> start() = 0;
    virtual void stop() = 0;
    /// Copies a file into the store. The error is a sentence for the user.
    virtual Task<std::expected<ShelfHistoryRecord, QString>> addFile(QUrl file) = 0;
    /// Forgets the thumbnails made so far.
    virtual void clearThumbnails() = 0;

Q_SIGNALS:
    void changed(const std::vector<ShelfHistoryRecord>& records);
    /// Translated.
    void failed(const QString& description);
    void sharingPickerVisibilityChanged(bool visible);
};

/// Keeps nothing and reports nothing: a file handed to it is noted and dropped.
class InertShelfHistoryService final : public ShelfHistoryService {
public:
    void configure(const ShelfHistoryConfiguration& given) override { configuration = given.bounded(); }
    Task<> start() override
    {
        ++starts;
        co_return;
    }
    void stop() override { ++stops; }
    Task<std::expected<ShelfHistoryRecord, QString>> addFile(QUrl file) override
    {
        handed.push_back(std::move(file));
        co_return ShelfHistoryRecord{};
    }
    void clearThumbnails() override {}

    ShelfHistoryConfiguration configuration{};
    int starts = 0;
    int stops = 0;
    std::vector<QUrl> handed{};
};

} // namespace Pellmora
