/*
 * Describes the operation that locks editing, with its progress and a way to cancel it, or, when
 * none runs, the recovery steps still open. Both are worked out from the models at every call and
 * never stored. A click on cancel or on a recovery step therefore acts on the state at that
 * moment, not on the one last described.
 */
#include <PellmoraApp/Settings/Window/OperationBarPresenter.h>

#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Layout/LayoutModel.h>
#include <PellmoraApp/Movement/MovementModel.h>
#include <PellmoraApp/Sections/SectionCommands.h>
#include <PellmoraApp/Sections/SectionModel.h>
#include <PellmoraApp/Settings/SettingsNavigation.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Literals.h>

namespace Pellmora {

// A totalSteps of 0 means that there is no progress to count. The operations of sections and
// movement fill the first three fields by position, so the order of the fields matters.
struct OperationBarPresenter::Operation {
    QString message{};
    QString cancelTitle{};
    std::function<void()> cancel{};
    bool floats = true;
    bool isReal = true;
    int verifiedSteps = 0;
    int totalSteps = 0;
};

// Filled by position in recoveries(), so the order of the fields matters. A step that is not
// possible is still listed, but recover() will not run it.
struct OperationBarPresenter::Recovery {
    QString id;
    QString message;
    QString actionTitle;
    std::function<void()> perform;
    bool isPossible;
};

OperationBarPresenter::OperationBarPresenter(Parts parts, Hooks hooks)
    : m_parts(parts)
    , m_hooks(std::move(hooks))
{
    follow(parts.document, parts.navigation, parts.layout, parts.sections, parts.movement);
}

// The first match wins: layout, then sections, then movement, and the preview's pretended work
// only when none of these is busy. The texts are source texts, translated in describe().
std::optional<OperationBarPresenter::Operation> OperationBarPresenter::operation() const
{
    // Bound to the member rather than to a copy, so the closures that capture it stay valid after
    // the return, as long as the presenter lives.
    const Parts& parts = m_parts;
    if (parts.layout.busy()) {
        return Operation{.message = u"菜单栏整理进行中，编辑暂时锁定。"_s,
                         .cancelTitle = u"取消整理"_s,
                         .cancel = [&parts] { parts.layout.cancel(); },
                         // The layout page has a card of its own for this.
                         .floats = parts.document.isPreview() || parts.navigation.page() != SettingsPage::layout,
                         .verifiedSteps = parts.layout.verifiedSteps(),
                         .totalSteps = parts.layout.totalSteps()};
    }
    if (parts.sections.busy())
        return Operation{u"三分区操作进行中，编辑暂时锁定。"_s, u"取消三分区操作"_s,
                         [&parts] { parts.sections.cancel(); }};
    if (parts.movement.busy())
        return Operation{u"实际夹具操作进行中，编辑暂时锁定。"_s, u"取消实际操作"_s,
                         [&parts] { parts.movement.cancel(); }};
    if (parts.document.isPreview() && parts.document.scenario() == PreviewScenario::working) {
        return Operation{.message = u"整理预览进行中，编辑暂时锁定。"_s,
                         .cancelTitle = u"取消整理预览"_s,
                         .cancel = [this] { m_hooks.endPreviewWork(); },
                         .isReal = false};
    }
    return std::nullopt;
}

std::vector<OperationBarPresenter::Recovery> OperationBarPresenter::recoveries() const
{
    const Parts& parts = m_parts;
    std::vector<Recovery> steps;
    // While something runs, only its cancel button is offered; recovery waits until the operation
    // is over.
    if (operation())
        return steps;
    if (parts.layout.inputReleasePending()) {
        steps.push_back({u"inputRelease"_s, u"上次移动的鼠标释放未能确认，移动已停用。请松开鼠标与按键后重新释放。"_s,
                         u"重新释放输入"_s, [&parts] { parts.layout.retryInputRelease(); },
                         !parts.document.isPreview()});
    }
    if (parts.sections.hasPendingRecovery()) {
        steps.push_back({u"showAll"_s, u"仍需确认显示全部，退出前会再次尝试释放。"_s, u"显示全部"_s,
                         [&parts] { parts.sectionCommands.performSection(SectionCommand::showAll); },
                         !parts.document.isPreview()});
    }
    // The step is possible only while unavailableReason() gives no reason, asked with the same
    // argument that start() gets.
    if (parts.movement.hasPendingRecovery()) {
        steps.push_back({u"restore"_s, u"仍有待确认的原位置恢复，请保留应用运行。"_s, u"恢复原位置"_s,
                         [&parts] { parts.movement.start(true); }, !parts.movement.unavailableReason(true)});
    }
    return steps;
}

ViewRecord OperationBarPresenter::describe() const
{
    // With no operation, an empty one stands in that does not float. A layout operation on its own
    // page does not float either, but it keeps its message.
    const Operation running = operation().value_or(Operation{.floats = false});
    // Guards the division below. With 3 of 12 steps verified, progress is 0.25 and nothing spins;
    // with a total of 0, progress is 0 and a real operation spins instead.
    const bool counts = running.totalSteps > 0;
    const auto describeRecovery = [](const Recovery& step) {
        return ViewRecord{{"id", step.id},
                          {"message", L10n::translate(step.message)},
                          {"actionTitle", L10n::translate(step.actionTitle)},
                          {"isPossible", step.isPossible}};
    };
    return {
        {"floats", running.floats},
        {"message", L10n::translate(running.message)},
        {"cancelTitle", L10n::translate(running.cancelTitle)},
        {"spins", running.isReal && !counts},
        {"progress", counts ? static_cast<double>(running.verifiedSteps) / running.totalSteps : 0.0},
        {"steps",
         counts ? L10n::format(u"已核验 %@ / %@ 次移动"_s, running.verifiedSteps, running.totalSteps) : QString()},
        {"recoveries", viewRecords(recoveries(), describeRecovery)},
    };
}

void OperationBarPresenter::cancel()
{
    // The operation may have ended since the button was drawn; then nothing happens.
    if (const auto running = operation())
        running->cancel();
}

void OperationBarPresenter::recover(const QString& id)
{
    // The list is a local copy, so the closure stays alive while it runs, even if it changes the
    // models. An id whose step is no longer due is not found and does nothing.
    const std::vector<Recovery> steps = recoveries();
    const auto step = std::ranges::find(steps, id, &Recovery::id);
    if (step != steps.end() && step->isPossible)
        step->perform();
}

} // namespace Pellmora

#include "moc_OperationBarPresenter.cpp"
