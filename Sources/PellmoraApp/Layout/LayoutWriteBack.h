#pragma once

#include <PellmoraApp/Layout/LayoutBoard.h>
#include <PellmoraFoundation/Literals.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>

#include <QSet>

namespace Pellmora {

class AppDocument;
class Clock;
class CommandDrag;
class DiscoveryModel;
class ItemBindings;
class LayoutMirror;
class MenuBarImageModel;
class PresetCommands;
class TemporaryShows;

/// Makes the saved layout follow what the user moved by hand, so that the next arrangement doesn't undo it.
class LayoutWriteBack {
public:
    /// A bar that is still moving is read again so many times, and is then saved without the items that move.
    static constexpr int maximumDeferrals = 5;
    static constexpr auto deferralDelay = 1s;
    /// How far an item's window may be from where the scan saw the item.
    static constexpr double settledDistance = 6;

    struct Parts {
        AppDocument& document;
        DiscoveryModel& discovery;
        ItemBindings& bindings;
        const LayoutMirror& mirror;
        const MenuBarImageModel& images;
        const PresetCommands& presets;
        CommandDrag& commandDrag;
        TemporaryShows& temporaryShows;
        Clock& clock;
    };

    explicit LayoutWriteBack(Parts parts);

    [[nodiscard]] bool pendingIntentSync() const { return m_isPending; }
    /// Has the next complete observation saved that was read after the request.
    void request();
    void withdraw() { m_isPending = false; }
    /// The item is known to have landed, however its frames look.
    void markVerified(const QUuid& runtimeID) { m_verified.insert(runtimeID); }

    /// A complete observation has been published.
    void syncIntentFromLiveLayout(std::uint64_t revision);

private:
    void discard();
    [[nodiscard]] bool mustWait() const;
    [[nodiscard]] QSet<QUuid> unsettledItems() const;
    Task<> readAgainLater();
    void settleDraggedShows();
    [[nodiscard]] LayoutBoard::Sections sectionsWithout(QSet<QUuid> excluded) const;
    void save(const LayoutBoard::Sections& sections, std::uint64_t revision);

    Parts m_parts;
    bool m_isPending = false;
    int m_deferrals = 0;
    bool m_readingPredatesRequest = false; ///< The scan under way at the request may have seen the bar before.
    QSet<QUuid> m_verified;
    TaskScope m_tasks;
};

} // namespace Pellmora
