#pragma once

#include <QString>

#include <optional>

namespace Pellmora {

class AppDocument;
class CommandDrag;
class MenuBarReindexer;
class MenuCover;
class NativeLayoutDriver;
class PowerState;
class SystemLoadMonitor;

/// Carries the advanced preferences into the services that are running, and explains their effect.
class AdvancedSwitches {
public:
    /// The configuration, and the services that its advanced preferences switch.
    struct Parts {
        AppDocument& document;
        NativeLayoutDriver& layoutDriver;
        SystemLoadMonitor& systemLoad;
        PowerState& power;
        MenuBarReindexer& reindexer;
        MenuCover& menuCover;
        CommandDrag& commandDrag;
        bool createsBoundariesOnLaunch;
    };

    explicit AdvancedSwitches(Parts parts);

    void applyAdvanced();

    [[nodiscard]] std::optional<QString> indexingNote() const;
    [[nodiscard]] std::optional<QString> energyNote() const;

    /// Turns the arranging notice off for good. While nothing can be saved, the wish is kept.
    void disableArrangingNotice();
    /// Saves a wish that was kept, if there is one.
    void retryNoticeDisable();
    [[nodiscard]] bool noticeDisablePending() const { return m_noticeDisablePending; }

private:
    Parts m_parts;
    bool m_noticeDisablePending = false;
};

} // namespace Pellmora
