/*
 * Drives the settings pages as a user would, by clicking, filling in fields and pressing Return
 * through a ViewDriver, and then checks both what the view shows and what the configuration holds.
 * Most tests share a fixture that starts with one stored widget, Load, reached through id. The
 * last test builds its own rig, because there the key must be gone before the application starts.
 * Where an effect may arrive later than the click, a test polls with eventually before it goes on.
 */
#include <PellmoraCore/Widgets/WidgetSeal.h>
#include <Support/App/WidgetRig.h>

#include "WidgetEditorScene.h"

namespace Pellmora {
namespace {

using namespace Testing;

class WidgetsPage : public WidgetEditorScene {
protected:
    [[nodiscard]] static QString card(QUuid widget) { return u"widgets.card."_s + Text::uuidString(widget); }

    // The names of the menu entries carry no widget id, so it is the right click just before that
    // decides which widget the entry acts on.
    static void chooseFromMenu(const ViewDriver& view, QUuid widget, const QString& entry)
    {
        view.click(card(widget), Qt::RightButton);
        view.click(u"widgets.card."_s + entry);
    }

    // Reads the model in its stored order, not the view, so these checks do not depend on what the
    // page draws.
    [[nodiscard]] QStringList titles() const
    {
        QStringList titles;
        for (const Widget& widget : model().configuration().preferences.widgets.widgets)
            titles.append(widget.title);
        return titles;
    }
};

TEST_F(WidgetsPage, AddsDeactivatesAndDeletesWidgets)
{
    const ViewDriver view = open(SettingsPage::widgets);
    for (int click = 0; click < 3; ++click)
        view.click(u"widgets.new"_s);
    // Load is there from the start, so three clicks make four. Adding may finish after the click
    // returns, hence the wait.
    ASSERT_TRUE(eventually([&] { return titles().size() == 4; }));
    EXPECT_EQ(titles(), (QStringList{"Load", "Widget", "Widget 1", "Widget 2"}));

    chooseFromMenu(view, id, u"toggle"_s);
    EXPECT_FALSE(stored().isActive);
    Gallery::capture(view, u"widgets"_s);

    chooseFromMenu(view, id, u"delete"_s);
    view.click(u"widgets.deletion.cancel"_s);
    EXPECT_EQ(titles().size(), 4);

    // Leaves the question open while the page changes. A question that had been kept would show
    // again on the return.
    chooseFromMenu(view, id, u"delete"_s);
    open(SettingsPage::general).settle();
    open(SettingsPage::widgets).settle();
    EXPECT_FALSE(view.has(u"widgets.deletion.confirm"_s)) << "A question does not outlast its page";

    chooseFromMenu(view, id, u"delete"_s);
    view.click(u"widgets.deletion.confirm"_s);
    EXPECT_FALSE(titles().contains(u"Load"_s));
}

TEST_F(WidgetsPage, TheInfoSheetSavesTrimmedTextsUnderAFreeTitle)
{
    await(model().widgets().addWidget(u"Clock"_s, {}));
    const ViewDriver view = open(SettingsPage::widgets);
    chooseFromMenu(view, id, u"info"_s);
    EXPECT_EQ(view.focused(), u"widgets.info.title"_s);

    // The first text is empty once trimmed, and the second equals Clock once trimmed and compared
    // without regard to case. Return must save neither, so the sheet stays open with its button
    // disabled.
    for (const QString& refused : {u"  "_s, u" clock"_s}) {
        view.fill(u"widgets.info.title"_s, refused);
        view.press(Qt::Key_Return);
        EXPECT_FALSE(view.item(u"widgets.info.save"_s).isEnabled());
    }
    // The loop ends on the duplicate title, so this notice belongs to that text and not to the
    // blank one.
    EXPECT_TRUE(view.has(u"widgets.info.duplicate"_s));
    Gallery::capture(view, u"widgets-info"_s);

    view.fill(u"widgets.info.title"_s, u" Meter "_s);
    view.fill(u"widgets.info.summary"_s, u"Busy? "_s);
    view.press(Qt::Key_Return);
    EXPECT_FALSE(view.has(u"widgets.info.save"_s));
    // One comparison covers both texts: a blank left at either end or in the middle would break
    // it.
    EXPECT_EQ(stored().title + stored().summary, u"MeterBusy?"_s);
}

TEST_F(WidgetsPage, ReturnWalksThroughTheTutorialFromItsStart)
{
    const ViewDriver view = open(SettingsPage::widgets);
    // The second round shows that a finished tutorial starts over at page 1, with the way back
    // disabled.
    for (int round = 0; round < 2; ++round) {
        view.click(u"widgets.tutorial"_s);
        EXPECT_FALSE(view.item(u"widgets.tutorial.previous"_s).isEnabled());
        // Five presses lead from page 1 to page 6, and the sixth closes the tutorial.
        for (int step = 1; step <= 6; ++step) {
            EXPECT_TRUE(view.allTexts().contains(u"Page %1 of 6"_s.arg(step)));
            if (round == 0 && step == 2)
                Gallery::capture(view, u"widgets-tutorial"_s);
            view.press(Qt::Key_Return);
        }
        EXPECT_FALSE(model().navigation().showsWidgetTutorial());
    }
}

TEST_F(WidgetsPage, AForeignWidgetIsMarkedUntilItIsTrustedWithItsEdits)
{
    id = QUuid::createUuid();
    // Goes into the preferences directly instead of through addWidget, so the widget carries no
    // seal and counts as untrusted.
    model().editPreferences([&](AppPreferences& preferences) { preferences.widgets.widgets.push_back({.id = id}); });
    const ViewDriver view = open(SettingsPage::widgets);
    EXPECT_TRUE(view.has(u"widgets.untrusted"_s));
    EXPECT_TRUE(view.has(card(id) + u".untrusted"_s));
    Gallery::capture(view, u"widgets-untrusted"_s);

    view.click(card(id));
    // Adds a node while the widget is still untrusted. Trusting it must include this edit, so the
    // node is still stored afterwards.
    view.click(u"widget.library.menuItems-0"_s);
    Gallery::capture(view, u"widget-editor-untrusted"_s);
    view.click(u"widget.warning.action"_s);
    EXPECT_TRUE(eventually([&] { return !view.has(u"widget.warning"_s); }));
    EXPECT_EQ(stored().nodes.size(), 1);

    view.click(u"widgets.back"_s);
    EXPECT_FALSE(view.has(u"widgets.untrusted"_s));
}

TEST(WidgetsPageWithoutAKeyring, SaysThatTheKeyIsMissingRatherThanThatItsWidgetsWereChanged)
{
    FakeSealKeys keys;
    // Empties the store before the application starts but keeps a copy of the key, so that a
    // widget can still be sealed with it. The dereference relies on the fake starting out with a
    // key.
    const QByteArray key = *std::exchange(keys.stored, std::nullopt);
    SettingsRig rig;
    rig.app.widgetSealKeys = &keys;
    rig.app.start();
    Widget sealed{.id = QUuid::createUuid(), .title = u"Load"_s};
    // The seal is computed last because it covers the widget's contents, the title set above
    // included.
    sealed.seal = WidgetSeal::seal(sealed, key);
    const auto add = [&](const Widget& widget) {
        rig.model().editPreferences(
            [&](AppPreferences& preferences) { preferences.widgets.widgets.push_back(widget); });
    };
    add(sealed);

    const ViewDriver view = rig.open(SettingsPage::widgets);
    ASSERT_TRUE(eventually([&] { return view.has(u"widgets.keyProblem"_s); }));
    EXPECT_FALSE(view.has(u"widgets.untrusted"_s)) << "Nothing says that another program changed the widget";
    Gallery::capture(view, u"widgets-no-key"_s);

    // Without a seal there is nothing to check, so this widget can be marked while the key is
    // still missing.
    const Widget foreign{.id = QUuid::createUuid(), .title = u"Copied"_s};
    add(foreign);
    EXPECT_TRUE(eventually([&] { return view.has(u"widgets.untrusted"_s); }))
        << "One without a seal was never saved here";

    // Once the same key is back, the sealed widget passes, while the foreign one keeps the page's
    // notice up. That is why the card's mark and the page's are checked apart.
    keys.stored = key;
    EXPECT_TRUE(await(rig.model().widgets().runtime().obtainKey()));
    EXPECT_TRUE(eventually([&] { return !view.has(u"widgets.keyProblem"_s); }));
    EXPECT_FALSE(view.has(u"widgets.card."_s + Text::uuidString(sealed.id) + u".untrusted"_s));
    EXPECT_TRUE(view.has(u"widgets.untrusted"_s));
}

} // namespace
} // namespace Pellmora
