#pragma once

#include <QUuid>

#include <optional>
#include <vector>

namespace Pellmora {

/// Decides which preset the triggers apply. The trigger that fired last wins; when it stops, the preset below it comes
/// back, and in the end the one from before the triggers. A preset applied by hand overrides them all.
class PresetActivation {
public:
    /// A trigger asking for a preset. The same trigger asking for another preset is another firing.
    struct Firing {
        QUuid trigger;
        QUuid preset;

        bool operator==(const Firing&) const = default;
    };

    struct Change {
        /// None means going back to no preset.
        std::optional<QUuid> preset;

        bool operator==(const Change&) const = default;
    };

    /// The firings whose presets took effect, oldest first.
    [[nodiscard]] const std::vector<Firing>& stack() const { return m_stack; }
    /// The preset that was applied when the first stacked firing took effect.
    [[nodiscard]] std::optional<QUuid> before() const { return m_before; }
    /// The firings that gave way to the user. They are not applied again until they have stopped.
    [[nodiscard]] const std::vector<Firing>& overridden() const { return m_overridden; }

    /// Follows the current firings, given in trigger order. Answers nothing when the applied preset stays.
    [[nodiscard]] std::optional<Change> reconcile(const std::vector<Firing>& firing, std::optional<QUuid> applied);
    /// Gives way to a preset applied by hand.
    void relinquish();
    void reset();

    bool operator==(const PresetActivation&) const = default;

private:
    std::optional<QUuid> dropStopped(const std::vector<Firing>& firing, std::optional<QUuid> current);
    std::optional<QUuid> pushStarted(const std::vector<Firing>& firing, std::optional<QUuid> current);

    std::vector<Firing> m_stack;
    std::optional<QUuid> m_before;
    std::vector<Firing> m_overridden;
};

} // namespace Pellmora
