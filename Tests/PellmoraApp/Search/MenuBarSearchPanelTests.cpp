/*
 * Opens the search panel on a fake screen and uses it as a person would, typing, pressing keys and
 * clicking through a ViewDriver. The candidates belong to the fixture, and a choice comes back
 * through onSelect, which writes the name to opened. The panel hears of presses elsewhere from the
 * fake event hub and takes the keyboard through a fake hold, so the tests can check that both are
 * given up on closing.
 */
#include <PellmoraApp/Search/MenuBarSearchPanel.h>
#include <PellmoraDesktop/Input/KeyboardHold.h>
#include <PellmoraFoundation/Literals.h>
#include <PellmoraViews/ViewPanel.h>
#include <Support/Desktop/FakeFacilities.h>
#include <Support/Views/Gallery.h>
#include <Support/Views/ViewStage.h>

#include <QWindow>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

using namespace Testing;

/// Tells what it was asked.
class FakeKeyboardHold final : public KeyboardHold {
public:
    void hold() override
    {
        // Counts just the change from free to held; a repeated hold() leaves the count alone.
        if (!std::exchange(holding, true))
            ++holds;
    }
    void handTo(QWindow&) override { holding = false; }
    void release() override { holding = false; }
    [[nodiscard]] bool isHolding() const override { return holding; }

    bool holding = false;
    int holds = 0;
};

class MenuBarSearchPanelTest : public testing::Test {
protected:
    MenuBarSearchPanelTest()
    {
        // "Webmail" stands before "Mail" so that ranking can be told from list order, and the
        // false on "Clock" keeps it out of the matches.
        for (const char* name : {"Webmail", "Mail", "Weather", "<img src=x>", "Backups"})
            candidates.append({QUuid::createUuid(), QString::fromUtf8(name)});
        candidates.append({QUuid::createUuid(), u"Clock"_s, false});
    }

    ViewDriver open()
    {
        // toggle() closes a panel that is open, so this needs a closed one.
        search.toggle(candidates);
        return ViewDriver(search.host());
    }

    QList<MenuBarSearchCandidate> candidates;
    QStringList opened;
    ViewStage stage;
    FakeScreens screens;
    FakeEventHub events;
    FakeKeyboardHold keyboard;
    MenuBarSearchPanel search{stage.engine, screens, events, &keyboard, {.onSelect = [this](const QUuid& id) {
                                  // The panel must be gone before the choice is acted on.
                                  EXPECT_FALSE(search.isVisible());
                                  opened.append(std::ranges::find(candidates, id, &MenuBarSearchCandidate::id)->name);
                              }}};
};

TEST_F(MenuBarSearchPanelTest, TheKeyboardChoosesAmongTheMatches)
{
    using enum Qt::Key;
    // The highlight stops at both ends: Up on the first row stays on "Webmail", and a second Down
    // with two matches does not wrap to "Mail". In the last case "we" and Down reach "Weather",
    // then shortening the query to "w" puts the highlight back on the first match.
    const struct {
        QString query;
        QList<Qt::Key> keys;
        QString expected;
    } cases[] = {
        {{}, {Key_Up}, u"Webmail"_s},
        {u"mail"_s, {}, u"Mail"_s},
        {u"mail"_s, {Key_Down, Key_Down}, u"Webmail"_s},
        {{}, {Key_Down, Key_Down, Key_Down, Key_Up}, u"Weather"_s},
        {u"wea"_s, {Key_Backspace, Key_Down, Key_Backspace}, u"Webmail"_s},
    };
    for (const auto& [query, keys, expected] : cases) {
        const ViewDriver view = open();
        view.type(query);
        for (const Qt::Key key : keys)
            view.press(key);
        view.press(Key_Return);
        EXPECT_EQ(std::exchange(opened, {}), QStringList{expected});
    }
}

TEST_F(MenuBarSearchPanelTest, ReturnDoesNothingWithoutAMatchAndEscapeCloses)
{
    const ViewDriver view = open();
    view.type(u"clock"_s);
    view.press(Qt::Key_Down);
    view.press(Qt::Key_Return);
    EXPECT_TRUE(search.isVisible());
    Gallery::capture(view, u"search-no-match"_s);

    view.press(Qt::Key_Escape);
    EXPECT_FALSE(search.isVisible());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(MenuBarSearchPanelTest, ShowsMarkupAsItIsAndAClickOpens)
{
    const ViewDriver view = open();
    EXPECT_TRUE(view.texts().contains(u"<img src=x>"_s));
    EXPECT_EQ(search.host().frame(), QRect(510, 159, 420, 340));
    Gallery::capture(view, u"search"_s);

    view.click(u"search.result."_s + candidates[3].id.toString());
    EXPECT_EQ(opened, QStringList{u"<img src=x>"_s});
}

TEST_F(MenuBarSearchPanelTest, TheListFollowsTheHighlightAndStartsAtTheTopAgain)
{
    stage.theme.setHasCompositor(true);
    for (int number = 1; number <= 30; ++number)
        candidates.append({QUuid::createUuid(),
                           u"Transfer %1, with a name far too long for one row of this panel to hold"_s.arg(number)});
    const ViewDriver view = open();
    const auto isInSight = [&](const MenuBarSearchCandidate& candidate) {
        view.settle();
        return view.has(u"search.result."_s + candidate.id.toString());
    };
    // One press for each candidate is more than the way from the first row to the last, so the
    // surplus must leave the highlight at the end.
    for (qsizetype step = 0; step < candidates.size(); ++step)
        view.press(Qt::Key_Down);
    EXPECT_TRUE(isInSight(candidates.last()));
    Gallery::capture(view, u"search-composited"_s);

    search.close();
    open();
    // The driver made for the first opening is used again, which relies on the panel keeping its
    // host.
    EXPECT_TRUE(isInSight(candidates.first()));
}

TEST_F(MenuBarSearchPanelTest, ClosesOnAPressOutsideOnLosingTheKeyboardAndOnASecondToggle)
{
    const auto press = [&](QPointF point) { events.post({.type = InputEventType::leftMouseDown, .location = point}); };
    open();
    press(search.host().frame().center());
    EXPECT_TRUE(search.isVisible());
    press({600, 14});
    EXPECT_FALSE(search.isVisible());

    open();
    Q_EMIT search.host().deactivated();
    EXPECT_FALSE(search.isVisible());

    open();
    search.toggle(candidates);
    EXPECT_FALSE(search.isVisible());
    // Once closed, the panel asks for no more events.
    EXPECT_EQ(events.demand().types, InputEventTypes());
}

TEST_F(MenuBarSearchPanelTest, TheKeyboardIsHeldFromTheShortcutUntilThePanelCloses)
{
    search.holdKeyboard();
    open();
    EXPECT_EQ(keyboard.holds, 1);
    // Frees the fake first; otherwise a wrong second hold() would go uncounted.
    keyboard.release();
    search.holdKeyboard();
    EXPECT_EQ(keyboard.holds, 1) << "The shortcut that closes an open panel holds nothing.";

    keyboard.holding = true;
    search.toggle(candidates);
    EXPECT_FALSE(keyboard.holding) << "Closing lets the keyboard go.";
}

} // namespace
} // namespace Pellmora
