/*
 * Runs the app against a simulated menu bar and checks how operations share it: moves, scans,
 * section commands, shortcuts and searches. Admission decides which may start while another is
 * under way, and gives the reason for a refusal as text. A test usually starts one operation,
 * interferes with it, and then lets the rig's clock run until everything has settled. The outcome
 * is read from the item frames, the stored layout or the refusal texts.
 */
#include <PellmoraApp/Arrangement/Arrangement.h>
#include <PellmoraApp/Arrangement/ItemRelocation.h>
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hotkeys/HotkeyCommands.h>
#include <PellmoraApp/Hub/Admission.h>
#include <PellmoraApp/Layout/LayoutModel.h>
#include <PellmoraApp/Search/MenuBarSearchPanel.h>
#include <PellmoraApp/Sections/SectionModel.h>
#include <PellmoraApp/Shell/LaunchAtLogin.h>
#include <PellmoraApp/StatusItem/StatusItemActions.h>
#include <Support/App/AppRig.h>
#include <Support/Core/ScopedLanguage.h>

#include <gmock/gmock.h>

namespace Pellmora::Testing {
namespace {

const KeyShortcut toggleKey{0, ShortcutModifiers::option, u"A"_s};
const KeyShortcut showAllKey{1, ShortcutModifiers::option, u"S"_s};

/// Three programs, of which the saved layout hides "b".
struct OperationTest : testing::Test {
    ScopedLanguage language{InterfaceLanguage::chinese};
    AppRig rig;
    // References into the simulated bar, so each test reads an item's current frame after it has
    // moved. They need the rig, which is therefore declared first.
    const StatusItem& a = rig.bar.add(u"org.a"_s, u"a"_s);
    const StatusItem& b = rig.bar.add(u"org.b"_s, u"b"_s);
    const StatusItem& c = rig.bar.add(u"org.c"_s, u"c"_s);

    AppModel& model() { return rig.model(); }

    void SetUp() override
    {
        // Stored before the start, so the app finds this layout on launch. Its revision is 0, and
        // any later write is recognizable by a higher one.
        rig.store(
            {.entries = {AppRig::entry(u"org.b"_s, u"b"_s, ItemRegion::hidden),
                         AppRig::entry(u"org.a"_s, u"a"_s, ItemRegion::visible),
                         AppRig::entry(u"org.c"_s, u"c"_s, ItemRegion::visible)},
             .preferences = {.hotkeys = {{HotkeyAction::toggleHidden, toggleKey}, {HotkeyAction::showAll, showAllKey}},
                             .onboardingCompleted = true}});
        rig.start();
    }

    QUuid idOf(QStringView bundleIdentifier)
    {
        const auto& items = model().discovery().items();
        const auto found = std::ranges::find(items, bundleIdentifier, &DiscoveredItem::bundleIdentifier);
        // An unknown program gives a null ID instead of failing here.
        return found == items.end() ? QUuid() : found->id;
    }

    // Returns after the triggered operation has ended, so callers can check the result at once.
    void press(const KeyShortcut& shortcut)
    {
        rig.hotkeyBackend.press(shortcut);
        rig.finishOperations();
    }

    // Starts the move without waiting for it, leaving the test in the middle of an operation.
    void startHidingC()
    {
        ASSERT_TRUE(
            model().relocation().relocate(idOf(u"org.c"), DropAnchors::HiddenBoundary{}, RelocationSide::left, {}));
    }

    // Hidden items are pushed past the left edge of the screen, where their frames have negative
    // coordinates. The item must have a frame.
    static bool isOnScreen(const StatusItem& item) { return item.frame()->left() >= 0; }
};

TEST_F(OperationTest, TheSavedLayoutIsAppliedAndTheShortcutTogglesItsHiddenItems)
{
    EXPECT_TRUE(isOnScreen(a));
    EXPECT_FALSE(isOnScreen(b));
    press(toggleKey);
    EXPECT_TRUE(isOnScreen(b));
    press(toggleKey);
    EXPECT_FALSE(isOnScreen(b));
}

TEST_F(OperationTest, AMoveLocksEverythingElseAndIsThenWrittenBack)
{
    startHidingC();
    EXPECT_EQ(model().admission().relocationUnavailableReason(), u"正在移动菜单栏项目。"_s);
    EXPECT_EQ(model().admission().arrangementUnavailableReason(), u"菜单栏整理正在进行。"_s);
    EXPECT_FALSE(model().setPreference(u"reveal.hover", true));
    // A scan asked for during a move must not start, since it would read positions that are still
    // changing.
    model().discovery().scan();
    EXPECT_FALSE(model().discovery().busy());

    // The stored revision was 0, so a higher one shows that the finished move has been written
    // back. The hidden region then holds two entries, "b" and the newly moved "c".
    ASSERT_TRUE(rig.advanceUntil([&] { return model().saved()->revision > 0; }));
    const auto entries = rig.stored()->entries;
    EXPECT_EQ(std::ranges::count(entries, ItemRegion::hidden, &LayoutEntry::region), 2);
    EXPECT_FALSE(isOnScreen(c));
}

TEST_F(OperationTest, ShowingEverythingEndsAMove)
{
    startHidingC();
    press(showAllKey);
    EXPECT_EQ(model().sections().visibility(), SectionVisibility::allShown);
    // Ending the move early must not leave the layout waiting for an input release.
    EXPECT_FALSE(model().layout().inputReleasePending());
    EXPECT_TRUE(isOnScreen(b));
}

TEST_F(OperationTest, AReadGivesWayToASectionCommandAndIsRepeated)
{
    model().discovery().scan();
    EXPECT_EQ(model().admission().relocationUnavailableReason(), u"请等待菜单栏读取结束。"_s);
    // The key is pressed while the scan is running. The command goes first, and the completed
    // observation afterwards shows that the scan was made up for.
    press(toggleKey);
    EXPECT_TRUE(isOnScreen(b));
    EXPECT_TRUE(model().discovery().observationComplete());
}

TEST_F(OperationTest, PausingEndsAMoveAndRefusesTheNext)
{
    // Taken before the move so that the interrupted item can be shown to be back in its old place.
    const QStringList order = rig.bar.order();
    startHidingC();
    model().admission().setPaused(true);
    rig.finishOperations();
    EXPECT_EQ(rig.bar.order(), order);
    EXPECT_EQ(model().admission().relocationUnavailableReason(), u"实际整理已暂停。"_s);
    EXPECT_EQ(model().admission().gestureUnavailableReason(), u"实际整理已暂停。"_s);

    model().admission().setPaused(false);
    EXPECT_EQ(model().admission().lastingRelocationRefusal(), std::nullopt);
}

TEST_F(OperationTest, ANewerSystemMovesNothingUntilTheServiceHasVerifiedIt)
{
    // Set before a second launch, as SetUp() has already started the app once with the default
    // version.
    rig.systemMajorVersion = 27;
    rig.launch();
    EXPECT_TRUE(model().admission().compatibilityRefusal());
    // Malformed data must count as no verification. The valid list naming 27 then lifts the
    // refusal without another launch.
    rig.bar.defaults.set(u"PellmoraRemoteConfiguration"_s, "{"_ba);
    EXPECT_TRUE(model().admission().compatibilityRefusal());
    rig.bar.defaults.set(u"PellmoraRemoteConfiguration"_s, R"({"verifiedMacOSMajors":[27],"lyricsSources":{}})"_ba);
    EXPECT_EQ(model().admission().compatibilityRefusal(), std::nullopt);
}

TEST_F(OperationTest, NoShortcutActsWhileOneIsRecordedNorUntilItsKeysAreReleased)
{
    model().hotkeys().setShortcutRecording(true);
    press(toggleKey);
    // Option is still held when recording ends. Time alone, even a full second, must not
    // reactivate the shortcuts; that takes the release and a short wait for it to be noticed.
    rig.bar.desktop.input.heldModifiers = KeyModifier::option;
    model().hotkeys().setShortcutRecording(false);
    rig.bar.clock.advance(1s);
    press(toggleKey);
    EXPECT_FALSE(isOnScreen(b));

    rig.bar.desktop.input.heldModifiers = {};
    rig.bar.clock.advance(40ms);
    press(toggleKey);
    EXPECT_TRUE(isOnScreen(b));
}

TEST_F(OperationTest, AShortcutThatIsInvalidOrTakenIsNotSaved)
{
    HotkeyCommands& hotkeys = model().hotkeys();
    // The first key already belongs to toggleHidden, and the second is refused by the backend.
    // Neither attempt may reach the file, whose revision stays 0.
    EXPECT_EQ(hotkeys.setShortcut(toggleKey, HotkeyAction::toggleBar), u"该快捷键已分配给另一个操作。"_s);
    rig.hotkeyBackend.takenKeyCodes = {2};
    EXPECT_TRUE(hotkeys.setShortcut(KeyShortcut{2, ShortcutModifiers::option, u"D"_s}, HotkeyAction::toggleBar));
    EXPECT_EQ(rig.stored()->revision, 0U);

    EXPECT_EQ(hotkeys.setShortcut(std::nullopt, HotkeyAction::showAll), std::nullopt);
    // Of the two shortcuts from SetUp(), toggleHidden is left. The failed attempts above must not
    // have left a registration behind.
    EXPECT_EQ(rig.hotkeyBackend.registered.size(), 1U);
    EXPECT_EQ(hotkeys.hotkeyStatus(HotkeyAction::toggleHidden), u"系统已注册"_s);
    EXPECT_EQ(hotkeys.hotkeyStatus(HotkeyAction::toggleShelf), u"刘海栏已停用"_s);
}

TEST_F(OperationTest, ARefusedLoginItemIsReportedAndReadsAsOff)
{
    rig.loginItem.refusal = u"no"_s;
    model().launchAtLogin().setLaunchAtLogin(true);
    EXPECT_EQ(model().errorMessage(), u"未能加入登录项：no"_s);
    EXPECT_EQ(model().launchAtLogin().loginItemStatus(), LoginItemStatus::disabled);
}

TEST_F(OperationTest, ASearchRightAfterAProgramHasArrivedFindsItsItem)
{
    const KeyShortcut searchKey{3, ShortcutModifiers::option, u"F"_s};
    ASSERT_EQ(model().hotkeys().setShortcut(searchKey, HotkeyAction::searchItems), std::nullopt);
    const MenuBarSearchPanel& search = model().search();

    // The program arrives after the last scan, so the search has to wait for a new reading before
    // it offers candidates. Opening at once would show a list without "d".
    rig.bar.add(u"org.d"_s, u"d"_s);
    model().discovery().invalidate(u"运行环境已变化"_s);
    press(searchKey);
    ASSERT_TRUE(rig.advanceUntil([&] { return search.isVisible(); }));
    QList<QUuid> offered;
    std::ranges::transform(search.candidates(), std::back_inserter(offered), &MenuBarSearchCandidate::id);
    EXPECT_THAT(offered, testing::Contains(idOf(u"org.d")));
}

} // namespace

} // namespace Pellmora::Testing
