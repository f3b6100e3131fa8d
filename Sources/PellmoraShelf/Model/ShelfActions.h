#pragma once

#include <PellmoraCore/Shelf/Calendar/ShelfCalendarSnapshot.h>
#include <PellmoraCore/Shelf/Media/ShelfMediaCommand.h>
#include <PellmoraCore/Shelf/Media/ShelfMediaCommandResult.h>
#include <PellmoraFoundation/Hook.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>
#include <PellmoraShelf/Model/ShelfPresentation.h>

#include <QUrl>
#include <QUuid>

namespace Pellmora {

class ShelfHistoryService;
class ShelfMediaControl;
class ShelfOpener;

/// What the user does on the shelf that reaches outside it: files dropped on the island, the calendar application, a
/// meeting's link and the player. No failure goes back to a view: each becomes one sentence in the model's last error.
class ShelfActions final {
public:
    struct Parts {
        ShelfHistoryService& history;
        ShelfMediaControl& media;
        ShelfOpener& opener;
        ShelfPresentation& presentation;
    };
    struct Hooks {
        Hook<bool()> isRunning;
        Hook<bool()> trayEnabled;
        /// Renewed whenever the services start or stop.
        Hook<QUuid()> generation;
        /// The sentence is translated.
        Hook<void(const QString& sentence)> reportError;
    };

    ShelfActions(Parts parts, Hooks hooks);

    /// Opens the files page and adds each dropped file to the history, in order, until the shelf stops or restarts.
    /// What is not a file is passed over; a file that can't be taken is reported and the next one is added.
    void receiveFiles(const QList<QUrl>& urls, std::optional<ShelfScreenId> screen);
    void openCalendarApp();
    /// Nothing for an event without a link.
    void openMeeting(const ShelfCalendarEvent& event);
    void playPause();
    void nextTrack();
    void previousTrack();
    /// Seconds from the start of the track.
    void seek(double position);
    void openPlayer();

    /// The sentence for a failed command, translated.
    [[nodiscard]] static QString mediaFailure(ShelfMediaCommandFailure failure);

private:
    void runMedia(std::optional<ShelfMediaCommand> command);

    Parts m_parts;
    Hooks m_hooks;
    TaskScope m_tasks;
};

} // namespace Pellmora
