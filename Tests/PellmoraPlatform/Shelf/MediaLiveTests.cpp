/*
 * Tests the media service and its bundled adapter against players running as processes of their
 * own, one real and several scripted. Status and tracks arrive asynchronously, so the tests look
 * at snapshot() repeatedly until it shows what they expect. Polling of a chosen player runs on the
 * manual clock and goes on only when a test advances it. The last test puts a shell script in the
 * adapter's place to bring about its failures.
 */
#include <PellmoraFoundation/Files.h>
#include <PellmoraPlatform/Identity/Bundle.h>
#include <PellmoraPlatform/Shelf/Media/ShelfMediaService.h>
#include <Support/Desktop/FakeFacilities.h>
#include <Support/Foundation/ManualClock.h>
#include <Support/Foundation/Printers.h>
#include <Support/Live/MediaPlayers.h>

#include <gtest/gtest.h>

#include <csignal>

namespace Pellmora {
namespace {

using namespace Testing;
using namespace ShelfMediaStatus;

class Media : public testing::Test {
protected:
    // Gives a default track when nothing plays, so the waiting conditions can compare fields
    // without a null check.
    [[nodiscard]] ShelfMediaTrack track() const
    {
        const ShelfMediaTrack* playing = service.snapshot().track();
        return playing ? *playing : ShelfMediaTrack{};
    }
    [[nodiscard]] bool becomes(ShelfMediaServiceStatus status) const
    {
        return eventually([&] { return service.snapshot().status == status; });
    }

    const ShelfMediaAdapterPaths paths = ShelfMediaAdapterPaths::bundled(Bundle::main());
    ManualClock clock;
    FakePermissions permissions;
    int changes = 0;
    ShelfMediaService service{
        {paths, clock, permissions}, ShelfMediaProvider::automatic, [this](const ShelfMediaSnapshot&) { ++changes; }};
};

TEST_F(Media, TheAdapterFollowsAndCommandsARealPlayer)
{
    ShelfMediaCommandExecutor commands;
    // Splits the line at its spaces into the adapter's arguments and blocks until the command has
    // succeeded or failed.
    const auto run = [&](const QString& line) { return await(commands.run(paths, line.split(u' '))); };
    service.start();
    ASSERT_TRUE(becomes(NoTrack{}));
    // With no player there is nothing to command, so the same line that works further down fails
    // here.
    EXPECT_FALSE(run(u"send 2"_s));

    RealPlayer player;
    ASSERT_TRUE(eventually([&] { return track().title == u"First"_s && track().isPlaying == true; }));
    EXPECT_EQ(track().bundleIdentifier, u"mpv"_s);
    EXPECT_TRUE(run(u"send 4"_s));
    EXPECT_TRUE(eventually([&] { return track().title == u"Second"_s; }));
    EXPECT_TRUE(run(u"send 2"_s));
    EXPECT_TRUE(eventually([&] { return track().isPlaying == false; }));

    // SIGKILL cannot be caught, so the player has no chance to announce its end and its
    // disappearance has to be noticed from outside.
    player.process().sendSignal(SIGKILL);
    EXPECT_TRUE(becomes(NoTrack{}));
}

TEST_F(Media, PlayersThatHangOrTalkNonsenseDoNoHarm)
{
    const ScriptedPlayer hung(u"a"_s, u"{}"_s);
    // Stopped before the service starts, so this player stays on the bus without answering. A
    // track from another player must still come through.
    hung.sendSignal(SIGSTOP);
    // The status is a number and the metadata an array, where MPRIS has a string and a dictionary.
    const ScriptedPlayer wrong(u"b"_s, u"{'PlaybackStatus': <7>, 'Metadata': <[1, 2]>}"_s);
    const ScriptedPlayer absurd(
        u"c.instance7"_s,
        u"{'PlaybackStatus': <'Paused'>, 'Position': <-5>, 'Rate': <nan>, 'CanGoNext': <'yes'>, 'DesktopEntry': <(1,)>,"
        u" 'Metadata': <{'xesam:title': <42>, 'xesam:artist': <'One\\nTwo'>, 'mpris:length': <inf>,"
        u" 'mpris:artUrl': <'file:///dev/zero'>}>}"_s);
    service.start();
    ASSERT_TRUE(eventually([&] { return service.snapshot().track() != nullptr; }));
    // What is left of the third player: `c` without its instance suffix, the paused state, and the
    // artist, accepted as a plain string with its line break turned into a space. The numeric
    // title, negative position, infinite length and device file as artwork leave no trace.
    EXPECT_EQ(track(), (ShelfMediaTrack{.bundleIdentifier = u"c"_s, .artist = u"One Two"_s, .isPlaying = false}));
    // A stopped process acts on a termination request only once it is continued.
    hung.sendSignal(SIGCONT);
}

TEST_F(Media, AChosenPlayerIsPolledAndPublishedOnlyWhenItChanges)
{
    // Chosen before the start, so the first lasting status names the absent player instead of
    // saying that there is no track.
    service.configure(ShelfMediaProvider::spotify);
    service.start();
    ASSERT_TRUE(becomes(PlayerNotRunning{ShelfMediaPlayer::spotify()}));

    changes = 0;
    ScriptedPlayer player(
        u"spotify"_s,
        u"{'PlaybackStatus': <'Paused'>, 'Metadata': <{'xesam:artist': <['A', 'B']>, 'mpris:length': <215000000>,"
        u" 'mpris:trackid': <'/track/1'>, 'mpris:artUrl': <'data:image/jpeg;base64,/9j/'>}>}"_s);
    // Each round waits for the next alarm before it advances again; otherwise the clock could move
    // while the answer to a poll is still on its way. Three polls of an unchanged track make one
    // change.
    for (int poll = 0; poll < 3; ++poll) {
        clock.advance(2s);
        ASSERT_TRUE(eventually([&] { return clock.pendingAlarms() == 1; }));
    }
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(track().player(), ShelfMediaPlayer::spotify());
    EXPECT_EQ(track().artist, u"A, B"_s);
    // MPRIS gives the length in microseconds, so 215000000 becomes 215 seconds.
    EXPECT_EQ(track().duration, 215);
    EXPECT_EQ(track().artworkMimeType, u"image/jpeg"_s);

    EXPECT_TRUE(await(ShelfMediaCommandExecutor().run(paths, {u"seek"_s, u"1000000"_s})));
    // SetPosition takes a track ID along with the position, and the metadata above supplies one.
    EXPECT_TRUE(player.waitForOutput(u"SetPosition"_s));

    service.stop();
    // Lets work already under way finish, so that a late answer setting a new alarm would be
    // caught.
    settle();
    EXPECT_EQ(clock.pendingAlarms(), 0);
}

TEST_F(Media, AnAdapterThatIsMissingOrFailsIsReported)
{
    const QTemporaryDir folder;
    const ShelfMediaAdapterPaths script{folder.filePath(u"adapter"_s)};
    std::vector<ShelfMediaServiceStatus> statuses;
    ShelfMediaService failing({script, clock, permissions}, ShelfMediaProvider::automatic,
                              [&](const ShelfMediaSnapshot& snapshot) { statuses.push_back(snapshot.status); });
    failing.start();
    // No file exists at the path yet, and the status is there as soon as start() returns.
    EXPECT_EQ(failing.snapshot().status, ShelfMediaServiceStatus(AdapterUnavailable{}));
    failing.stop();
    statuses.clear();

    // The script prints a line that is no JSON, then a valid message without a final line break,
    // and exits with 3. Mode 0700 lets its owner execute it.
    Files::writeAtomically(script.executable,
                           "#!/bin/sh\necho junk\nprintf '{\"type\":\"data\",\"payload\":{}}'\nexit 3\n", 0700);
    failing.start();
    // The order matters: the bad line is reported without ending the reading, the unterminated
    // message still counts as an empty payload, and the exit code comes last.
    const std::vector<ShelfMediaServiceStatus> expected{Starting{},
                                                        Failed{{ShelfMediaFailure::Kind::invalidAdapterData}},
                                                        NoTrack{}, Failed{{ShelfMediaFailure::Kind::adapterExited, 3}}};
    EXPECT_TRUE(eventually([&] { return statuses == expected; }));
}

} // namespace

} // namespace Pellmora
