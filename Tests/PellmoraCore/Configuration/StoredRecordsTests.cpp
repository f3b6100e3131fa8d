/*
 * Checks small records that outlive a run or come from outside: palette items, the feedback
 * outbox, the file that holds it, and the remote configuration. The item, feedback and remote
 * tests work on values alone, mostly at the edges of a limit. The file tests use a temporary
 * folder and tell apart a missing file, a damaged one that is moved aside, and a newer one that
 * must stay in place.
 */
#include <PellmoraCore/Configuration/LayoutEntry.h>
#include <PellmoraCore/Feedback/FeedbackOutbox.h>
#include <PellmoraCore/Feedback/FeedbackRules.h>
#include <PellmoraCore/Storage/OwnedJSONFile.h>
#include <PellmoraCore/WebService/RemoteConfiguration.h>
#include <PellmoraFoundation/Files.h>
#include <Support/Foundation/Printers.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace Pellmora {
namespace {

// A fixed time in UTC, so that adding days or seconds never crosses a change of the clocks.
const QDateTime noon(QDate(2026, 1, 5), QTime(12, 0), Qt::UTC);

TEST(PaletteItem, ReadsWithDefaultsAndLimits)
{
    // Once a spacer is present, the unusable group beside it is not looked at.
    EXPECT_EQ(Json::decode<PaletteItem>(R"({"spacer":{},"group":7})"), PaletteItem::make(PaletteItem::Kind::spacer));
    EXPECT_EQ(Json::encode(Json::decode<PaletteItem>(R"({"spacer":{"width":1000}})")),
              R"({"spacer":{"label":"","width":384}})"_ba);
    // The limit of 24 counts what a reader sees as one character. This family is eight UTF-16
    // units long, so cutting by units would split it.
    EXPECT_EQ(PaletteItem::Group{.title = u"👩‍👩‍👧"_s.repeated(30)}.title.value(),
              u"👩‍👩‍👧"_s.repeated(24));
    for (const char* text :
         {"{}", R"({"spacer":{"width":"4"}})", R"({"group":{"members":[{"bundleIdentifier":"a"}]}})"})
        EXPECT_THROW(std::ignore = Json::decode<PaletteItem>(text), Json::DecodingError) << text;
}

TEST(PaletteItem, ItsKeyAndItsMembersLeadBackToItsEntry)
{
    const QUuid id = QUuid::createUuid();
    const KeyedItem member{u"a"_s, u"b"_s};
    const PaletteItem group{PaletteItem::Group{.members = {member}}};
    const LayoutEntry entry = PaletteItem::entry(group, u"own"_s, ItemRegion::hidden, id);

    const QString key = *entry.identity.itemKey;
    // The key carries kind and identifier, and reading it ignores case.
    EXPECT_EQ(PaletteItem::parse(key.toLower()), (PaletteItem::ParsedKey{PaletteItem::Kind::group, id}));
    // The whole key has to fit: one character more, one less at the front, or a prefix without an
    // identifier gives nothing.
    for (const QString& other : {QString(key + u'x'), key.sliced(1), u"pellmora.group."_s})
        EXPECT_EQ(PaletteItem::logicalID(other), std::nullopt);

    // The third entry holds the same member under another identifier, so the first match in the
    // list is the one that counts.
    EXPECT_EQ(groupContaining({{}, entry, PaletteItem::entry(group, u"own"_s, ItemRegion::hidden, {})}, member), id);
    EXPECT_EQ(groupContaining({entry}, {u"a"_s, u"c"_s}), std::nullopt);
}

struct OwnedJSONFileTest : testing::Test {
    using File = OwnedJSONFile<FeedbackOutbox>;

    QTemporaryDir folder;
    // Nothing here creates the folder own, so the first save has to make it.
    const File file{folder.filePath(u"own/outbox.json"_s)};

    static auto failsWith(OwnedJSONFileFailure::Kind kind)
    {
        return testing::Throws<OwnedJSONFileFailure>(testing::Property(&OwnedJSONFileFailure::kind, kind));
    }
};

TEST_F(OwnedJSONFileTest, IsPrivateAndReadsBack)
{
    EXPECT_TRUE(std::holds_alternative<File::Missing>(file.load()));

    FeedbackOutbox outbox;
    outbox.add({.message = u"Hi"_s, .email = u"a@b.c"_s, .diagnostics = {{{u"k"_s, u"v"_s}}}}, QUuid::createUuid(),
               noon);
    file.save(outbox);
    EXPECT_EQ(std::get<FeedbackOutbox>(file.load()), outbox);
    // Both the file and the folder around it are closed to the group and to others.
    for (const QString& path : {file.path, QFileInfo(file.path).path()})
        EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(OwnedJSONFileTest, MovesUnreadableFilesAsideButLeavesNewerOnes)
{
    file.save({});
    // The second backup gets the suffix -1 because the first still holds the plain name and must
    // not be overwritten. A version given as text counts as damage, unlike the number 2 further
    // down.
    for (const auto& [text, backup] :
         {std::pair{"{"_ba, "/outbox.corrupt.json"}, {R"({"version":"2"})"_ba, "/outbox.corrupt-1.json"}}) {
        Files::writeAtomically(file.path, text);
        const QString moved = std::get<File::Recovered>(file.load()).backup;
        EXPECT_TRUE(moved.endsWith(QLatin1StringView(backup)));
        EXPECT_EQ(Files::read(moved), text);
        EXPECT_FALSE(QFile::exists(file.path));
    }

    Files::writeAtomically(file.path, R"({"version":2})");
    EXPECT_THAT([&] { std::ignore = file.load(); }, failsWith(OwnedJSONFileFailure::Kind::newerVersion));
    EXPECT_TRUE(QFile::exists(file.path));
}

TEST_F(OwnedJSONFileTest, RefusesSymbolicLinks)
{
    file.save({});
    QFile::link(file.path, folder.filePath(u"link.json"_s));
    // Here the file itself is real and only the folder on the way to it is a link, so checking the
    // last part of the path would not be enough.
    QFile::link(folder.filePath(u"own"_s), folder.filePath(u"linked"_s));
    for (const QString& name : {u"link.json"_s, u"linked/outbox.json"_s}) {
        const File linked{folder.filePath(name)};
        EXPECT_THAT([&] { std::ignore = linked.load(); }, failsWith(OwnedJSONFileFailure::Kind::invalidOwnedPath));
        EXPECT_THAT([&] { linked.save({}); }, failsWith(OwnedJSONFileFailure::Kind::invalidOwnedPath));
    }
}

TEST(Feedback, FindsTheFirstProblem)
{
    using enum FeedbackRules::Problem;
    // The address is invalid too, but the message is judged first.
    EXPECT_EQ(FeedbackRules::problem(u" \n"_s, u"x"_s), emptyMessage);
    // 2500 emoji are exactly 5000 UTF-16 units and still fit, while 5001 units below do not.
    // Spaces around the address are dropped and a double dot inside the domain is accepted.
    EXPECT_EQ(FeedbackRules::problem(u"😀"_s.repeated(2500), u" a@b..c "_s), std::nullopt);
    EXPECT_EQ(FeedbackRules::problem(QString(5001, u'x'), {}), messageTooLong);
    // The last address shows that a trailing line break is not trimmed like a space.
    for (const char* email : {"a@b", "@b.c", "a@.b", "a@b.", "a@b@c.d", "a b@c.d", "a@b.c\n"})
        EXPECT_EQ(FeedbackRules::problem(u"x"_s, QString::fromUtf8(email)), invalidEmail) << email;
}

TEST(Feedback, CutsACrashLogBetweenCharacters)
{
    // The limit counts UTF-8 bytes and two are left. 菜 needs three and is dropped whole; é needs
    // two and fills the limit exactly.
    const QString head(FeedbackRules::crashLogLimit - 2, u'x');
    EXPECT_EQ(FeedbackRules::trimmedCrashLog(head + u"菜"_s).size(), head.size());
    EXPECT_EQ(FeedbackRules::trimmedCrashLog(head + u"é"_s).size(), head.size() + 1);
}

TEST(Feedback, TheOutboxKeepsTheNewestTwentyForThirtyDays)
{
    FeedbackOutbox outbox;
    // Adds 21 messages, seconds 0 to 20, so the one from second 0 has to go.
    for (int second = 0; second <= 20; ++second)
        outbox.add({}, QUuid::createUuid(), noon.addSecs(second));
    EXPECT_EQ(outbox.pending.front().createdAt, noon.addSecs(1));
    // The message from second 20 is now exactly 30 days old and stays; the one from second 19 is a
    // second older and goes.
    outbox.prune(noon.addDays(30).addSecs(20));
    ASSERT_EQ(outbox.pending.size(), 1U);
    outbox.remove(outbox.pending.front().id);
    EXPECT_EQ(outbox, FeedbackOutbox{});
}

TEST(RemoteConfiguration, RefusesLyricsOnlyForAPlayerThatItNames)
{
    const auto remote =
        Json::decode<RemoteConfiguration>(R"({"verifiedMacOSMajors":[26],"lyricsSources":{"spotify":false}})");
    // The name in the file is matched against the player's bundle identifier. A player that is not
    // listed stays allowed, and so does the bare word spotify, which is no such identifier.
    EXPECT_FALSE(remote.allowsLyrics(u"com.spotify.client"_s));
    EXPECT_TRUE(remote.allowsLyrics(u"com.apple.Music"_s));
    EXPECT_TRUE(remote.allowsLyrics(u"spotify"_s));
    EXPECT_THROW(std::ignore = Json::decode<RemoteConfiguration>(R"({"verifiedMacOSMajors":[]})"), Json::DecodingError);
}

} // namespace

} // namespace Pellmora
