/*
 * Checks what applying a preset does to the bar, to the saved layout and to the preset remembered
 * for launch. A layout string lists always hidden, hidden and visible items between bars, one
 * letter for each item. Applying a preset places the items it names and sends the rest to its
 * section for others, while the stored layout stays as it was. A choice by the user and running
 * triggers compete for the applied preset, and when none is left the bar returns to the stored
 * layout. Presets and triggers are added before start.
 */
#include <PellmoraApp/Arrangement/ItemRelocation.h>
#include <PellmoraApp/Layout/LayoutEditing.h>
#include <PellmoraApp/Presets/PresetCommands.h>
#include <PellmoraApp/Presets/PresetLibrary.h>
#include <PellmoraApp/Preview/InterfacePreview.h>
#include <PellmoraApp/Shell/StatusItemParts.h>
#include <PellmoraApp/StatusItem/StatusItemMenu.h>
#include <Support/App/FakePanels.h>
#include <Support/App/PresetScene.h>
#include <Support/Views/Gallery.h>

#include <QCoreApplication>
#include <QKeyEvent>

namespace Pellmora {
namespace {

using namespace Testing;

struct Presets : PresetScene {
    [[nodiscard]] PresetCommands& presets() const { return model().presets(); }
    [[nodiscard]] PresetLibrary& library() const { return model().presetLibrary(); }
    [[nodiscard]] std::optional<QUuid> remembered() const { return rig.stored()->preferences.presets.lastApplied; }

    // A failed assertion in here returns from this helper only; the calling test carries on.
    void setMode(LayoutMode mode) const
    {
        ASSERT_TRUE(model().editPreferences([&](AppPreferences& edited) { edited.layoutMode = mode; }));
    }

    // Both presets are added while the fixture is built, ahead of the start call in each test. On
    // a|b|cd, work shows b and a and leaves c and d to the hidden section: |cd|ba. In the same way
    // game gives d|ab|c.
    const QUuid work = addPreset(u"||ba");
    const QUuid game = addPreset(u"d||c");
};

TEST_F(Presets, RearrangeTheBarAndLeaveTheSavedLayoutAlone)
{
    start(u"a|b|cd");
    presets().applyPreset(work);
    ASSERT_TRUE(comesTo(u"|cd|ba"));
    // A reason is given here, so restoring is unavailable while a preset is applied.
    EXPECT_TRUE(model().editor().restoreUnavailableReason());

    // Moving an item by hand under a preset changes the bar and not the saved layout, where b
    // stays hidden.
    ASSERT_TRUE(model().relocation().relocate(runtimeID(u'b'), DropAnchors::AlwaysBoundary{}, RelocationSide::left));
    read();
    EXPECT_EQ(stored(), u"a|b|cd");

    presets().applyPreset(std::nullopt);
    EXPECT_TRUE(comesTo(u"a|b|cd"));
}

TEST_F(Presets, ASecondChoiceCutsTheFirstArrangementShort)
{
    start(u"a|b|cd");
    presets().applyPreset(work);
    // The second choice has to arrive while the first arrangement is still running. Saving a
    // preset is refused at that moment, but applying another one is accepted and replaces the
    // first.
    ASSERT_TRUE(rig.advanceUntil([&] { return model().editingBlocked(); }));
    EXPECT_FALSE(library().savePreset(library().newPreset()));
    presets().applyPreset(game);
    EXPECT_TRUE(comesTo(u"d|ab|c"));
}

TEST_F(Presets, EditingTheAppliedOneRearrangesAndLosingItRestoresTheLayout)
{
    start(u"a|b|cd");
    presets().applyPreset(work);
    ASSERT_TRUE(comesTo(u"|cd|ba"));

    Preset edited = *presets().appliedPreset();
    // Only the place for unnamed items changes, so c and d go from hidden to always hidden while b
    // and a stay in view.
    edited.others = ItemRegion::alwaysHidden;
    ASSERT_TRUE(library().savePreset(edited));
    ASSERT_TRUE(comesTo(u"cd||ba"));
    // Index 0 belongs to another preset that heads the stored list, so the fixture's first one is
    // at 1.
    EXPECT_EQ(library().stored().at(1), edited);

    // Deleting through the library is refused while the preset is applied. Clearing the list in
    // the preferences gets round that refusal, and the bar then falls back to the saved layout.
    EXPECT_FALSE(library().deletePreset(work));
    EXPECT_EQ(model().errorMessage(), u"请先移除应用的预设再删除它。"_s);
    model().editPreferences([](AppPreferences& all) { all.presets.presets.clear(); });
    EXPECT_TRUE(comesTo(u"a|b|cd"));
}

TEST_F(Presets, TriggersStackAndOnlyTheUsersChoiceIsRememberedForLaunch)
{
    preferences.presets.applyOnLaunch = true;
    addTrigger(u"chess"_s).presetID = game;
    // This preset shows all four items, so its effect cannot be confused with that of game.
    addTrigger(u"talk"_s).presetID = addPreset(u"||abcd");
    start(u"a|b|cd");
    presets().applyPreset(work);
    ASSERT_TRUE(comesTo(u"|cd|ba"));

    openApplication(u"chess"_s);
    ASSERT_TRUE(comesTo(u"d|ab|c"));
    // The trigger that fired last wins. As each application quits, the one beneath takes over
    // again: talk, then chess, then the user's own choice.
    openApplication(u"talk"_s);
    ASSERT_TRUE(comesTo(u"||abcd"));
    EXPECT_EQ(remembered(), work);
    quitApplication(u"talk"_s);
    ASSERT_TRUE(comesTo(u"d|ab|c"));
    quitApplication(u"chess"_s);
    ASSERT_TRUE(comesTo(u"|cd|ba"));

    // A new launch applies the remembered preset, which the triggers in between did not overwrite.
    EXPECT_EQ(rig.launch().presets().appliedPresetID(), work);
}

TEST_F(Presets, ChoosingWhatATriggerAppliedKeepsIt)
{
    preferences.presets.applyOnLaunch = true;
    addTrigger(u"chess"_s).presetID = game;
    start(u"a|b|cd");
    openApplication(u"chess"_s);
    ASSERT_TRUE(comesTo(u"d|ab|c"));
    EXPECT_EQ(remembered(), std::nullopt);

    // The bar already looks this way because of the trigger. Choosing the preset makes it the
    // user's own, so it stays after chess quits and is remembered.
    presets().applyPreset(game);
    quitApplication(u"chess"_s);
    EXPECT_TRUE(staysAt(u"d|ab|c"));
    EXPECT_EQ(remembered(), game);
    // Turning the option off also forgets the preset that was remembered for it.
    presets().setApplyPresetOnLaunch(false);
    EXPECT_EQ(remembered(), std::nullopt);
}

TEST_F(Presets, RestInTheOnDemandModeAndThePreviewAndCatchUpAfterwards)
{
    addTrigger(u"chess"_s).presetID = game;
    start(u"a|b|cd");
    openApplication(u"chess"_s);
    ASSERT_TRUE(comesTo(u"d|ab|c"));
    ASSERT_TRUE(staysAt(u"d|ab|c")); // Outlasts the arrangement at launch, which is owed in every mode.

    setMode(LayoutMode::onDemand);
    // Refused in this mode: the error gives the same reason that the model reports, no preset
    // counts as applied, and the bar does not move.
    presets().applyPreset(work);
    EXPECT_EQ(model().errorMessage(), presets().presetsUnavailableReason());
    EXPECT_EQ(presets().appliedPresetID(), std::nullopt);
    EXPECT_FALSE(library().presetMenu());
    EXPECT_TRUE(staysAt(u"d|ab|c"));

    setMode(LayoutMode::live);
    // Chess is still running, so its preset is applied again. The refused choice of work was not
    // kept for later.
    EXPECT_TRUE(rig.advanceUntil([&] { return presets().appliedPresetID() == game; }));

    model().preview().setPreview(true);
    // The trigger ends during the preview and the bar stays put; the change is carried out when
    // the preview closes.
    quitApplication(u"chess"_s);
    EXPECT_TRUE(staysAt(u"d|ab|c"));
    model().preview().setPreview(false);
    EXPECT_TRUE(comesTo(u"a|b|cd"));
}

TEST_F(Presets, ANewOneTakesTheFirstFreeNumber)
{
    // Numbers 1 and 3 are taken, so the gap at 2 is filled before 4 would be used.
    preferences.presets.presets = {Preset(work, u"预设 1"_s), Preset(game, u"预设 3"_s)};
    start(u"||a");
    EXPECT_EQ(library().newPreset().name, u"预设 2");
}

TEST_F(Presets, AreOfferedInTheMenuOfOurIcon)
{
    // Ends because addPreset appends to this same list. The fixture's two presets count towards
    // the ten and keep their places ahead of the added ones.
    while (preferences.presets.presets.size() < 10)
        addPreset(u"||");
    start(u"a|b|cd");
    FakeShell shell;
    const ShellCommands commands = shell.commands();
    StatusItemMenu menu(StatusItemParts::menu(model()), commands, [] {});
    // Fills the menu before reading it, so the check marks show the state at the time of the call.
    const auto entries = [&] { return menu.fill({}), menu.findChild<QMenu*>()->actions(); };

    ASSERT_EQ(entries().size(), 10);
    EXPECT_TRUE(entries().last()->shortcut().isEmpty());
    // The event goes straight to the submenu, which need not be open. Key 2 selects the second
    // preset of the list, which is work.
    QKeyEvent second(QEvent::KeyPress, Qt::Key_2, Qt::ControlModifier);
    QCoreApplication::sendEvent(menu.findChild<QMenu*>(), &second);
    ASSERT_TRUE(comesTo(u"|cd|ba"));

    EXPECT_TRUE(entries().at(3)->isChecked());
    EXPECT_FALSE(entries().at(4)->isChecked());
    Gallery::capture(*menu.findChild<QMenu*>(), [&] { menu.fill({}); }, u"status-menu-presets"_s);
    // The first entry applies no preset and so brings the saved layout back.
    entries().first()->trigger();
    EXPECT_TRUE(comesTo(u"a|b|cd"));
}

} // namespace
} // namespace Pellmora
