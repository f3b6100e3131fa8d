// Processor time of a click on the icon that shows or hides the hidden items, from the click until the bar is at rest.
// Once with the settings never opened, and once after every page of the settings has been visited and the window
// closed: pages that nobody looks at must cost nothing. Needs a display:
// Scripts/desktop build/release/benchmarks/ToggleBenchmark

#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/Admission.h>
#include <PellmoraApp/Sections/SectionModel.h>
#include <PellmoraApp/Settings/SettingsPages.h>
#include <PellmoraApp/Shell/StatusItemParts.h>
#include <PellmoraApp/StatusItem/StatusItemController.h>
#include <Support/App/FakePanels.h>
#include <Support/App/WindowsRig.h>
#include <Support/Foundation/Await.h>

#include <QGuiApplication>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

namespace Pellmora {
namespace {

constexpr int shownItems = 6;
constexpr int hiddenItems = 6;

class Scene {
public:
    explicit Scene(bool visitsEverySettingsPage)
    {
        Configuration configuration;
        configuration.preferences.onboardingCompleted = true;
        for (int number = 0; number < shownItems + hiddenItems; ++number) {
            const QString name = u"item%1"_s.arg(number);
            m_rig.app.bar.add(u"org.example."_s + name, name);
            const ItemRegion region = number < shownItems ? ItemRegion::visible : ItemRegion::hidden;
            configuration.entries.push_back(Testing::AppRig::entry(u"org.example."_s + name, name, region));
        }
        m_rig.app.store(configuration);
        AppWindows& windows = m_rig.start();
        m_icon.emplace(StatusItemParts::icon(m_rig.model()), m_shell.commands());
        if (visitsEverySettingsPage)
            visitEverySettingsPage(windows);
        // The first showing builds what later ones reuse.
        toggle();
        toggle();
    }

    /// One click, and the time until the items stop moving.
    void toggle()
    {
        const bool wasShown = m_rig.model().sections().visibility() == SectionVisibility::expanded;
        Q_EMIT m_icon->item().pressed({Qt::LeftButton, {}, {}});
        Q_EMIT m_icon->item().released({Qt::LeftButton, {}, {}});
        const bool settled = m_rig.app.advanceUntil([this, wasShown] {
            const AppModel& model = m_rig.model();
            const bool shown = model.sections().visibility() == SectionVisibility::expanded;
            return shown != wasShown && !model.sections().busy() && !model.admission().operationRunning()
                   && !model.discovery().busy();
        });
        if (!settled)
            throw std::runtime_error("The hidden items never came to rest");
    }

private:
    void visitEverySettingsPage(AppWindows& windows)
    {
        for (const SettingsPageEntry& entry : settingsPages()) {
            windows.showSettings(entry.page);
            Testing::settle();
        }
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (qobject_cast<QQuickWindow*>(window) && window->isVisible())
                window->close();
        }
        if (!Testing::eventually([&] { return !windows.isSettingsVisible(); }))
            throw std::runtime_error("The settings window stayed open");
    }

    Testing::WindowsRig m_rig;
    Testing::FakeShell m_shell;
    std::optional<StatusItemController> m_icon;
};

void toggle(benchmark::State& state, bool visitsEverySettingsPage)
{
    Scene scene(visitsEverySettingsPage);
    for (auto _ : state)
        scene.toggle();
}

BENCHMARK_CAPTURE(toggle, settingsNeverOpened, false)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(toggle, everySettingsPageVisited, true)->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Pellmora
