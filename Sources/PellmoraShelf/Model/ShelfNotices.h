#pragma once

#include <PellmoraCore/Shelf/Activities/ShelfVocabulary.h>
#include <PellmoraCore/Shelf/ShelfNotice.h>
#include <PellmoraCore/Shelf/ShelfNoticeThrottle.h>
#include <PellmoraFoundation/Hook.h>

#include <QObject>

namespace Pellmora {

class Clock;

/// Puts short messages from widgets and from the shelf itself into the notch, a few at a time, and says why one could
/// not be shown. What the island presents is decided by the activities; this only places the notice's lease.
class ShelfNotices final : public QObject {
    Q_OBJECT

public:
    struct Hooks {
        Hook<bool()> isRunning;
        /// Some screen can show the shelf now.
        Hook<bool()> presentationAvailable;
        /// Leases the activity for so many seconds.
        Hook<void(ShelfActivityKind, double seconds)> show;
    };

    ShelfNotices(const Clock& clock, Hooks hooks);

    /// Shows the notice, or drops it quietly when too many came lately. The translated reason when it can't be shown.
    std::optional<QString> post(const ShelfNotice& notice);

    /// The last notice shown; it stays after its lease has run out.
    [[nodiscard]] const std::optional<ShelfNotice>& current() const { return m_current; }
    /// Forgets the last notice, as when the shelf stops. The throttle remembers what it admitted.
    void clear();

Q_SIGNALS:
    void changed();

private:
    const Clock& m_clock;
    Hooks m_hooks;
    ShelfNoticeThrottle m_throttle;
    std::optional<ShelfNotice> m_current;
};

} // namespace Pellmora
