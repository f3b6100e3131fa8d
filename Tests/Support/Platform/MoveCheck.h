/*
 * Takes one move from preparation to report: swap() and restore() each hand a preparation of the
 * driver's to run(), which awaits it, passes the step to the coordinator and gives the result back
 * to the driver. The report goes by a folder inside a temporary one, where report() and stages()
 * read it.
 */
#pragma once

#include <PellmoraCore/Layout/Operations/OperationCoordinator.h>
#include <PellmoraFoundation/Files.h>
#include <PellmoraPlatform/Movement/SingleMoveDriver.h>
#include <Support/Platform/LayoutStack.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace Pellmora::Testing {

/// The single move driver under its coordinator, run the way the developer's page runs it.
struct MoveCheck {
    MoveCheck(MenuBarFacilities menuBar, DesktopFacilities desktop, Defaults& defaults, Clock& clock)
        : stack(menuBar, desktop, defaults, clock)
        , driver(stack.discovery, menuBar, desktop, clock, SingleMoveReport(supportFolder(), "build-1", clock))
        , coordinator(driver, clock)
    {
    }

    Task<CoordinatedResult> swap(QChar target, QChar neighbor)
    {
        return run(driver.prepare(stack.id(target), stack.id(neighbor)));
    }
    Task<CoordinatedResult> restore() { return run(driver.restoreStep()); }

    [[nodiscard]] QString supportFolder() const { return home.filePath("support"); }

    [[nodiscard]] QJsonObject report() const
    {
        return QJsonDocument::fromJson(Files::read(supportFolder() + "/single-move-report.json").value()).object();
    }

    [[nodiscard]] QString stages() const
    {
        QStringList stages;
        for (const auto& event : report()["events"].toArray())
            stages.append(event.toObject()["stage"].toString());
        return stages.join(' ');
    }

    // Declared first because the constructor calls supportFolder(), which reads it, while building
    // the driver. The driver in turn needs the stack, and the coordinator needs the driver.
    QTemporaryDir home;
    LayoutStack stack;
    SingleMoveDriver driver;
    OperationCoordinator<SingleMoveStep> coordinator;

private:
    Task<CoordinatedResult> run(Task<SingleMoveStep> preparation)
    {
        const auto result = co_await coordinator.run({co_await std::move(preparation)});
        // The caller resumes only after both calls, so a test that awaits the move reads the
        // report after the result was recorded.
        driver.recordResult(result);
        driver.finish();
        co_return result;
    }
};

} // namespace Pellmora::Testing
