/*
 * Checks that ShelfServices opens its calendar store and music adapter late and shares them among
 * readers. A reader holds a Watch; following goes on while at least one is held and stops when the
 * last is dropped, so the tests steer it by filling and clearing vectors. The fixture counts
 * adapter launches and opened stores to tell a shared source from a second one.
 */
#include <PellmoraShelf/ShelfServices.h>
#include <Support/Desktop/FakeFacilities.h>
#include <Support/Foundation/Await.h>
#include <Support/Foundation/ManualClock.h>
#include <Support/Shelf/CountingAdapter.h>
#include <Support/Shelf/FakeCalendarStore.h>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

using namespace Testing;

/// The services over a calendar store and a player adapter that count how often they are opened.
class SharedServices : public testing::Test {
protected:
    [[nodiscard]] qsizetype adapterLaunches() const { return adapter.launches(); }

    [[nodiscard]] bool isFollowingMusic() const
    {
        // NoTrack is the follower's answer when nothing plays. It differs from the default
        // snapshot that music() gives while nobody watches.
        return std::holds_alternative<ShelfMediaStatus::NoTrack>(services.music().status);
    }

    const CountingAdapter adapter;
    ManualClock clock;
    FakePermissions permissions;
    int calendarStores = 0;
    FakeCalendarStore::Record calendarStore;
    // Declared last, so that it is built after the clock, counters and record it refers to and
    // destroyed before them.
    ShelfServices services{
        {.clock = clock, .permissions = permissions, .adapter = adapter.paths(), .openCalendars = [this] {
             ++calendarStores;
             return std::make_unique<FakeCalendarStore>(calendarStore);
         }}};
};

TEST_F(SharedServices, NothingIsOpenedBeforeItIsRead)
{
    EXPECT_EQ(services.music(), ShelfMediaSnapshot());
    // Gives a launch that was put off to the event loop the chance to happen and be counted.
    settle();
    EXPECT_EQ(adapterLaunches(), 0);
    EXPECT_EQ(calendarStores, 0);

    EXPECT_EQ(services.calendarAuthorization(), ShelfCalendarAuthorization::authorized);
    EXPECT_EQ(calendarStores, 1);
    // Asking for the authorization opens the store but does not start following it.
    EXPECT_FALSE(calendarStore.observing);
}

TEST_F(SharedServices, ReadersShareOneFollowerAndOneReaderThatRunWhileAnyoneWatches)
{
    int musicChanges = 0;
    QObject::connect(&services, &ShelfServices::musicChanged, [&] { ++musicChanges; });
    std::vector<ShelfServices::Watch> music;
    std::vector<ShelfServices::Watch> calendars;
    for (int reader = 0; reader < 3; ++reader) {
        music.push_back(services.watchMusic(ShelfMediaProvider::automatic));
        calendars.push_back(services.watchCalendar({u"work"_s}));
        (void)services.calendar();
    }
    // Three watches of each kind, yet one launch and one store.
    ASSERT_TRUE(eventually([&] { return isFollowingMusic() && adapterLaunches() == 1; }));
    EXPECT_EQ(calendarStores, 1);
    EXPECT_TRUE(calendarStore.observing);
    EXPECT_GE(musicChanges, 1);

    // A reader that watches again, with its new wish, keeps the same follower.
    music[0] = services.watchMusic(ShelfMediaProvider::automatic);
    // Two of three watches remain for each kind, so both sources must go on.
    music.pop_back();
    calendars.pop_back();
    settle();
    EXPECT_TRUE(isFollowingMusic());
    EXPECT_TRUE(calendarStore.observing);

    music.clear();
    calendars.clear();
    // Checked without waiting: dropping the last watch takes effect at once.
    EXPECT_EQ(services.music(), ShelfMediaSnapshot());
    EXPECT_FALSE(calendarStore.observing);

    // The next reader starts them again, the calendar from the store that is open already.
    const ShelfServices::Watch again = services.watchMusic(ShelfMediaProvider::automatic);
    const ShelfServices::Watch calendar = services.watchCalendar({});
    // The adapter is launched a second time, whereas the store count below stays at one.
    EXPECT_TRUE(eventually([&] { return adapterLaunches() == 2; }));
    EXPECT_EQ(calendarStores, 1);
    EXPECT_TRUE(calendarStore.observing);
}

} // namespace
} // namespace Pellmora
