/*
 * Drives the settings window on the real menu bar with real input, and reads the outcome from the
 * window's texts, the model, the list of bar windows or the pixels of the screen. One fixture owns
 * the services, the model, the window and its driver, builds them in that order and takes them
 * down in reverse. Its restart keeps the saved files and defaults, so a test can tell what lasts
 * from what acts at once. The two parameterised fixtures grab the top 28 points of the screen
 * before a control is used and compare chosen points afterwards. Effects reach the bar with a
 * delay, so those checks poll.
 */
#include <PellmoraApp/Hotkeys/HotkeyCommands.h>
#include <PellmoraApp/Hub/AppDependencies.h>
#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Hub/LiveServices.h>
#include <PellmoraApp/Settings/Window/SettingsWindowController.h>
#include <PellmoraApp/Shell/SettingsPageFactory.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraDesktop/Desktop.h>
#include <PellmoraDesktop/MenuBar/WindowList.h>
#include <PellmoraDesktop/Screens/Screens.h>
#include <PellmoraFoundation/Defaults.h>
#include <Support/Foundation/Await.h>
#include <Support/Live/RealInput.h>
#include <Support/Live/SampleTray.h>
#include <Support/Live/ScreenPixels.h>
#include <Support/Views/ControlUse.h>
#include <Support/Views/ViewDriver.h>

#include <QDir>

namespace Pellmora::Testing {
namespace {

/// The settings window over the live model, on the real bar and with real input. Each test starts from nothing saved.
class LiveSettings : public testing::Test {
protected:
    LiveSettings() { start(); }

    // The order matters. The folder's path comes from the model, so it is read before stop()
    // destroys the model. The defaults are cleared through the services, so that happens before
    // these go. The folder is removed last, when nothing built here is left to use it.
    ~LiveSettings() override
    {
        const QString folder = model->supportFolder();
        stop();
        services->dependencies().defaults.removeAll();
        services.reset();
        QDir(folder).removeRecursively();
    }

    /// Quits and starts again over the same files and defaults, as a person who logs in again would.
    void restart()
    {
        // The model was built from the services' dependencies, so it has to go before them.
        stop();
        services.reset();
        start();
    }

    // Opens each control's own page first, so one list may mix controls of several pages.
    void use(const std::vector<ControlUse>& uses) const
    {
        for (const ControlUse& use : uses) {
            view->click(u"settings.sidebar."_s + use.page());
            use.on(*view);
        }
    }

    // Waits until the recorder has the focus, because a real key press goes wherever the focus is.
    // If the wait fails, the assertion leaves only this helper: no key is sent and the calling
    // test goes on to its own check.
    void record(const QString& action, const QString& keys) const
    {
        view->click(u"hotkey.record."_s + action);
        ASSERT_TRUE(eventually([&] { return view->focused() == u"hotkey.recorder"_s; }));
        RealInput::key(keys);
    }

    // Takes the source text and translates it before looking, so callers write the same key that
    // the interface uses.
    bool comesToSay(const QString& text) const
    {
        return eventually([&] { return view->texts().contains(L10n::translate(text)); });
    }

    [[nodiscard]] double screenWidth() const
    {
        return services->desktop().facilities().screens.primary()->frame.width();
    }

    // The sample programs run as processes of their own, so the owner's process ID tells their
    // items from all others in the bar. The result is empty until the program has put its item up.
    [[nodiscard]] std::vector<WindowRow> itemsOf(const ChildProcess& program) const
    {
        auto rows = services->desktop().menuBar().windows.rows({});
        std::erase_if(rows, [&](const WindowRow& row) { return row.ownerPID != program.processID(); });
        return rows;
    }

    // Declared first, so it exists before any window is built and is destroyed after all the other
    // members.
    QmlWarningGuard warnings;
    // Held apart from what stop() resets, because the destructor still needs it to clear the
    // defaults.
    std::optional<LiveServices> services;
    std::optional<AppModel> model;
    std::unique_ptr<SettingsWindowController> settings;
    std::optional<ViewDriver> view;

private:
    // Each step uses the one before: the model takes the services' dependencies, the window takes
    // the model, and the driver takes a window that is already presented. Shortcuts start last.
    void start()
    {
        services.emplace();
        model.emplace(services->dependencies());
        settings = makeSettingsWindow(SettingsContext{*model}, model->dependencies().views);
        settings->window().present();
        view.emplace(settings->window());
        model->hotkeys().start();
    }

    // Takes down in the reverse order of start(), so that neither the driver outlives its window
    // nor the window its model. The services stay for the caller to reset.
    void stop()
    {
        view.reset();
        settings.reset();
        model.reset();
    }
};

TEST_F(LiveSettings, ARecordedShortcutWorksAndCannotBeGivenTwice)
{
    const QString keys = u"super+shift+1"_s;
    view->click(u"settings.sidebar.hotkeys"_s);
    record(u"toggleDividers"_s, keys);
    ASSERT_TRUE(comesToSay(u"⇧⌘1"_s));

    // It is registered now, and must still reach the recorder.
    record(u"showAll"_s, keys);
    // The text says that the shortcut already belongs to another action. The recorder stays open
    // after this refusal, which is why the next keys can be sent without calling record() again.
    EXPECT_TRUE(comesToSay(u"该快捷键已分配给另一个操作。"_s));
    RealInput::key(u"ctrl+w"_s);
    EXPECT_TRUE(comesToSay(u"⌃W"_s));
    // The recorder has to take the chord as a shortcut, without the window closing on it.
    EXPECT_TRUE(settings->window().isShown());

    // Shortcuts act again a moment after the keys were released, and again after a restart.
    const auto showsDivider = [&] { return model->appliedPreferences().menuBarIcon.showsDivider; };
    // The state is read once, then the keys are pressed for up to a minute until it differs. Each
    // press gets up to five seconds to act before the next, since a second press too early would
    // toggle the divider back. If the divider is off and the first press is ignored, the second
    // turns it on and the wait ends. The lambdas reach the model through the fixture, so they also
    // work after restart().
    const auto pressesToggle = [&] {
        const bool before = showsDivider();
        return eventually(
            [&] { return RealInput::key(keys), eventually([&] { return showsDivider() != before; }, 5s); }, 60s);
    };
    EXPECT_TRUE(pressesToggle());
    restart();
    EXPECT_TRUE(pressesToggle()) << "after a restart";
}

TEST_F(LiveSettings, AChosenSpacingPadsItemsThatComeAtOnceAndTheOthersFromTheNextStart)
{
    SampleTray weather(0);
    // Waits for the item to appear, but not for its width to settle. Gives no value if the item
    // never comes.
    const auto width = [&](const ChildProcess& program) {
        const bool shown = eventually([&] { return !itemsOf(program).empty(); });
        return shown ? std::optional(itemsOf(program).front().frame.width()) : std::nullopt;
    };
    const std::optional<double> roomy = width(weather);
    ASSERT_TRUE(roomy);

    view->click(u"settings.sidebar.general"_s);
    view->choose(u"general.spacing"_s, u"none"_s);
    const SampleTray news(1);
    // An item that was 40 points wide with the default spacing has to come out at 24 here. This
    // relies on both samples being equally wide inside their padding.
    EXPECT_EQ(width(news), *roomy - 16) << "An app opened from now on uses it at once";
    EXPECT_EQ(width(weather), roomy) << "One that was running keeps its spacing until the next start";
    restart();
    // Polled as a whole, because the item may at first still be listed with its old width.
    EXPECT_TRUE(eventually([&] { return width(weather) == *roomy - 16; }));
    view->click(u"settings.sidebar.general"_s);
    EXPECT_EQ(view->property(u"general.spacing"_s, "value"), u"none"_s);
}

/// A point of the bar, across its width from 0 to 1 and down from its top in points, and whether the appearance
/// should have painted it.
struct Probe {
    double across;
    // Runs from 0 to 27, as the grabbed strip is 28 points high.
    int down;
    bool painted;
};

// The preparation sets the scene and the uses are what is tested. The probes must not all hold
// after the preparation alone, or the test fails before it reaches the uses.
struct Look {
    const char* name;
    std::vector<ControlUse> preparation;
    std::vector<ControlUse> uses;
    std::vector<Probe> probes;
};

void PrintTo(const Look& look, std::ostream* out)
{
    *out << look.name;
}

constexpr double middle = 0.3; ///< Empty bar, clear of the menus, the items and a split shape's gap.

// Each case probes where its control makes a difference. A rounded bar leaves the corner at 0, 0
// bare, so a square left end is proved by paint there. For the inset, the left edge has to be
// painted beforehand, so that there is something to take away.
std::vector<Look> looks()
{
    const ControlUse solid{"appearance.tint.solid"};
    const ControlUse rounded{"appearance.shape.full"};
    return {
        {"Tint", {}, {solid}, {{middle, 14, true}}},
        {"Gradient", {}, {{"appearance.tint.gradient"}}, {{0, 14, true}, {1, 14, true}}},
        {"Shadow", {}, {{"appearance.shadow"}}, {{middle, 27, true}}},
        {"Border", {}, {{"appearance.borderWidth", Qt::Key_End}}, {{middle, 1, true}, {middle, 14, false}}},
        {"RoundedBar", {solid}, {rounded}, {{0, 0, false}, {1, 0, false}, {middle, 14, true}}},
        {"Split", {solid}, {{"appearance.shape.split"}}, {{0.5, 14, false}, {middle, 14, true}}},
        {"LeftEnd", {solid, rounded}, {{"appearance.leadingCap.square"}}, {{0, 0, true}}},
        {"RightEnd", {solid, rounded}, {{"appearance.trailingCap.square"}}, {{1, 0, true}}},
        {"Inset",
         {solid, rounded, {"appearance.leadingCap.square"}},
         {{"appearance.inset"}},
         {{0, 14, false}, {middle, 14, true}}},
    };
}

class SettingsLook : public LiveSettings, public testing::WithParamInterface<Look> {
protected:
    [[nodiscard]] QImage bar() const { return ScreenPixels::grab({0, 0, qRound(screenWidth()), 28}); }

    // A point counts as painted when its pixel differs at all from the bare picture. The picture
    // may have more pixels than points: in one 56 rows high, 14 points down is row 28. Across 1
    // would fall just past the last column, so it is held to width - 1.
    [[nodiscard]] bool shows(const QImage& bare, const std::vector<Probe>& probes) const
    {
        const QImage now = bar();
        return std::ranges::all_of(probes, [&](const Probe& probe) {
            const QPoint pixel(std::min(qRound(probe.across * now.width()), now.width() - 1),
                               probe.down * now.height() / 28);
            return (now.pixel(pixel) != bare.pixel(pixel)) == probe.painted;
        });
    }
};

TEST_P(SettingsLook, ShowsOnTheBarAtOnce)
{
    const Look& look = GetParam();
    view->click(u"settings.sidebar.appearance"_s);
    const QImage bare = bar();
    use(look.preparation);
    // Every preparation includes the solid tint, so paint in the middle shows that it has reached
    // the bar.
    if (!look.preparation.empty())
        ASSERT_TRUE(eventually([&] { return shows(bare, {{middle, 14, true}}); }));
    EXPECT_FALSE(shows(bare, look.probes)) << "before the control was used";

    use(look.uses);
    EXPECT_TRUE(eventually([&] { return shows(bare, look.probes); }));
}

// The printed name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Controls, SettingsLook, testing::ValuesIn(looks()), testing::PrintToStringParamName());

/// A colour well, the controls that show its row, and a point of the bar painted in its colour.
struct Well {
    // Also the end of the well's control name, after "appearance.", so it must match the page.
    const char* name;
    std::vector<ControlUse> preparation;
    Probe probe;
};

void PrintTo(const Well& well, std::ostream* out)
{
    *out << well.name;
}

/// How much more red than blue a pixel has.
int redness(QRgb pixel)
{
    // A difference is used because a light backdrop has much red too: white and grey give 0, pure
    // red gives 255.
    return qRed(pixel) - qBlue(pixel);
}

class SettingsColorWell : public LiveSettings, public testing::WithParamInterface<Well> {
protected:
    [[nodiscard]] QRgb pixel(const Probe& probe) const
    {
        const QImage bar = ScreenPixels::grab({0, 0, qRound(screenWidth()), 28});
        return bar.pixel(std::min(qRound(probe.across * bar.width()), bar.width() - 1), probe.down * bar.height() / 28);
    }
};

TEST_P(SettingsColorWell, PaintsTheBarInThePickedColour)
{
    const Well& well = GetParam();
    view->click(u"settings.sidebar.appearance"_s);
    const QRgb bare = pixel(well.probe);
    use(well.preparation);
    // The look must be on the bar in its first colour before the comparison value is read, or the
    // change measured below could come from the look itself.
    ASSERT_TRUE(eventually([&] { return pixel(well.probe) != bare; }));
    const QRgb before = pixel(well.probe);

    view->click(u"appearance."_s + QString::fromUtf8(well.name));
    view->click(u"colorPicker.red"_s);
    // The margin of 20 keeps small shifts in the backdrop from passing: from a redness of 5, the
    // pixel has to go above 25.
    EXPECT_TRUE(eventually([&] { return redness(pixel(well.probe)) > redness(before) + 20; }))
        << std::hex << before << " became " << pixel(well.probe);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, SettingsColorWell,
    testing::Values(Well{"solid", {{"appearance.tint.solid"}}, {middle, 14, true}},
                    Well{"gradientStart", {{"appearance.tint.gradient"}}, {0, 14, true}},
                    Well{"gradientEnd", {{"appearance.tint.gradient"}}, {1, 14, true}},
                    Well{"shadowColor", {{"appearance.shadow"}}, {middle, 27, true}},
                    Well{"borderColor", {{"appearance.borderWidth", Qt::Key_End}}, {middle, 1, true}}),
    testing::PrintToStringParamName());

} // namespace
} // namespace Pellmora::Testing
