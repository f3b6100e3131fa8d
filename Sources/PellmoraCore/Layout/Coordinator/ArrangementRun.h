#pragma once

#include <PellmoraCore/Layout/Coordinator/LayoutRun.h>
#include <PellmoraCore/Layout/Moves/LayoutResult.h>
#include <PellmoraCore/Layout/Planning/LayoutArrangement.h>

namespace Pellmora {

class MoveFailureMemory;

/// One arrangement of the whole bar: plans the moves, makes them one by one and checks each against a fresh reading.
class ArrangementRun {
public:
    using Progress = std::function<void(int verified, int total)>;

    ArrangementRun(LayoutRun& run, MoveFailureMemory& failures, Progress progress);

    Task<LayoutOutcome> perform(QList<SectionAssignment> assignments, std::optional<LayoutOverflow> overflow);

private:
    void plan(QList<SectionAssignment> assignments, const LayoutOrder& order);
    Task<> makeRoom(LayoutOverflow overflow, LayoutOrder order);
    Task<> carryOut(LayoutPlacement placement);
    void reportProgress() const;

    LayoutRun& m_run;
    MoveFailureMemory& m_failures;
    Progress m_progress;
    QList<LayoutPlacement> m_chain;
    QSet<LayoutNodeID> m_managed;
    QList<LayoutPlacement> m_plan;
    bool m_entryStranded = false;
};

} // namespace Pellmora
