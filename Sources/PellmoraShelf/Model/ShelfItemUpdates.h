#pragma once

#include <PellmoraCore/Shelf/Activities/ShelfVocabulary.h>
#include <PellmoraFoundation/Hook.h>
#include <PellmoraShelf/Model/ShelfHost.h>

#include <QObject>

namespace Pellmora {

/// The latest watched item change that the notch offers, and opening it: the item's menu opens on the user's behalf,
/// even from a hidden section, and the card that offered it goes.
class ShelfItemUpdates final : public QObject {
    Q_OBJECT

public:
    /// How long the card of a new update shows, in seconds.
    static constexpr double cardDuration = 6;

    struct Hooks {
        /// Drags and other interactions in progress; while there are any, the tray stays as it is.
        Hook<int()> interactionDepth;
        Hook<void()> collapsePresentation;
        Hook<bool()> pointerIsOverPanel;
        Hook<void(bool)> setHoverTraySuppressed;
        /// Clicks the item for the user.
        Hook<void(const QUuid&, Qt::MouseButton)> openHiddenItem;
        /// Takes the activity off the island, lease and all.
        Hook<void(ShelfActivityKind)> endActivity;
    };

    explicit ShelfItemUpdates(Hooks hooks);

    [[nodiscard]] const std::optional<ShelfItemUpdate>& current() const { return m_current; }

    /// A newer update replaces one that wasn't opened. The caller shows its card.
    void publish(ShelfItemUpdate update);
    /// Opens the item of the update shown, and ends its card.
    void open();
    void clear();

Q_SIGNALS:
    void changed();

private:
    Hooks m_hooks;
    std::optional<ShelfItemUpdate> m_current;
};

} // namespace Pellmora
