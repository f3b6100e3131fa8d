/*
 * Exercises a store that keeps one JSON document and replaces it only while the caller's idea of
 * the previous contents still matches the disk. The fixture saves revision 7 into a temporary
 * folder before each of its tests, which then offer a successor and name the exact failure they
 * expect. A shared check compares the file's bytes and the folder's listing around a refused save,
 * so a refusal must leave no trace. The last two tests need no store: they cover decoding rules
 * for onboarding and for settings archives.
 */
#include <PellmoraCore/Configuration/ConfigurationStore.h>
#include <PellmoraCore/Configuration/SettingsArchive.h>
#include <PellmoraCore/Hotkeys/ShortcutValidation.h>
#include <PellmoraCore/Widgets/Widget.h>
#include <PellmoraFoundation/Files.h>
#include <PellmoraFoundation/Json/Coding.h>
#include <Support/Foundation/Printers.h>

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

namespace Pellmora {
namespace {

using enum ConfigurationError::Kind;

// Throws runs the callable it is given and matches both the exception type and its kind, so
// callers pass a lambda rather than the result of a call.
template <typename Failure>
auto failsWith(typename Failure::Kind kind)
{
    return testing::Throws<Failure>(testing::Property(&Failure::kind, kind));
}

// Each call draws a new logicalID, so two calls with one bundle identifier give different entries.
// A test that needs a true duplicate has to repeat the same object.
LayoutEntry entryOf(const QString& bundleIdentifier)
{
    return {.identity = {.logicalID = QUuid::createUuid(), .bundleIdentifier = bundleIdentifier}};
}

// Gives the groups contents that a lossy encoder or decoder would change, so that a plain equality
// check finds the loss. The identifiers are random: keep the returned object for comparison,
// because a second call gives a different configuration.
Configuration filledConfiguration()
{
    const KeyedItem item{u"org.example.mail"_s, u"inbox:1"_s};
    const PaletteItem::Group group{.title = u"工具"_s, .members = {item}, .showsOnHover = true};
    Preset preset;
    preset.id = QUuid::createUuid();
    preset.name = u"Work"_s;
    const Trigger trigger{.id = QUuid::createUuid(),
                          .isActive = true,
                          .conditions = std::vector<TriggerCondition>{{TimeCondition{.from = 5}}},
                          .items = {item},
                          .presetID = preset.id};
    // 0.1 has no exact binary form, so it only comes back equal if enough digits are written.
    const WidgetNode node{.id = QUuid::createUuid(), .x = 0.1, .kind = WidgetNodeKind::make(WidgetNodeType::timer)};

    // The revision is 2^63 + 1, too large for a signed 64-bit integer, and a double would round it
    // to 9223372036854775808.
    Configuration configuration{
        .revision = 9223372036854775809U,
        .entries = {{{QUuid::createUuid(), item.bundleIdentifier, u"stable"_s, item.itemKey},
                     ItemRegion::hidden,
                     u"Mail"_s},
                    PaletteItem::entry({group}, u"own"_s, ItemRegion::visible, QUuid::createUuid()),
                    PaletteItem::entry({PaletteItem::Spacer{40, u"|"_s}}, u"own"_s, ItemRegion::alwaysHidden,
                                       QUuid::createUuid())},
        .preferences = {
            .appearance = AppAppearance::dark,
            .hotkeys = {{HotkeyAction::showAll, {0, ShortcutModifiers::option, u"A"_s}},
                        {HotkeyAction::toggleShelf, {1, ShortcutModifiers::control, u"S"_s}}},
            .onboardingCompleted = true,
            .shelfTourCompleted = true,
            .shelf = {.enabled = true},
            .reveal = {true, true, true, 0.35, false, true},
            .menuBarIcon = {false, MenuBarIconStyle::morae, true},
            .spacing = MenuBarSpacing::smaller,
            .screens = {true, 2600, true},
            .bar = {true, true, OptionClickScope::allHidden, false},
            .menuBarAppearance = {.followsSystemAppearance = false},
            .layoutMode = LayoutMode::live,
            .spacerSettingsNeedModifier = true,
            .advanced = {false, false, HideShownItemsMode::always, true, true, 7, true, false, false, false},
            .triggers = {false, {trigger}},
            .presets = {{preset}, true, preset.id},
            .widgets = WidgetPreferences({{.id = QUuid::createUuid(), .nodes = {node}}}),
        }};
    const AppearanceColor color{0.1, 0.2, 0.3, 0.4};
    configuration.preferences.menuBarAppearance.dark = {MenuBarTintMode::gradient,
                                                        color,
                                                        {{color, 0.1}, {color, 0.7}},
                                                        true,
                                                        color,
                                                        1.5,
                                                        color,
                                                        MenuBarShapeMode::split,
                                                        MenuBarEndCap::square,
                                                        MenuBarEndCap::square,
                                                        true};
    return configuration;
}

// folder comes first because the path in store is built from it, and members are initialised in
// the order of their declaration. next stays mutable so that a test can spoil one part of it.
struct ConfigurationStoreTest : testing::Test {
    QTemporaryDir folder;
    const ConfigurationStore store{folder.filePath(u"configuration.json"_s)};
    const Configuration stored{.revision = 7, .entries = {entryOf(u"a"_s)}};
    Configuration next{.revision = 8};

    // std::nullopt says that no file is expected yet, which holds because every test gets a new,
    // empty folder.
    void SetUp() override { store.save(stored, std::nullopt); }

    // Offers next as the successor of stored. The caller must first spoil next, the file or the
    // surroundings, or else the save succeeds and the matcher fails.
    void expectSaveToFail(const auto& failure)
    {
        const auto before = Files::read(store.path);
        EXPECT_THAT([&] { store.save(next, stored); }, failure);
        EXPECT_EQ(Files::read(store.path), before);
        // Hidden files are listed too, so a leftover temporary file whose name starts with a dot
        // would raise the count above 1.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
};

TEST_F(ConfigurationStoreTest, ADocumentWithEveryGroupFilledComesBackUnchanged)
{
    Configuration filled = filledConfiguration();
    store.save(filled, stored);
    EXPECT_EQ(store.load(), filled);

    const Configuration previous = filled;
    ++filled.revision;
    // The second save names the first document as its predecessor, so it also shows that the large
    // revision is compared without loss. The digits on disk must then end in 810, one more than
    // before.
    store.save(filled, previous);
    EXPECT_TRUE(Files::read(store.path)->contains("9223372036854775810"));
    EXPECT_EQ(ConfigurationStore{folder.filePath(u"absent"_s)}.load(), std::nullopt);
}

TEST_F(ConfigurationStoreTest, AFileThatCannotBeReadIsNeverOverwritten)
{
    const auto document = [](const QByteArray& rest) { return R"({"schemaVersion":1,"revision":7,)" + rest + "}"; };
    // The texts fail at different depths: no JSON at all, a cut-off object, a version of the wrong
    // type, an entry without an identity, a wrongly capitalised enum value, and a hotkey list
    // whose action has no shortcut after it. Saving has to read the old file first and so reports
    // the same error instead of replacing it.
    for (const QByteArray& text :
         {""_ba, "{"_ba, R"({"schemaVersion":"1"})"_ba, document(R"("entries":[{"region":"visible"}])"),
          document(R"("entries":[],"preferences":{"appearance":"Dark"})"),
          document(R"("entries":[],"preferences":{"hotkeys":["showAll"]})")}) {
        Files::writeAtomically(store.path, text);
        EXPECT_THROW(std::ignore = store.load(), Json::DecodingError) << text.constData();
        expectSaveToFail(testing::Throws<Json::DecodingError>());
    }

    // The entries are malformed as well, yet the schema is what gets reported: the version has to
    // be judged before the rest is decoded.
    Files::writeAtomically(store.path, R"({"schemaVersion":2,"entries":7})");
    expectSaveToFail(failsWith<ConfigurationError>(unsupportedSchema));
}

TEST_F(ConfigurationStoreTest, SomeoneElsesChangeIsKept)
{
    // The revision is still 7 and only the entries are gone, so comparing revisions alone would
    // miss this change.
    Files::writeAtomically(store.path, Json::encode(Configuration{.revision = 7}));
    expectSaveToFail(failsWith<ConfigurationError>(changedOnDisk));
    EXPECT_THAT([&] { store.save(next, std::nullopt); }, failsWith<ConfigurationError>(changedOnDisk));

    // A vanished file is a change as well when the caller expected one to be there.
    QFile::remove(store.path);
    EXPECT_THAT([&] { store.save(next, stored); }, failsWith<ConfigurationError>(changedOnDisk));
}

TEST_F(ConfigurationStoreTest, NeitherReformattingNorNormalisingCountsAsAChange)
{
    // insert(1, ...) puts an unknown member right after the opening brace. The bytes differ but
    // the decoded value equals stored, so the save must go through.
    Files::writeAtomically(store.path, Json::encode(stored).insert(1, R"("extra":1,)"));
    // Decoding may put gradient stops back in order, so the document on disk can differ from next
    // as the caller holds it. The save after this one passes next as its predecessor and must
    // still be accepted.
    std::ranges::reverse(next.preferences.menuBarAppearance.light.gradientStops);
    store.save(next, stored);
    EXPECT_NO_THROW(store.save({.revision = 9}, next));
}

TEST_F(ConfigurationStoreTest, RefusesWhatWouldMakeABadDocument)
{
    // Equal to the stored revision, which is already too low: 7 may only be followed by 8 or more.
    next.revision = 7;
    expectSaveToFail(failsWith<ConfigurationError>(revisionMustIncrease));

    // Earlier faults stay in next on purpose. The revision is still 7 here, so the shortcut has to
    // be checked before the revision, and the bad entries below have to be reported before either.
    next.preferences.hotkeys[HotkeyAction::showAll] = {12, ShortcutModifiers::command, u"Q"_s};
    expectSaveToFail(failsWith<ShortcutValidationError>(ShortcutValidationError::Kind::reserved));

    const LayoutEntry entry = entryOf(u"a"_s);
    using Entries = std::vector<LayoutEntry>;
    // In turn: the same entry twice, a bundle identifier of nothing but white space, and an item
    // key that is present but empty.
    for (const Entries& entries :
         {Entries{entry, entry}, Entries{entryOf(u" \n"_s)}, Entries{{entry.identity.keyed(u""_s)}}}) {
        next.entries = entries;
        expectSaveToFail(failsWith<ConfigurationError>(invalidContents));
    }
}

TEST_F(ConfigurationStoreTest, RunningOutOfSpaceLeavesTheOldFileWhole)
{
    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    // Only the soft limit drops to 100 bytes. The hard limit is kept, because an unprivileged
    // process could not raise it again afterwards.
    const rlimit tight{100, original.rlim_max};
    // Going over the limit raises SIGXFSZ, which ends the process by default. Once ignored, the
    // write returns an error that the store can turn into a FileError.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    // Limit and handler belong to the whole process, so later tests would inherit them without
    // this guard.
    const auto restore = qScopeGuard([&] {
        setrlimit(RLIMIT_FSIZE, &original);
        std::signal(SIGXFSZ, handler);
    });
    expectSaveToFail(testing::Throws<FileError>());
}

TEST_F(ConfigurationStoreTest, AReadOnlyFolderLeavesTheOldFileWhole)
{
    using enum QFile::Permission;
    const auto readable = ReadOwner | ExeOwner | ReadGroup | ExeGroup | ReadOther | ExeOther;
    // Others get read and execute rights too, because after the switch of user below the test may
    // no longer own the folder but must still reach the file.
    QFile::setPermissions(store.path, readable);
    QFile::setPermissions(folder.path(), readable);

    // Permissions mean nothing to root.
    constexpr uid_t nobody = 65534;
    const uid_t user = geteuid();
    ASSERT_TRUE(user != 0 || seteuid(nobody) == 0);
    // The user is restored first, since only the owner or root may change the permissions. The
    // folder needs its write permission back so that QTemporaryDir can delete what is in it.
    const auto restore = qScopeGuard([&] {
        std::ignore = seteuid(user);
        QFile::setPermissions(folder.path(), readable | WriteOwner);
    });
    EXPECT_THROW(store.save(next, stored), FileError);
    ASSERT_EQ(seteuid(user), 0);
    EXPECT_EQ(store.load(), stored);
}

// A file with entries but no onboardingCompleted counts as onboarded, whether preferences is null
// or an empty object. An explicit false wins over the entries, and without entries the default
// stays false.
TEST(Configuration, ASavedLayoutImpliesOnboardingUnlessTheFileSaysOtherwise)
{
    const auto isOnboarded = [](const QByteArray& entries, const QByteArray& preferences) {
        const QByteArray text =
            R"({"schemaVersion":1,"revision":0,"entries":[)" + entries + R"(],"preferences":)" + preferences + "}";
        return Json::decode<Configuration>(text).preferences.onboardingCompleted;
    };
    const QByteArray entry = Json::encode(entryOf(u"a"_s));
    EXPECT_TRUE(isOnboarded(entry, "null"));
    EXPECT_TRUE(isOnboarded(entry, "{}"));
    EXPECT_FALSE(isOnboarded(entry, R"({"onboardingCompleted":false})"));
    EXPECT_FALSE(isOnboarded("", "{}"));
}

TEST(SettingsArchive, ReadsItsOwnFilesAndTellsNewerOnesFromForeignOnes)
{
    // The byte 0x89 cannot start a UTF-8 character, so the image only survives if it is encoded as
    // binary data and not as text.
    const SettingsArchive archive{filledConfiguration(), "\x89PNG"_ba};
    EXPECT_EQ(SettingsArchive::decode(archive.encoded()), archive);

    using enum SettingsArchive::Failure::Kind;
    // The order of the checks shows in the cases: a wrong format name is foreign even with version
    // 2, and a higher version is reported before its malformed configuration is looked at. A newer
    // schema inside a version 1 archive counts as newer too.
    const std::pair<const char*, SettingsArchive::Failure::Kind> cases[] = {
        {"", notSettings},
        {R"({"format":"Pellmora-settings","version":2})", notSettings},
        {R"({"format":"pellmora-settings","version":"1"})", notSettings},
        {R"({"format":"pellmora-settings","version":1})", notSettings},
        {R"({"format":"pellmora-settings","version":2,"configuration":7})", newerVersion},
        {R"({"format":"pellmora-settings","version":1,"configuration":{"schemaVersion":2}})", newerVersion},
    };
    for (const auto& [text, kind] : cases)
        EXPECT_THAT([&] { std::ignore = SettingsArchive::decode(text); }, failsWith<SettingsArchive::Failure>(kind))
            << text;
}

} // namespace

} // namespace Pellmora
