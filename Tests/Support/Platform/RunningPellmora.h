#pragma once

#include <PellmoraCore/Configuration/Configuration.h>
#include <Support/Live/SampleTray.h>

#include <QPoint>

#include <list>

namespace Pellmora::Testing {

/// The real program among sample tray programs, seen only from outside: by the screen's pixels and the files it writes.
/// A sample is named by its number. When this ends, the program must quit cleanly.
class RunningPellmora {
public:
    using Samples = std::vector<int>;

    /// Empty space on the bar, and a place far from it.
    static constexpr QPoint emptyBar{600, 14};
    static constexpr QPoint awayFromBar{600, 600};
    /// Where the secondary bar shows its items, just below the menu bar.
    static constexpr QRect belowBar{0, 28, 1440, 40};

    RunningPellmora();
    ~RunningPellmora();

    /// Starts a sample program, and adds its item to the right end of `region` in `configuration`.
    SampleTray& addSample(int number, std::optional<ItemRegion> region);
    void saveEntry(int number, ItemRegion region);

    /// Writes `configuration`, and has the bar remember the samples in just that layout.
    void prepare() const;
    /// Prepares, and starts the program.
    void launch(const ChildProcess::Environment& environment = {});
    /// The same on a bar that has never seen them, so that the program has to move them.
    void launchUnarranged(const ChildProcess::Environment& environment = {});
    /// Starts the program on whatever file there is.
    void relaunch(const ChildProcess::Environment& environment = {});
    /// Expects the program to end with status 0.
    void quit();
    /// Lets go of a program that has ended in another way.
    void forget() { m_process.reset(); }
    [[nodiscard]] ChildProcess& process() const { return *m_process; }

    /// Waits until every sample has found the bar. The screen can't tell, since some may be hidden as they come.
    [[nodiscard]] bool samplesArrive() const;

    /// The samples whose icons are within `area`, which by default is the bar, from left to right.
    [[nodiscard]] static Samples shown(const QRect& area = {});
    [[nodiscard]] static testing::AssertionResult comesToShow(const Samples& samples);
    /// The middle of the sample's icon within `area`, which by default is the bar.
    [[nodiscard]] static std::optional<QPoint> place(int number, const QRect& area = {});

    [[nodiscard]] static QString configurationPath();
    [[nodiscard]] static Configuration stored();
    [[nodiscard]] static Samples storedIn(ItemRegion region);

    /// Onboarded, and otherwise as on a first launch.
    Configuration configuration;

private:
    std::list<SampleTray> m_samples;
    std::unique_ptr<ChildProcess> m_process;
};

} // namespace Pellmora::Testing
