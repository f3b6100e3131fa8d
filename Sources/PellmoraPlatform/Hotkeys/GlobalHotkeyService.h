#pragma once

#include <PellmoraCore/Hotkeys/KeyShortcut.h>
#include <PellmoraFoundation/Hook.h>
#include <PellmoraPlatform/Hotkeys/GlobalHotkeyBackend.h>

#include <QStringList>
#include <QUuid>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <variant>

namespace Pellmora {

/// The token of one prepared change of bindings.
struct GlobalHotkeyTransaction {
    QUuid id;

    bool operator==(const GlobalHotkeyTransaction&) const = default;
};

namespace HotkeyState {

struct NotConfigured {
    bool operator==(const NotConfigured&) const = default;
};
struct Registered {
    KeyShortcut shortcut;

    bool operator==(const Registered&) const = default;
};
struct Failed {
    QString reason;

    bool operator==(const Failed&) const = default;
};

} // namespace HotkeyState

/// The state of one action's shortcut, for display.
using GlobalHotkeyStatus = std::variant<HotkeyState::NotConfigured, HotkeyState::Registered, HotkeyState::Failed>;

/// Registers the user's shortcuts with the system and reports each press as the action it is bound to.
///
/// Bindings change in two phases, which the owner puts around saving them: a shortcut that the system refuses never
/// reaches the saved configuration, and a failed save leaves no new key registered.
class GlobalHotkeyService {
public:
    explicit GlobalHotkeyService(std::unique_ptr<GlobalHotkeyBackend> backend);
    GlobalHotkeyService(GlobalHotkeyService&&) = delete;

    /// Registers what is new while the old bindings stay in force. Throws a `ShortcutValidationError` or a
    /// `GlobalHotkeyError`; otherwise exactly one of `commit` and `rollback` must follow.
    [[nodiscard]] GlobalHotkeyTransaction prepare(const HotkeyBindings& bindings);
    void commit(GlobalHotkeyTransaction transaction);
    void rollback(GlobalHotkeyTransaction transaction);

    /// Both phases at once.
    void activate(const HotkeyBindings& bindings);

    /// Releases every key and stops delivery.
    void invalidate();

    /// Pauses delivery and keeps the registrations, as while the user records a shortcut.
    void setDeliveryEnabled(bool enabled);

    [[nodiscard]] bool isActive() const { return m_isActive; }
    [[nodiscard]] const HotkeyBindings& activeBindings() const { return m_activeBindings; }

    /// One entry for every action.
    [[nodiscard]] std::map<HotkeyAction, GlobalHotkeyStatus> activeStatuses() const;

    /// Why the last `prepare` failed.
    [[nodiscard]] const std::optional<QString>& lastError() const { return m_lastError; }

    /// What the system has refused to release so far.
    [[nodiscard]] QStringList cleanupErrors() const;

    /// Who hears of the shortcuts.
    struct Receiver {
        /// A completed press, that is, its release.
        Hook<void(HotkeyAction)> pressed;
        Hook<void(HotkeyAction)> keyDown;
    };

    /// Replaces the receiver. Without one, the shortcuts go unheard.
    void setReceiver(std::optional<Receiver> receiver) { m_receiver = std::move(receiver); }

private:
    using ID = GlobalHotkeyBackend::ID;

    /// What the system knows of a shortcut: its display text plays no part.
    struct Combination {
        explicit Combination(const KeyShortcut& shortcut)
            : keyCode(shortcut.keyCode)
            , modifiers(shortcut.modifiers)
        {
        }

        quint16 keyCode;
        ShortcutModifiers modifiers;

        auto operator<=>(const Combination&) const = default;
    };
    using Combinations = std::set<Combination>;

    struct Pending {
        GlobalHotkeyTransaction transaction;
        HotkeyBindings bindings;
        Combinations created;
    };

    void registerNew(Pending& change);
    [[nodiscard]] Pending takePending(GlobalHotkeyTransaction transaction);
    [[nodiscard]] Combinations unusedCombinations() const;
    void remove(const Combinations& combinations);
    void installDispatcher();
    void deliver(ID id, Hook<void(HotkeyAction)> Receiver::* call) const;

    std::unique_ptr<GlobalHotkeyBackend> m_backend;
    bool m_isActive = false;
    bool m_deliveryEnabled = true;
    HotkeyBindings m_activeBindings;
    std::map<Combination, ID> m_registrations;
    std::map<ID, HotkeyAction> m_actions;
    std::optional<Pending> m_pending;
    ID m_nextID = 1;

    std::optional<QString> m_lastError;
    std::map<HotkeyAction, QString> m_failures;
    std::map<Combination, QString> m_cleanupFailures;
    std::optional<QString> m_handlerCleanupError;

    /// Held weakly by the installed callbacks: replacing it drops the presses that are still on their way.
    std::shared_ptr<std::monostate> m_dispatchGeneration;
    std::optional<Receiver> m_receiver;
};

} // namespace Pellmora
