/*
 * Builds small folders that imitate the kernel's backlight devices and checks which brightness the
 * reader picks from them. A separate test covers the rounding of the battery's remaining time.
 */
#include <PellmoraPlatform/Shelf/System/BacklightReader.h>
#include <PellmoraPlatform/Shelf/System/BatteryTimeRemaining.h>
#include <Support/Foundation/Printers.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Pellmora {
namespace {

struct Device {
    QString name;
    QByteArray type;
    QByteArray maximum;
    QByteArray actual;
    // A value that differs from the actual level in the cases, so using it by mistake shows: 1 of
    // 200 is not 0.25.
    QByteArray requested = "1";
};

// Creates one device folder with a file for each value.
void write(const QDir& root, const Device& device)
{
    root.mkpath(device.name);
    const std::pair<const char*, QByteArray> files[]{{"type", device.type},
                                                     {"max_brightness", device.maximum},
                                                     {"actual_brightness", device.actual},
                                                     {"brightness", device.requested}};
    for (const auto& [name, value] : files) {
        // A null value means that the file does not exist, unlike an empty one.
        if (value.isNull())
            continue;
        QFile file(root.filePath(device.name + u'/' + QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The kernel ends these values with a line break, which the reader must cope with.
        file.write(value + '\n');
    }
}

TEST(BacklightReader, ReadsTheBuiltInPanelByTheKernelsPreference)
{
    struct Case {
        const char* name;
        std::vector<Device> devices;
        std::optional<double> brightness;
    };
    // Brightness is the level divided by the maximum. Firmware control goes first, so 8 of 10 wins
    // over 50 of 200. Without an actual level the requested 30 of 100 counts. A maximum of 0 gives
    // nothing, and a device whose level is not a number is passed over for the next, here 60 of
    // 100.
    const std::vector<Case> cases{
        {"none", {}, std::nullopt},
        {"one panel", {{u"intel_backlight"_s, "raw", "200", "50"}}, 0.25},
        {"the firmware's control first",
         {{u"intel_backlight"_s, "raw", "200", "50"}, {u"acpi_video0"_s, "firmware", "10", "8"}},
         0.8},
        {"a monitor over its cable is not the panel", {{u"ddcci5"_s, "raw", "100", "90"}}, std::nullopt},
        {"the requested level without the actual one", {{u"panel"_s, "platform", "100", {}, "30"}}, 0.3},
        {"no maximum", {{u"panel"_s, "raw", "0", "30"}}, std::nullopt},
        {"an unreadable level", {{u"panel"_s, "raw", "100", "bright"}, {u"other"_s, "raw", "100", "60"}}, 0.6},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so that no device is left from the one before.
        const QTemporaryDir root;
        for (const Device& device : c.devices)
            write(QDir(root.path()), device);
        EXPECT_EQ(BacklightReader(root.path()).read(), c.brightness) << c.name;
    }
    EXPECT_EQ(BacklightReader(u"/no/such/folder"_s).read(), std::nullopt);
}

TEST(BatteryTimeRemaining, RoundsToWholeMinutes)
{
    // 5430 seconds are 90.5 minutes and round up to 91; zero and negative times count as unknown.
    EXPECT_EQ(BatteryTimeRemaining::minutesOf(5430), 91);
    EXPECT_EQ(BatteryTimeRemaining::minutesOf(5400), 90);
    EXPECT_EQ(BatteryTimeRemaining::minutesOf(0), std::nullopt);
    EXPECT_EQ(BatteryTimeRemaining::minutesOf(-1), std::nullopt);
}

} // namespace
} // namespace Pellmora
