#pragma once

#include <PellmoraCore/Sections/SectionVisibility.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>

#include <QList>

namespace Pellmora {

class AppModel;
struct DiscoveredItem;

/// What the hub does when the menu bar has been read, or an operation on it has ended.
class Reactions {
public:
    explicit Reactions(AppModel& model);

    // What the parts' hooks call.

    void sectionCommandFinished(std::optional<SectionVisibility> visibility);
    void observed(const QList<DiscoveredItem>& items, bool complete, std::uint64_t revision);
    void observationInvalidated();
    void arrangementPlanned(int moves);
    Task<> layoutOperationFinished(bool relocation, bool completed);
    void layoutBecameIdle();

private:
    Task<> refreshImages();

    AppModel& m_model;
    TaskHandle m_imageRefresh;
    TaskScope m_tasks;
};

} // namespace Pellmora
