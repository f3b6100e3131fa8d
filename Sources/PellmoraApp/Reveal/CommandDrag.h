#pragma once

#include <PellmoraCore/Sections/SectionVisibility.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>

#include <QList>
#include <QMap>
#include <QUuid>

namespace Pellmora {

class Admission;
class AppDocument;
class Clock;
class DiscoveryModel;
class InputState;
class LayoutMirror;
class LayoutWriteBack;
class NativeSectionDriver;
class SectionCommands;
class SectionModel;
class TemporaryShows;

/// Shows every section while the user drags an item with Command held, so that it can be dropped into any of them.
/// Afterwards it puts the sections back as they were and has the new order written back.
class CommandDrag {
public:
    using Split = QMap<ItemRegion, QList<QUuid>>;

    /// What it shows, puts back and writes.
    struct Parts {
        AppDocument& document;
        SectionModel& sections;
        SectionCommands& sectionCommands;
        NativeSectionDriver& sectionDriver;
        const Admission& admission;
        const TemporaryShows& temporaryShows;
        const LayoutMirror& mirror;
        LayoutWriteBack& writeBack;
        DiscoveryModel& discovery;
        const InputState& input;
        Clock& clock;
    };

    explicit CommandDrag(Parts parts);

    /// True from the press until the sections are back.
    [[nodiscard]] bool commandDragging() const { return m_dragging; }
    /// A drag began or ended.
    void commandDrag(bool began);

    /// The sections as they stood before the drag. Recorded only while temporary shows have stranded items.
    [[nodiscard]] const std::optional<Split>& commandDragBefore() const { return m_before; }
    void clearCommandDragBefore() { m_before.reset(); }

    /// Gives up a drag without restoring anything, as when the application ends.
    void release();

private:
    [[nodiscard]] bool admit();
    Task<> finish();
    Task<bool> restore(SectionVisibility visibility);
    Task<bool> waitForIdleInput();

    Parts m_parts;
    bool m_dragging = false;
    std::optional<SectionVisibility> m_restore;
    std::optional<Split> m_before;
    TaskHandle m_finishing;
    TaskScope m_tasks;
};

} // namespace Pellmora
