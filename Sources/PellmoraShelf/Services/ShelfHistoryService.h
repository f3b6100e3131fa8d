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

/// Keeps nothing and reports nothing: a file handed to it is dropped.
class InertShelfHistoryService final : public ShelfHistoryService {
public:
    void configure(const ShelfHistoryConfiguration&) override {}
    Task<> start() override { co_return; }
    void stop() override {}
    Task<std::expected<ShelfHistoryRecord, QString>> addFile(QUrl) override { co_return ShelfHistoryRecord{}; }
    void clearThumbnails() override {}
};

} // namespace Pellmora
