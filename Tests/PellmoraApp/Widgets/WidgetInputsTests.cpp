/*
 * Lets two readers share one set of services and counts how often the media adapter is launched
 * and a calendar store is made. What the first watcher starts must serve both and run until the
 * last one stops.
 */
#include <PellmoraApp/Widgets/WidgetInputs.h>
#include <Support/Desktop/FakeFacilities.h>
#include <Support/Foundation/Await.h>
#include <Support/Foundation/ManualClock.h>
#include <Support/Shelf/CountingAdapter.h>
#include <Support/Shelf/FakeCalendarStore.h>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

using namespace Testing;

// Widgets watch their inputs again at every change of the configuration; that must not start anything anew.
TEST(WidgetInputs, ReadMusicAndCalendarsFromTheSharedServices)
{
    const CountingAdapter adapter;
    ManualClock clock;
    FakePermissions permissions;
    // Declared before the services, whose callback refers to the counter and the record, so both
    // outlive them.
    int calendarStores = 0;
    FakeCalendarStore::Record calendarStore;
    ShelfServices services{
        {.clock = clock, .permissions = permissions, .adapter = adapter.paths(), .openCalendars = [&] {
             ++calendarStores;
             return std::make_unique<FakeCalendarStore>(calendarStore);
         }}};
    WidgetInputs first(clock, services);
    WidgetInputs second(clock, services);
    int calendarChanges = 0;
    QObject::connect(&first, &WidgetInputReading::calendarChanged, [&] { ++calendarChanges; });

    // Three rounds with two readers make six calls of each kind, and just one of them may start
    // something.
    for (int apply = 0; apply < 3; ++apply) {
        for (WidgetInputs* inputs : {&first, &second}) {
            inputs->watchMedia(true, ShelfMediaProvider::automatic);
            inputs->watchCalendar(true, {});
        }
    }
    ASSERT_TRUE(eventually([&] { return std::holds_alternative<ShelfMediaStatus::NoTrack>(second.media().status); }));
    EXPECT_EQ(first.media(), services.music());
    EXPECT_EQ(adapter.launches(), 1);
    EXPECT_EQ(calendarStores, 1);

    // The second reader asks, while the changes are counted on the first.
    second.requestCalendarAccess();
    EXPECT_TRUE(eventually([&] { return calendarStore.accessRequests == 1 && calendarChanges > 0; }));

    first.watchMedia(false, ShelfMediaProvider::automatic);
    first.watchCalendar(false, {});
    EXPECT_EQ(second.media(), services.music());
    // The comparison above would also hold if both readings were empty, so this rules that out.
    EXPECT_NE(second.media(), ShelfMediaSnapshot());
    EXPECT_TRUE(calendarStore.observing);
    // With the last watcher gone, the reading falls back to its default and the store is no longer
    // observed.
    second.watchMedia(false, ShelfMediaProvider::automatic);
    second.watchCalendar(false, {});
    EXPECT_EQ(second.media(), ShelfMediaSnapshot());
    EXPECT_FALSE(calendarStore.observing);
}

} // namespace
} // namespace Pellmora
