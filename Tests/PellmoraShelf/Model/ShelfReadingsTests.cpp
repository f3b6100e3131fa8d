/*
 * Feeds media snapshots and history signals into ShelfReadings and checks what it passes back to
 * the shelf through the hooks it is given. The fixture backs those hooks with its own fields: a
 * request for a banner lands in a list, a reselection raises a counter, and preferences are read
 * from a field a test can change between calls. One test sends four snapshots in a row, each
 * judged against the one before; the other builds a second instance whose hooks describe a stopped
 * shelf.
 */
#include <PellmoraShelf/Model/ShelfReadings.h>
#include <Support/Foundation/Printers.h>
#include <Support/Shelf/ShelfModelRig.h>

#include <QBuffer>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

using namespace Testing;

/// The readings alone, running, with the shows they ask for written down.
class Readings : public testing::Test {
protected:
    static QByteArray png(QColor colour)
    {
        // PNG loses nothing, so the pixel a test reads back after decoding equals the colour
        // filled in here.
        QImage image(2, 2, QImage::Format_ARGB32);
        image.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    static ShelfMediaSnapshot playing(const QString& title, std::optional<QByteArray> artwork = std::nullopt)
    {
        return {.status = ShelfMediaStatus::Active{
                    {.bundleIdentifier = u"p"_s, .title = title, .artist = u"A"_s, .artworkData = std::move(artwork)}}};
    }

    // Declared ahead of the readings, which are built from it and whose hooks capture the fixture;
    // members die in reverse order, so the readings go first.
    ShelfModelRig rig;
    ShelfPreferences preferences;
    std::vector<ShelfActivityKind> shown;
    int reselections = 0;
    ShelfReadings readings{{.clock = rig.clock,
                            .shared = rig.shared,
                            .system = rig.system,
                            .weather = rig.weather,
                            .agents = rig.agents,
                            .history = rig.history,
                            .haptics = rig.haptics},
                           {.isRunning = [] { return true; },
                            .preferences = [this]() -> const ShelfPreferences& { return preferences; },
                            .presentationAvailable = [] { return true; },
                            .activatedAt = [this] { return rig.clock.now() - 1h; },
                            .now = [this] { return rig.clock.wallTime(); },
                            .currentActivity = [] { return std::nullopt; },
                            .show = [this](ShelfActivityKind kind, double) { shown.push_back(kind); },
                            .reselect = [this] { ++reselections; },
                            .reportError = [](const QString&) {},
                            .setExternalInteraction = [](bool) {}}};
};

TEST_F(Readings, ShowsABannerForANewTrackAndDecodesOnlyNewArtwork)
{
    int changes = 0;
    QObject::connect(&readings, &ShelfReadings::musicChanged, [&] { ++changes; });
    readings.receiveMusic(playing(u"One"_s, png(Qt::red)));
    EXPECT_TRUE(shown.empty()) << "a first track after none is no change";
    EXPECT_EQ(readings.artwork().pixelColor(0, 0), QColor(Qt::red));
    readings.receiveMusic(playing(u"One"_s, png(Qt::red)));
    EXPECT_TRUE(shown.empty()) << "the same track";
    EXPECT_EQ(changes, 1);

    // Bytes that can't be decoded leave a null image, so the red cover of the track before doesn't
    // linger under the new title.
    readings.receiveMusic(playing(u"Two"_s, "not an image"_ba));
    EXPECT_EQ(shown, std::vector{ShelfActivityKind::music});
    EXPECT_TRUE(readings.artwork().isNull());

    // The hook returns a reference to this field, so the change counts from the next snapshot on
    // without a notice.
    preferences.music.showBannerOnChange = false;
    readings.receiveMusic(playing(u"Three"_s));
    EXPECT_EQ(shown.size(), 1U);
    // Four snapshots came in and one repeated its predecessor, which leaves three reselections;
    // switching the banner off doesn't stop the last one.
    EXPECT_EQ(reselections, 3);
}

TEST_F(Readings, KeepsTheRecordsAndReportsTheHistorysFailures)
{
    std::optional<QString> error;
    // The fixture's own readings are given the same history, but their error hook is empty, so a
    // sentence in the local variable can come from this instance alone.
    ShelfReadings failing{{.clock = rig.clock,
                           .shared = rig.shared,
                           .system = rig.system,
                           .weather = rig.weather,
                           .agents = rig.agents,
                           .history = rig.history,
                           .haptics = rig.haptics},
                          {.isRunning = [] { return false; },
                           .preferences = [this]() -> const ShelfPreferences& { return preferences; },
                           .presentationAvailable = [] { return false; },
                           .activatedAt = [this] { return rig.clock.now(); },
                           .now = [this] { return rig.clock.wallTime(); },
                           .currentActivity = [] { return std::nullopt; },
                           .show = [](ShelfActivityKind, double) {},
                           .reselect = [] {},
                           .reportError = [&](const QString& sentence) { error = sentence; },
                           .setExternalInteraction = [](bool) {}}};
    Q_EMIT rig.history.changed({{.title = u"a"_s}});
    Q_EMIT rig.history.failed(u"gone"_s);
    // The failure came after the record and didn't clear it.
    EXPECT_EQ(failing.records().size(), 1U);
    EXPECT_EQ(error, u"gone"_s) << "even while the shelf is stopped";
}

} // namespace
} // namespace Pellmora
