/*
 * Drives a watcher through timed sequences of looks and checks after each one whether it alerts.
 * Each sequence feeds one watcher in time order, because every answer depends on the looks
 * remembered and on the last alert. Reusing a watcher shows what is kept per key and what outlives
 * a reset.
 */
#include <PellmoraCore/Shelf/Items/ShelfItemWatcher.h>

#include <gtest/gtest.h>

#include <vector>

namespace Pellmora {
namespace {

struct Look {
    const char* fingerprint;
    int second;
    bool alerts;
};

void expectAlerts(ShelfItemWatcher<QString>& watcher, const QString& key, const std::vector<Look>& looks)
{
    const Instant origin{1000h};
    for (const Look& look : looks) {
        EXPECT_EQ(watcher.observe(key, look.fingerprint, origin + std::chrono::seconds(look.second)), look.alerts)
            << key.toStdString() << ": " << look.fingerprint << " at " << look.second << " s";
    }
}

TEST(ShelfItemWatcher, AlertsForANewLookOutsideTheQuietTime)
{
    // B alerts at 10 s, so C at 20 s is silent yet remembered, and at 80 s C is no longer new
    // while D is. A gap of exactly 60 s is enough. In the last story E pushes out A, so A counts
    // as new again.
    const struct {
        const char* name;
        std::vector<Look> looks;
    } stories[] = {
        {"first look is silent", {{"A", 0, false}, {"B", 10, true}}},
        {"going back and forth", {{"A", 0, false}, {"B", 10, true}, {"A", 20, false}, {"B", 30, false}}},
        {"quiet time remembers",
         {{"A", 0, false}, {"B", 10, true}, {"C", 20, false}, {"C", 80, false}, {"D", 80, true}}},
        {"only four are kept",
         {{"A", 0, false}, {"B", 60, true}, {"C", 120, true}, {"D", 180, true}, {"E", 240, true}, {"A", 300, true}}},
    };
    for (const auto& story : stories) {
        ShelfItemWatcher<QString> watcher;
        expectAlerts(watcher, QString::fromUtf8(story.name), story.looks);
    }
}

TEST(ShelfItemWatcher, KeepsEachItemApart)
{
    ShelfItemWatcher<QString> watcher;
    expectAlerts(watcher, u"clock"_s, {{"A", 0, false}, {"B", 10, true}});
    expectAlerts(watcher, u"wifi"_s, {{"A", 11, false}, {"B", 12, true}});
}

TEST(ShelfItemWatcher, ForgetsLooksButNotTheQuietTimeOnReset)
{
    ShelfItemWatcher<QString> watcher;
    expectAlerts(watcher, u"clock"_s, {{"A", 0, false}, {"B", 10, true}});
    watcher.reset();
    // After the reset C is a first look again and therefore silent. D is new but falls 20 s after
    // the alert at 10 s, which still counts; E comes 61 s after it.
    expectAlerts(watcher, u"clock"_s, {{"C", 20, false}, {"D", 30, false}, {"E", 71, true}});
}

} // namespace
} // namespace Pellmora
