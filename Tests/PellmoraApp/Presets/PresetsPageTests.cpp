/*
 * Works the presets page and its editor by mouse and keyboard, and compares the result with the
 * stored presets and the bar. The open method starts the scene with a layout, selects the page and
 * returns a driver for the new window. Presets added before that call are part of the stored
 * configuration, while edits in the window reach it when the editor is finished. The list begins
 * with a built-in preset at row 0, so a test's own presets start at row 1. One last test covers
 * the text that carries an item during a drag.
 */
#include <PellmoraApp/Presets/Editor/PresetPayload.h>
#include <PellmoraApp/Presets/PresetCommands.h>
#include <PellmoraApp/Settings/SettingsNavigation.h>
#include <PellmoraApp/Settings/Window/SettingsWindowController.h>
#include <PellmoraApp/Shell/SettingsPageFactory.h>
#include <Support/App/PresetScene.h>
#include <Support/Views/Gallery.h>
#include <Support/Views/ViewStage.h>

#include <QQuickWindow>

namespace Pellmora {
namespace {

using namespace Testing;

// The tile for all unnamed items goes by the same scheme, under the name "others".
QString piece(const QString& name)
{
    return u"presetEditor.piece."_s + name;
}

QString zone(const QString& name)
{
    return u"presetEditor.zone."_s + name;
}

struct PresetsPage : PresetScene {
    // The window belongs to the fixture and outlives this call, as the returned driver works on
    // it. Presets and triggers have to be added beforehand.
    ViewDriver open(QStringView layout)
    {
        start(layout).navigation().setPage(SettingsPage::presets);
        settings = makeSettingsWindow(SettingsContext{model()}, stage.engine);
        settings->window().present();
        return ViewDriver(settings->window());
    }

    // Returns a fresh copy of what is stored, so a draft still open in the editor does not show up
    // here.
    [[nodiscard]] std::vector<Preset> saved() const { return rig.stored()->preferences.presets.presets; }

    // Declared ahead of the window, which was made with its engine and must be destroyed first.
    ViewStage stage;
    std::unique_ptr<SettingsWindowController> settings;
};

TEST_F(PresetsPage, MakesAPresetByDragging)
{
    const ViewDriver view = open(u"a|bc|de");
    view.click(u"presets.new"_s);
    EXPECT_FALSE(view.has(u"presetEditor.delete"_s));
    view.fill(u"presetEditor.name"_s, u"Work"_s);
    view.drag(piece(u"a"_s), zone(u"visible"_s));
    view.drag(piece(u"b"_s), zone(u"visible"_s));
    // Dropped on b, c goes in front of it, so the visible row reads a, c, b. Dropping c on itself
    // afterwards changes nothing.
    view.drag(piece(u"c"_s), piece(u"b"_s));
    view.drag(piece(u"c"_s), piece(u"c"_s));
    // The tile for others is in the hidden zone at this point, so d lands there too. It stays when
    // that tile moves to always hidden below.
    view.drag(piece(u"d"_s), piece(u"others"_s));
    view.drag(piece(u"e"_s), zone(u"alwaysHidden"_s));
    // Going back to the palette takes e out of the preset, so it will follow the others.
    view.drag(piece(u"e"_s), zone(u"palette"_s));
    // The name field is no drop target, and a keeps its place.
    view.drag(piece(u"a"_s), u"presetEditor.name"_s);
    view.drag(piece(u"others"_s), zone(u"alwaysHidden"_s));
    // Still the built-in preset alone: nothing is stored until the editor is finished.
    EXPECT_EQ(saved().size(), 1u);

    view.click(u"presetEditor.done"_s);
    EXPECT_EQ(saved().back().name, u"Work");
    EXPECT_EQ(layoutOf(saved().back()), u"|d|acb");
    view.click(u"presets.row.1.apply"_s);
    // The preset does not name e, which goes with the others to always hidden: e|d|acb.
    EXPECT_TRUE(comesTo(u"e|d|acb"));
    view.click(u"presets.remove"_s);
    EXPECT_TRUE(comesTo(u"a|bc|de"));
}

TEST_F(PresetsPage, MakesAPresetByKeyboard)
{
    const ViewDriver view = open(u"a|bc|de");
    view.tabTo(u"presets.new"_s);
    view.press(Qt::Key_Space);
    view.settle();
    EXPECT_EQ(view.focused(), u"presetEditor.name");
    view.tabTo(u"presetEditor.addNormal.visible"_s);
    view.press(Qt::Key_Space);
    view.tabTo(piece(u"a"_s));
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Space, Qt::Key_Down, Qt::Key_Return})
        view.press(key);
    view.settle();
    // The focus follows b to its new place, so the keys below act on it without another search.
    EXPECT_EQ(view.focused(), piece(u"b"_s));

    // Among b, d and e the front is at most two steps away, so the third step left has no effect.
    // The step right then makes b second, which gives d, b, e.
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Right})
        view.press(QKeyCombination(Qt::ControlModifier, key));
    view.press(Qt::Key_Return);
    EXPECT_EQ(layoutOf(saved().back()), u"||dbe");
}

TEST_F(PresetsPage, TheEditorKeepsItsDraftAfterAFailureAndDropsItWithThePage)
{
    addPreset(u"||a");
    const ViewDriver view = open(u"||ab");
    view.click(u"presets.row.1.edit"_s);
    view.fill(u"presetEditor.name"_s, u"Dropped"_s);
    // Leaving the page closes the editor and drops its draft, even though nobody cancelled it.
    model().navigation().setPage(SettingsPage::general);
    view.settle();
    model().navigation().setPage(SettingsPage::presets);
    view.settle();
    EXPECT_FALSE(view.has(u"presetEditor.name"_s));

    view.click(u"presets.row.1.edit"_s);
    view.fill(u"presetEditor.note"_s, u"Kept"_s);
    const Configuration onDisk = rig.stored().value();
    // Another configuration with a higher revision now lies in the store, so the save fails. The
    // editor stays open and shows the model's message.
    rig.store({.revision = onDisk.revision + 1});
    view.click(u"presetEditor.done"_s);
    EXPECT_EQ(view.property(u"presetEditor.failure"_s, "message"), model().errorMessage().value());

    rig.store(onDisk);
    // With the former configuration back, the same draft is saved on a second try. The old name
    // shows that the draft from the first visit is really gone.
    view.click(u"presetEditor.done"_s);
    EXPECT_EQ(saved().back().name, u"||a");
    EXPECT_EQ(saved().back().note, u"Kept");
}

TEST_F(PresetsPage, TheLayoutPageNamesTheAppliedPresetAndLeadsBack)
{
    const QUuid preset = addPreset(u"||ba");
    const ViewDriver view = open(u"||ab");
    model().presets().applyPreset(preset);
    ASSERT_TRUE(comesTo(u"||ba"));

    view.click(u"settings.sidebar.layout"_s);
    rig.finishOperations();
    Gallery::capture(view, u"layout-preset"_s);
    view.click(u"presets.remove"_s);
    EXPECT_TRUE(comesTo(u"||ab"));
    // With no preset applied, the layout page has nothing to remove and drops the button.
    EXPECT_FALSE(view.has(u"presets.remove"_s));
}

TEST_F(PresetsPage, DeletesAllButTheAppliedAndTheBuiltInPreset)
{
    addPreset(u"||a");
    addPreset(u"||b");
    const QUuid applied = addPreset(u"||ab");
    const ViewDriver view = open(u"||ab");
    model().presets().applyPreset(applied);
    rig.finishOperations();

    view.click(u"presets.row.1"_s, Qt::RightButton);
    view.click(u"presets.row.1.delete"_s);
    // The rows move up after a deletion, so row 1 is now the second preset. Of four stored presets
    // the built-in and the applied one remain.
    view.click(u"presets.row.1.edit"_s);
    view.click(u"presetEditor.delete"_s);
    EXPECT_EQ(saved().size(), 2u);
    EXPECT_FALSE(view.has(u"presets.row.0.edit"_s));
    view.click(u"presets.row.1.edit"_s);
    // The applied preset has become row 1, and its editor does show the button, but disabled.
    EXPECT_FALSE(view.property(u"presetEditor.delete"_s, "enabled").toBool());
}

TEST_F(PresetsPage, Gallery)
{
    const auto add = [&](QStringView layout, const QString& name, const QString& symbol, const QString& note) {
        const QUuid id = addPreset(layout);
        // Points into the list that addPreset appends to, so it is valid only until another preset
        // is added. That is why the fields are set at once.
        Preset& added = preferences.presets.presets.back();
        std::tie(added.name, added.symbol, added.note) = std::tie(name, symbol, note);
        return id;
    };
    const QUuid work = add(u"|b|cdz", u"Work"_s, u"briefcase.fill"_s, u"Mail, calendar and the VPN"_s);
    // Overlong texts, an unknown symbol and, in the next preset, a missing name show how the rows
    // cope with extremes.
    add(u"||a", u"A very long name "_s.repeated(8), u"no.such.symbol"_s,
        u"And a note that is longer still. "_s.repeated(9));
    add(u"||", {}, u"moon.fill"_s, {});
    const ViewDriver view = open(u"ab|cdefg|hijk");
    model().presets().applyPreset(work);
    // The bar has no z, so the preset skips it. The hidden section begins with b, which is named,
    // followed by the unnamed items in their bar order: a, then e to k.
    ASSERT_TRUE(comesTo(u"|baefghijk|cd"));
    Gallery::capture(view, u"settings-presets-applied"_s);

    view.click(u"presets.row.1.edit"_s);
    // The button is held down during the capture, so the picture shows a drag under way.
    view.mouseDown(view.pointIn(piece(u"e"_s)));
    view.moveTo(view.pointIn(zone(u"alwaysHidden"_s)));
    Gallery::capture(view, u"preset-editor"_s);
    view.mouseUp(view.pointIn(zone(u"alwaysHidden"_s)));
    view.click(u"presetEditor.symbol"_s);
    settings->window().window().resize(SettingsWindowController::minimumSize);
    Gallery::capture(view, u"preset-editor-symbols"_s);
    view.press(Qt::Key_Escape);
    view.press(Qt::Key_Escape);

    // Removes the applied preset and leaves live mode in one edit, so the page has no presets and
    // cannot apply any either.
    model().editPreferences([](AppPreferences& all) {
        all.presets.presets.clear();
        all.layoutMode = LayoutMode::onDemand;
    });
    Gallery::capture(view, u"settings-presets-empty"_s);
    view.click(u"presets.unavailable.action"_s);
    EXPECT_EQ(model().navigation().page(), SettingsPage::general);
}

TEST(PresetPayloads, NameAnItemOnlyWhenWhole)
{
    // The line break belongs to the key and has to survive the round trip.
    const KeyedItem item{u"org.example"_s, u"two\nlines"_s};
    EXPECT_EQ(PresetPayload::item(PresetPayload::of(item)), item);
    // Plain text, the tile for others and an item lacking either its application or its key must
    // all be turned down.
    for (const QString& text : {u"Hello"_s, QString(PresetPayload::others), PresetPayload::of({{}, u"key"_s}),
                                PresetPayload::of({u"org.example"_s, {}})})
        EXPECT_EQ(PresetPayload::item(text), std::nullopt) << qPrintable(text);
}

} // namespace
} // namespace Pellmora
