#include <PellmoraApp/Arrangement/Arrangement.h>
#include <PellmoraApp/Arrangement/MenuBarStartup.h>
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/Admission.h>
#include <PellmoraApp/Hub/AppDependencies.h>
#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Hub/LiveServices.h>
#include <PellmoraApp/Opening/ItemOpener.h>
#include <PellmoraApp/Reveal/MenuBarSurfaces.h>
#include <PellmoraApp/Sections/SectionCommands.h>
#include <PellmoraApp/Sections/SectionModel.h>
#include <PellmoraApp/Settings/Window/SettingsWindowController.h>
#include <PellmoraApp/Shell/SessionWatch.h>
#include <PellmoraApp/Shell/SettingsPageFactory.h>
#include <PellmoraApp/Shell/StatusItemParts.h>
#include <PellmoraApp/StatusItem/StatusItemActions.h>
#include <PellmoraApp/StatusItem/StatusItemController.h>
#include <PellmoraCore/Identity/ProductIdentifiers.h>
#include <PellmoraDesktop/Desktop.h>
#include <PellmoraDesktop/MenuBar/StatusBar.h>
#include <PellmoraDesktop/MenuBar/StatusItem.h>
#include <PellmoraDesktop/MenuBar/WindowList.h>
#include <PellmoraDesktop/Screens/Screens.h>
#include <PellmoraFoundation/Defaults.h>
#include <Support/App/FakePanels.h>
#include <Support/Foundation/Await.h>
#include <Support/Live/RealInput.h>
#include <Support/Live/ScreenPixels.h>
#include <Support/Platform/RunningPellmora.h>
#include <Support/Views/ControlUse.h>
#include <Support/Views/ViewDriver.h>

#include <QCoreApplication>
#include <QDir>
#include <QWindow>

namespace Pellmora::Testing {
namespace {

using enum ItemRegion;

/// The settings window over the live model, beside our real icon and real tray programs: sample 0 is shown, 3 hidden
/// and 4 always hidden, and sample 1, if asked for, is shown right of our icon. Questions are answered by using the
/// bar with the real pointer and keyboard, and by what the screen then shows.
class RevealScene : public RunningPellmora {
public:
    static constexpr int shownSample = 0;
    static constexpr int hiddenSample = 3;
    static constexpr int alwaysHiddenSample = 4;
    static constexpr int besideIconSample = 1;

    explicit RevealScene(bool withItemBesideIcon)
    {
        for (const auto& [number, region] :
             {std::pair{shownSample, visible}, {hiddenSample, hidden}, {alwaysHiddenSample, alwaysHidden}})
            addSample(number, region);
        if (withItemBesideIcon) {
            addSample(besideIconSample, visible);
            m_atRest.push_back(besideIconSample);
        }
        prepare();
        if (withItemBesideIcon) {
            // Our icon's place is 1, and a greater one is further left.
            const QString autosaveName = SampleApplication::numbered(besideIconSample).identifier + u".status"_s;
            UserDefaults(ProductIdentifiers::application).set(StatusBar::positionKey(autosaveName), 0.5);
        }
    }

    ~RevealScene()
    {
        if (!model)
            return;
        const QString folder = model->supportFolder();
        view.reset();
        settings.reset();
        session.reset();
        icon.reset();
        model.reset();
        services->dependencies().defaults.removeAll();
        services.reset();
        QDir(folder).removeRecursively();
    }

    [[nodiscard]] testing::AssertionResult start()
    {
        services.emplace();
        model.emplace(services->dependencies());
        icon.emplace(StatusItemParts::icon(*model), shell.commands());
        // Nothing is read or hidden until the session is watched, so the first read finds every item.
        if (!eventually([&] { return shown().size() == m_atRest.size() + 2; }, 60s))
            return testing::AssertionFailure() << "The samples never came to the bar";
        session.emplace(SessionWatch::partsOf(*model));
        model->startup().createBoundariesIfNeeded();
        model->discovery().scan();
        model->surfaces().activateMenuBarGestures();
        if (const auto result = comesToShow(m_atRest); !result)
            return result;
        if (!eventually([&] { return !model->editingBlocked() && model->arrangement().layoutArranged(); }, 60s))
            return testing::AssertionFailure() << "The bar never came to rest";

        settings = makeSettingsWindow(SettingsContext{*model}, model->dependencies().views);
        settings->window().present();
        view.emplace(settings->window());
        m_elsewhere = elsewhere();
        m_firstIcon = iconPicture();
        return testing::AssertionSuccess();
    }

    void use(const std::vector<ControlUse>& uses) const
    {
        QString page;
        for (const ControlUse& use : uses) {
            // The settings can't be changed while the items move, and a person would wait for that.
            EXPECT_TRUE(eventually([&] { return !model->editingBlocked(); }, 60s));
            // Another click on the page's name would close a pop-up that the last control opened.
            if (use.page() != page) {
                page = use.page();
                view->click(u"settings.sidebar."_s + page);
            }
            use.on(*view);
        }
        view->settle();
    }

    /// Takes back whatever a question revealed.
    [[nodiscard]] testing::AssertionResult tidy() const
    {
        RealInput::moveTo(awayFromBar);
        model->statusActions().dismissSecondaryBar();
        // A command given while the items still move is dropped, as a second click would be, so it is given again
        // once they rest.
        const bool tidied = eventually([&] {
            if (model->admission().operationRunning())
                return false;
            if (model->sections().visibility() != SectionVisibility::collapsed) {
                model->sectionCommands().performSection(SectionCommand::collapse);
                return false;
            }
            return shown() == m_atRest && !barShows(hiddenSample);
        });
        if (tidied)
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "The bar shows " << testing::PrintToString(shown()) << " and the secondary bar "
               << (barShows(hiddenSample) ? "is open" : "is closed") << "; the sections are "
               << (model->sections().visibility() ? rawValue(*model->sections().visibility()).toStdString() : "unknown")
               << "; stored as shown: " << testing::PrintToString(storedIn(visible))
               << ", hidden: " << testing::PrintToString(storedIn(hidden));
    }

    bool clickReveals() const
    {
        RealInput::click(emptyBar);
        return comesToReveal();
    }

    bool scrollReveals() const
    {
        RealInput::moveTo(emptyBar);
        RealInput::scroll(-3);
        return comesToReveal();
    }

    bool hoverReveals() const
    {
        RealInput::moveTo(emptyBar + QPoint(40, 0));
        RealInput::moveTo(emptyBar);
        return comesToReveal();
    }

    /// Hovering reveals, but not before the pointer has rested for most of a second.
    bool hoverWaits() const
    {
        RealInput::moveTo(emptyBar + QPoint(40, 0));
        RealInput::moveTo(emptyBar);
        const bool early = eventually([] { return place(hiddenSample).has_value(); }, 700ms);
        return !early && comesToReveal();
    }

    bool shiftClickShowsAll() const
    {
        clickIcon(u"shift"_s);
        return eventually([] { return place(alwaysHiddenSample).has_value(); }, shortWait);
    }

    bool revealOutlastsClick() const
    {
        clickIcon();
        if (!comesToReveal())
            return false;
        // A click while the items are still moving leaves them where they are, and a person's hand is slower.
        if (!comesToRest())
            return false;
        RealInput::click(m_elsewhere);
        return !eventually([] { return !place(hiddenSample); }, shortWait);
    }

    bool iconOpensSecondaryBar() const
    {
        clickIcon();
        return eventually([] { return barShows(hiddenSample); }, shortWait);
    }

    /// The hidden items come to the menu bar, not to the secondary bar.
    bool iconRevealsInPlace() const
    {
        clickIcon();
        return comesToReveal() && !barShows(hiddenSample);
    }

    bool optionClickListsHidden() const
    {
        clickIcon(u"alt"_s);
        if (!eventually([] { return barShows(alwaysHiddenSample); }, shortWait))
            ADD_FAILURE() << "The secondary bar never opened";
        return barShows(hiddenSample);
    }

    bool iconIsGone() const
    {
        return eventually([&] { return !icon->item().frame() && iconArea() != m_firstIcon; }, shortWait);
    }

    bool iconLooksDifferent() const
    {
        return eventually([&] { return iconPicture() != m_firstIcon; }, shortWait);
    }

    /// The hidden section's divider takes room between the items that it parts once they are revealed. Unseen, it
    /// keeps a single point.
    bool dividerShows() const
    {
        clickIcon();
        if (!comesToReveal())
            return false;
        return eventually(
            [&] {
                const auto divider = ownRow(u"PellmoraSection.hidden"_s);
                const auto left = place(hiddenSample);
                const auto right = place(shownSample);
                return divider && left && right && divider->frame.width() > 1 && divider->frame.left() >= left->x()
                       && divider->frame.right() <= right->x();
            },
            shortWait);
    }

    /// The shown item makes way for the hidden one, which takes its place beside our icon.
    bool shownItemStepsAside() const
    {
        clickIcon();
        if (!comesToReveal())
            return false;
        return eventually(
            [] {
                const Samples now = shown();
                return !now.empty() && now.back() == hiddenSample;
            },
            shortWait);
    }

    /// The shown items make way one after another, the last some seconds after the first.
    bool itemBesideIconStays() const
    {
        clickIcon();
        if (!comesToReveal())
            return false;
        return !eventually(
            [&] {
                const std::optional<QPoint> item = place(besideIconSample);
                return !item || item->x() < m_iconFrame.left();
            },
            8s);
    }

    /// An item opened from its hidden place goes back a few seconds later.
    bool openedItemReturnsSoon() const
    {
        RealInput::moveTo(awayFromBar); // Not near the top, where it would wait.
        model->itemOpener().openItem(idOf(hiddenSample));
        if (!eventually([] { return place(hiddenSample).has_value(); }))
            return false;
        return eventually([] { return !place(hiddenSample); }, 8s);
    }

    /// Dragging a shown item with the command key held shows every section, unless the control says otherwise.
    bool commandDragRevealsNothing() const
    {
        const std::optional<QPoint> item = place(shownSample);
        if (!item)
            return false;
        RealInput::keyDown(u"super"_s);
        RealInput::moveTo(*item);
        RealInput::press();
        RealInput::moveTo(*item + QPoint(-4, 0));
        const bool revealed = eventually([] { return place(alwaysHiddenSample).has_value(); }, shortWait);
        // Put back where it was, the item stays in its section however far the dividers have opened by then.
        RealInput::moveTo(*item);
        RealInput::release();
        RealInput::keyUp(u"super"_s);
        return !revealed;
    }

    bool hiddenShowsUnasked() const { return comesToReveal(); }

    bool clickIsIgnored() const
    {
        RealInput::click(emptyBar);
        return !comesToReveal();
    }

    static bool barShows(int sample) { return place(sample, belowBar).has_value(); }

    std::optional<LiveServices> services;
    std::optional<AppModel> model;
    FakeShell shell;
    std::optional<StatusItemController> icon;
    std::optional<SessionWatch> session;
    std::unique_ptr<SettingsWindowController> settings;
    std::optional<ViewDriver> view;

private:
    /// Long enough for anything that the bar does at once, and short enough to show that something does not.
    static constexpr auto shortWait = 3s;

    static bool comesToReveal()
    {
        return eventually([] { return place(hiddenSample).has_value(); }, shortWait);
    }

    [[nodiscard]] bool comesToRest() const
    {
        return eventually([&] { return !model->admission().operationRunning(); });
    }

    void clickIcon(const QString& heldKey = {}) const
    {
        const std::optional<QRectF> frame = icon->item().frame();
        if (!frame) {
            ADD_FAILURE() << "Our icon is not on the bar";
            return;
        }
        if (!heldKey.isEmpty())
            RealInput::keyDown(heldKey);
        RealInput::click(frame->center());
        if (!heldKey.isEmpty())
            RealInput::keyUp(heldKey);
        RealInput::moveTo(awayFromBar);
    }

    /// Where on the screen our icon was first, or is now.
    [[nodiscard]] QImage iconArea() const { return ScreenPixels::grab(m_iconFrame); }

    [[nodiscard]] QImage iconPicture() const
    {
        if (const std::optional<QRectF> frame = icon->item().frame())
            m_iconFrame = frame->toAlignedRect();
        return iconArea();
    }

    /// Empty screen, clear of the bar and of the settings window.
    [[nodiscard]] QPointF elsewhere()
    {
        const QRectF screen = services->desktop().facilities().screens.primary()->frame;
        const QRect window = settings->window().window().frameGeometry();
        const QPointF corner(screen.left() + 20, screen.bottom() - 20);
        return window.contains(corner.toPoint()) ? QPointF(screen.right() - 20, screen.bottom() - 20) : corner;
    }

    [[nodiscard]] QUuid idOf(int sample) const
    {
        const QString identifier = SampleApplication::numbered(sample).identifier;
        for (const DiscoveredItem& item : model->discovery().displayItems()) {
            if (item.bundleIdentifier == identifier)
                return item.id;
        }
        ADD_FAILURE() << "No item of sample " << sample;
        return {};
    }

    [[nodiscard]] std::optional<WindowRow> ownRow(const QString& name) const
    {
        for (const WindowRow& row : services->desktop().menuBar().windows.rows({})) {
            if (row.ownerPID == QCoreApplication::applicationPid() && row.name == name)
                return row;
        }
        return std::nullopt;
    }

    Samples m_atRest{shownSample};
    mutable QRect m_iconFrame;
    QPointF m_elsewhere;
    QImage m_firstIcon;
};

struct Effect {
    const char* name;
    std::vector<ControlUse> preparation; ///< Controls that the one under test depends on.
    std::vector<ControlUse> uses;
    bool (RevealScene::*holds)() const;
    bool withItemBesideIcon = false;
};

void PrintTo(const Effect& effect, std::ostream* out)
{
    *out << effect.name;
}

std::vector<Effect> effects()
{
    const ControlUse hideShownItems{"advanced.hideShownItems.always"};
    return {
        {"Click", {}, {{"general.clickEmptySpace"}}, &RevealScene::clickReveals},
        {"Scroll", {}, {{"general.scroll"}}, &RevealScene::scrollReveals},
        {"Hover", {}, {{"general.hover"}}, &RevealScene::hoverReveals},
        {"HoverDelay", {{"general.hover"}}, {{"general.hoverDelay", Qt::Key_End}}, &RevealScene::hoverWaits},
        {"ShiftClick", {}, {{"general.shiftClickShowsAll"}}, &RevealScene::shiftClickShowsAll},
        {"AutoRehide", {}, {{"general.autoRehide"}}, &RevealScene::revealOutlastsClick},
        {"SecondaryBar", {}, {{"general.bar.useBar"}}, &RevealScene::iconOpensSecondaryBar},
        {"NotchOnly", {{"general.bar.useBar"}}, {{"general.bar.notchOnly"}}, &RevealScene::iconRevealsInPlace},
        {"OptionClick", {}, {{"general.bar.optionClick.allHidden"}}, &RevealScene::optionClickListsHidden},
        {"IconVisible", {{"general.scroll"}}, {{"general.iconVisible"}}, &RevealScene::iconIsGone},
        {"IconStyle", {}, {{"general.iconStyle"}, {"general.iconStyle.star"}}, &RevealScene::iconLooksDifferent},
        {"Divider", {}, {{"general.divider"}}, &RevealScene::dividerShows},
        {"HideShownItems", {}, {hideShownItems}, &RevealScene::shownItemStepsAside},
        {"KeepRightOfIcon",
         {hideShownItems},
         {{"advanced.keepsShownItemsRightOfIcon"}},
         &RevealScene::itemBesideIconStays,
         true},
        {"TemporaryShowDuration",
         {},
         {{"advanced.temporaryShowDuration", Qt::Key_Home}},
         &RevealScene::openedItemReturnsSoon},
        {"CommandDrag",
         {},
         {{"advanced.showsAllSectionsWhenCommandDragging"}},
         &RevealScene::commandDragRevealsNothing},
        // The screen is 1440 points wide, and a wide one is at least 3000 unless the control says less.
        {"WideScreenWidth",
         {{"general.wideScreen"}},
         {{"general.wideScreenWidth", Qt::Key_Home}},
         &RevealScene::hiddenShowsUnasked},
        {"Pause", {{"general.clickEmptySpace"}}, {{"general.pauseToggle"}}, &RevealScene::clickIsIgnored},
    };
}

class SettingsReveal : public testing::TestWithParam<Effect> {
protected:
    QmlWarningGuard warnings;
    RevealScene scene{GetParam().withItemBesideIcon};
};

TEST_P(SettingsReveal, ShowsOnTheRealBar)
{
    const Effect& effect = GetParam();
    ASSERT_TRUE(scene.start());
    scene.use(effect.preparation);
    EXPECT_FALSE((scene.*effect.holds)()) << "before the control was used";
    ASSERT_TRUE(scene.tidy());

    scene.use(effect.uses);
    EXPECT_TRUE((scene.*effect.holds)());
}

INSTANTIATE_TEST_SUITE_P(Controls, SettingsReveal, testing::ValuesIn(effects()), testing::PrintToStringParamName());

} // namespace
} // namespace Pellmora::Testing
