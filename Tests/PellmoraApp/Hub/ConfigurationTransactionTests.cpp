/*
 * Follows a settings change through the whole app model: the draft is checked, written to the
 * configuration file under the next revision, and then applied to the sections, shortcuts and
 * spacing. The tests compare the model's draft and saved state with the file itself, which the rig
 * can also write behind the model's back. Failures are provoked at each stage, before, during and
 * after the write, to show which of these states is kept and which is put back.
 */
#include <PellmoraApp/Hotkeys/HotkeyCommands.h>
#include <PellmoraApp/Layout/LayoutHistoryModel.h>
#include <PellmoraApp/Preview/InterfacePreview.h>
#include <PellmoraApp/StatusItem/ItemSpacing.h>
#include <PellmoraCore/Configuration/ConfigurationStore.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Files.h>
#include <PellmoraPlatform/Sections/NativeSectionDriver.h>
#include <Support/App/AppRig.h>
#include <Support/Core/ScopedLanguage.h>

#include <gmock/gmock.h>

namespace Pellmora::Testing {
namespace {

const KeyShortcut optionA{0, ShortcutModifiers::option, u"A"_s};
const KeyShortcut optionS{1, ShortcutModifiers::option, u"S"_s};

struct ConfigurationTransactionTest : testing::Test {
    // Expected messages are literal Chinese texts. Declared before the rig, the language is set
    // before the app exists and outlives it.
    ScopedLanguage language{InterfaceLanguage::chinese};
    AppRig rig;

    AppModel& model() { return rig.model(); }
    bool errorMentions(QStringView part) { return model().errorMessage().value_or(QString()).contains(part); }
};

TEST_F(ConfigurationTransactionTest, AChangeIsWrittenWithTheNextRevisionAndApplied)
{
    rig.launch();
    // A commit that changes nothing succeeds without creating a file.
    EXPECT_TRUE(model().commit({}));
    EXPECT_EQ(rig.stored(), std::nullopt);

    EXPECT_TRUE(model().setPreference(u"menuBarIcon.showsDivider", true));
    EXPECT_EQ(rig.stored(), (Configuration{.revision = 1, .preferences = {.menuBarIcon = {.showsDivider = true}}}));
    EXPECT_EQ(model().saved(), rig.stored());
    EXPECT_EQ(model().preference(u"menuBarIcon.showsDivider"), true);
    EXPECT_TRUE(model().sectionDriver().showsDivider());

    // Setting the same value again succeeds but uses up no revision, and an unknown layout mode is
    // refused before any write, so the revision stays at 1.
    EXPECT_TRUE(model().setPreference(u"menuBarIcon.showsDivider", true));
    EXPECT_FALSE(model().setPreference(u"layoutMode", u"sometimes"_s));
    EXPECT_EQ(rig.stored()->revision, 1U);
}

TEST_F(ConfigurationTransactionTest, TheLastWayToRevealCannotBeRemoved)
{
    rig.launch();
    // With the other ways to reveal items off, the icon is the last one. Once hover is on, the
    // same change goes through and clears the error.
    EXPECT_FALSE(model().setPreference(u"menuBarIcon.visible", false));
    EXPECT_TRUE(errorMentions(u"至少要留一种唤出方式"));
    EXPECT_EQ(model().preference(u"menuBarIcon.visible"), true);

    EXPECT_TRUE(model().setPreference(u"reveal.hover", true));
    EXPECT_TRUE(model().setPreference(u"menuBarIcon.visible", false));
    EXPECT_EQ(model().errorMessage(), std::nullopt);
}

TEST_F(ConfigurationTransactionTest, AnUnreadableFileIsReportedAndKeptUntilItIsMended)
{
    Files::writeAtomically(rig.configurationPath(), R"({"schemaVersion":2})");
    rig.launch();
    EXPECT_EQ(model().loadError(), u"配置未能读取，原文件已保留：配置版本不受支持，请使用与该配置兼容的版本。"_s);
    EXPECT_TRUE(model().preferenceEditingBlockedReason());
    EXPECT_FALSE(model().setPreference(u"reveal.hover", true));
    EXPECT_EQ(model().errorMessage(), model().loadError());
    // While the file can't be read, editing is blocked, because a write would destroy the contents
    // the user may still want to rescue.
    EXPECT_EQ(Files::read(rig.configurationPath()), R"({"schemaVersion":2})"_ba);

    // Reloading the mended file lifts the block, and the next edit continues from its revision: 4
    // becomes 5.
    rig.store({.revision = 4});
    model().reloadConfiguration();
    EXPECT_EQ(model().message(), u"已重新读取本地配置。"_s);
    EXPECT_TRUE(model().setPreference(u"reveal.hover", true));
    EXPECT_EQ(rig.stored()->revision, 5U);
}

TEST_F(ConfigurationTransactionTest, AFailedWritePutsTheEditAndItsShortcutsBack)
{
    rig.launch();
    model().hotkeys().start();
    // The model still expects the file as it was at launch, so this outside write makes its next
    // save a conflict. The edit and the shortcut registration must be rolled back, and revision 9
    // must survive.
    rig.store({.revision = 9});

    EXPECT_TRUE(model().hotkeys().setShortcut(optionA, HotkeyAction::showAll));
    EXPECT_TRUE(errorMentions(u"已恢复原来的设置：文件已被其他操作更新"));
    EXPECT_EQ(model().draft(), Configuration{});
    EXPECT_EQ(model().hotkeys().hotkeyStatus(HotkeyAction::showAll), u"未设置"_s);
    EXPECT_EQ(rig.stored(), Configuration{.revision = 9});
}

TEST_F(ConfigurationTransactionTest, TheLastRevisionIsNotWrappedAround)
{
    // Adding 1 to the largest 64-bit value would give 0, which would make the newest file look
    // like the oldest.
    rig.store({.revision = std::numeric_limits<quint64>::max()});
    rig.launch();
    EXPECT_FALSE(model().setPreference(u"reveal.hover", true));
    EXPECT_TRUE(errorMentions(u"配置修订号无效。"));
}

TEST_F(ConfigurationTransactionTest, AShortcutFailureAfterTheWriteKeepsAndAppliesTheSettings)
{
    rig.launch();
    model().hotkeys().start();

    // Ending the service between its two phases makes the second one fail.
    const QObject context;
    bool ended = false;
    // saved() is set once the file is written, so this stops the service after the write but
    // before the shortcuts are finally registered. The flag is set before stop() runs, so a change
    // signalled from within can't stop it twice.
    QObject::connect(&model(), &AppModel::changed, &context, [&] {
        if (model().saved() && !std::exchange(ended, true))
            model().hotkeys().stop();
    });
    // The commit still counts as successful: the file is written and the other settings apply,
    // while the shortcut failure shows up as the error message.
    EXPECT_TRUE(model().commit(
        {.preferences = {.hotkeys = {{HotkeyAction::showAll, optionS}}, .menuBarIcon = {.showsDivider = true}}}));
    EXPECT_EQ(model().saved(), rig.stored());
    EXPECT_TRUE(model().sectionDriver().showsDivider());
    EXPECT_TRUE(model().errorMessage());
    EXPECT_EQ(model().errorMessage(), model().hotkeys().hotkeyError());
}

TEST_F(ConfigurationTransactionTest, AReloadKeepsAnErrorRaisedWhileApplying)
{
    rig.launch();
    // The error is raised in the middle of the reload, which must then neither clear it nor
    // announce success.
    QObject::connect(&model(), &AppModel::preferencesApplied, &model(), [&] { model().setErrorMessage(u"failed"_s); });
    model().reloadConfiguration();
    EXPECT_EQ(model().errorMessage(), u"failed"_s);
    EXPECT_EQ(model().message(), std::nullopt);
}

TEST_F(ConfigurationTransactionTest, ThePreviewEditsOnlyItsOwnCopy)
{
    rig.launch();
    model().preview().setPreview(true);
    EXPECT_EQ(model().configuration().entries.size(), 6U);
    EXPECT_TRUE(model().setPreference(u"reveal.hover", true));
    EXPECT_EQ(model().preference(u"reveal.hover"), true);

    // Switching to the working scenario blocks edits, even in the preview.
    model().setScenario(PreviewScenario::working);
    EXPECT_FALSE(model().setPreference(u"reveal.scroll", true));

    // Leaving the preview discards its copy, so hover is off again and no file was ever written.
    model().preview().setPreview(false);
    EXPECT_EQ(model().preference(u"reveal.hover"), false);
    EXPECT_EQ(rig.stored(), std::nullopt);
}

TEST_F(ConfigurationTransactionTest, ANewSpacingAsksForANewLoginUntilItIsSetBack)
{
    rig.launch();
    int requests = 0;
    QObject::connect(&model().spacing(), &ItemSpacing::needsRelogin, [&] { ++requests; });

    model().setPreference(u"spacing", u"small"_s);
    EXPECT_EQ(model().spacing().spacingInEffect(), 8);
    EXPECT_TRUE(model().spacing().spacingNote());
    model().setPreference(u"spacing", u"system"_s);
    EXPECT_EQ(model().spacing().spacingNote(), std::nullopt);
    // Going back to the system spacing withdraws the note and must not ask for another login.
    EXPECT_EQ(requests, 1);
}

} // namespace

} // namespace Pellmora::Testing
