#pragma once

#include <PellmoraCore/Shelf/Activities/ShelfVocabulary.h>
#include <PellmoraCore/Shelf/Focus/ShelfFocusSession.h>
#include <PellmoraFoundation/Hook.h>
#include <PellmoraShelf/Services/ShelfHaptics.h>

#include <QObject>

namespace Pellmora {

/// The focus timer: a countdown that the user starts and stops from the focus card. It runs on the shelf's one-second
/// clock, which calls `evaluate`; when the time is up the shelf celebrates and shows the finished card for a while.
class ShelfFocusTimer final : public QObject {
    Q_OBJECT

public:
    /// How long the finished card shows, in seconds.
    static constexpr double finishedCardDuration = 8;

    struct Hooks {
        Hook<bool()> isRunning;
        /// The model's clock time, as its clock last wrote it.
        Hook<QDateTime()> now;
        Hook<qint64()> focusMinutes;
        Hook<bool()> hapticsEnabled;
        Hook<void(ShelfHaptics::Pattern)> playHaptic;
        /// Tells the triggers whether a session runs.
        Hook<void(bool running)> onFocusChange;
        Hook<void()> reselect;
        Hook<void()> presentationChanged;
        Hook<void(ShelfActivityKind, double seconds)> show;
        /// The activity holds a lease that runs past the model's clock time.
        Hook<bool(ShelfActivityKind)> hasLease;
    };

    explicit ShelfFocusTimer(Hooks hooks);

    [[nodiscard]] const std::optional<ShelfFocusSession>& session() const { return m_session; }
    /// A session that ended on its own is still being celebrated.
    [[nodiscard]] bool isFinishedShown() const;

    /// Starts a session of the preferred length, or restarts the one that runs. Only while the shelf runs.
    void start();
    /// Ends the session without celebrating it.
    void stop();
    /// Ends a session whose time is up, and celebrates it.
    void evaluate();

Q_SIGNALS:
    void changed();

private:
    void setSession(std::optional<ShelfFocusSession> session);

    Hooks m_hooks;
    std::optional<ShelfFocusSession> m_session;
};

} // namespace Pellmora
