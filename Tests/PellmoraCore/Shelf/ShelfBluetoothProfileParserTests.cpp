/*
 * Feeds small JSON reports to a parser that finds AirPods and Beats headphones, and checks the
 * records it gives. A helper wraps each row in the same report frame, so a case varies just the
 * fields it is about. A row must first be recognised as a known family before its connection or
 * battery can be seen in a record. The last test is separate and checks the arithmetic for volume
 * keys, gestures and confirmations.
 */
#include <PellmoraCore/Shelf/System/ShelfBluetoothProfileParser.h>
#include <PellmoraCore/Shelf/System/ShelfVolumeRules.h>
#include <Support/Foundation/Printers.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Pellmora {
namespace {

using Kind = ShelfBluetoothDevice::Kind;
using Record = ShelfBluetoothProfileParser::Record;

/// A report whose only device row stands under `list`, named `displayName`.
QByteArray reportWith(const QByteArray& row, const QByteArray& list = "device_connected",
                      const QByteArray& displayName = "AirPods Pro")
{
    // The row must be a whole JSON object and becomes the value under the display name. The
    // controller carries an address too but must give no record, since tests expect exactly one
    // from a single row.
    return R"({"SPBluetoothDataType":[{"controller":{"address":"00:11"},")" + list + R"(":[{")" + displayName + R"(":)"
           + row + "}]}]}";
}

TEST(ShelfBluetoothProfileParser, ReadsARowByItsKeysWhereverItStands)
{
    const auto records = ShelfBluetoothProfileParser::parse(reportWith(
        R"({"device_address":"AA:BB:CC:DD:EE:FF","device_productID":"0x2014","device_batteryLevelLeft":"85%"})"));
    ASSERT_TRUE(records);
    // The address becomes the identity in lower case, the name comes from the key that holds the
    // row, and "85%" is read as the number 85.
    EXPECT_EQ(*records,
              (std::vector{Record{
                  .identity = u"aa:bb:cc:dd:ee:ff"_s,
                  .device = {.kind = Kind::airPods, .name = u"AirPods Pro"_s, .connected = true, .leftPercent = 85}}}));
}

TEST(ShelfBluetoothProfileParser, TakesTheConnectionFromTheRowBeforeItsList)
{
    struct Case {
        QByteArray list;
        QByteArray flag;
        std::optional<bool> connected;
    };
    // The list decides unless the row has a flag of its own: "no" within the connected list gives
    // false, and "Yes" within the other list gives true.
    const std::vector<Case> cases{
        {"device_connected", "", true},
        {"device_not_connected", "", false},
        {"device_connected", R"(,"device_is_connected":"no")", false},
        {"device_not_connected", R"(,"device_connected":"Yes")", true},
        // Neither the row nor a list says: no record.
        {"other_devices", "", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto records =
            ShelfBluetoothProfileParser::parse(reportWith(R"({"device_productID":8212)" + c.flag + "}", c.list));
        ASSERT_TRUE(records);
        if (!c.connected) {
            EXPECT_TRUE(records->empty()) << c.list.constData();
            continue;
        }
        ASSERT_EQ(records->size(), 1U) << c.list.constData() << c.flag.constData();
        EXPECT_EQ(records->front().device.connected, *c.connected) << c.list.constData() << c.flag.constData();
    }
}

TEST(ShelfBluetoothProfileParser, RecognisesTheFamilyByProductModelVendorOrName)
{
    struct Case {
        QByteArray row;
        std::optional<Kind> kind;
    };
    // Product numbers may be JSON numbers or hexadecimal text; 8212 is 0x2014, and 0x1420 is the
    // same with its two bytes swapped. 0x12345 and 70000 do not fit into 16 bits and are refused.
    // Model numbers match in any case, and model names with extra spaces. With another vendor, a
    // name with "Beats" counts for headphones but not for a keyboard.
    const std::vector<Case> cases{
        {R"({"device_productID":8212})", Kind::airPods}, // 0x2014
        {R"({"device_productID":"0x200B"})", Kind::beats},
        {R"({"device_productID":"0x1420"})", Kind::airPods}, // The other byte order.
        {R"({"device_productID":"0x12345"})", std::nullopt},
        {R"({"device_productID":70000})", std::nullopt},
        {R"({"device_modelNumber":"a2084"})", Kind::airPods},
        {R"({"device_modelName":"  AirPods   Max  "})", Kind::airPods},
        {R"({"device_model_name":"Beats Studio Buds"})", Kind::beats},
        {R"({"device_vendorID":"0x004C","device_name":"Studio Buds"})", Kind::beats},
        {R"({"device_vendorID":"0x0A12","device_minorType":"Headphones","device_name":"My Beats"})", Kind::beats},
        {R"({"device_vendorID":"0x0A12","device_minorType":"Keyboard","device_name":"My Beats"})", std::nullopt},
        // Without Apple's evidence, a name alone is not enough.
        {R"({"device_name":"AirPods"})", std::nullopt},
    };
    for (const Case& c : cases) {
        // Each row also stands under the helper's default name "AirPods Pro", and the rows that
        // expect nothing show that this name does not decide either.
        const auto records = ShelfBluetoothProfileParser::parse(reportWith(c.row));
        ASSERT_TRUE(records) << c.row.constData();
        EXPECT_EQ(records->empty() ? std::nullopt : std::optional(records->front().device.kind), c.kind)
            << c.row.constData();
    }
}

TEST(ShelfBluetoothProfileParser, TakesAPercentageFromTheFirstKeyThatGivesOne)
{
    struct Case {
        QByteArray battery;
        std::optional<int> percent;
    };
    // Spaces, a plus sign and a percent sign are accepted around a whole number from 0 to 100. A
    // value outside that range does not end the search: 101% is passed over and the next key gives
    // 60. A fraction, a negative number or a boolean gives no percentage.
    const std::vector<Case> cases{
        {R"("device_batteryLevel":" 85 %")", 85},
        {R"("device_batteryLevel":"+40")", 40},
        {R"("device_batteryLevel":100)", 100},
        {R"("device_batteryLevel":85.5)", std::nullopt},
        {R"("device_batteryLevel":"101%","battery_level":60)", 60},
        {R"("device_batteryLevel":"-5%")", std::nullopt},
        {R"("device_batteryLevel":true)", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto records =
            ShelfBluetoothProfileParser::parse(reportWith(R"({"device_productID":8212,)" + c.battery + "}"));
        // The record must exist even when its percentage cannot be read; a bad battery value does
        // not cost the device.
        ASSERT_TRUE(records && records->size() == 1) << c.battery.constData();
        EXPECT_EQ(records->front().device.overallPercent, c.percent) << c.battery.constData();
    }
}

TEST(ShelfBluetoothProfileParser, NumbersRowsWithoutAnAddressInTheOrderOfTheReport)
{
    // The connected list is numbered first although it is written second, so A is 0, C is 1 and B
    // is 2. The count runs on across both lists, and a known product number is put before it, as
    // in airPods-2002-1.
    const auto records = ShelfBluetoothProfileParser::parse(
        R"({"SPBluetoothDataType":[{"device_not_connected":[{"B":{"device_modelName":"AirPods"}}],
            "device_connected":[{"A":{"device_modelName":"AirPods"}},{"C":{"device_productID":"0x2002"}}]}]})");
    ASSERT_TRUE(records);
    std::vector<QString> identities;
    for (const Record& record : *records)
        identities.push_back(record.identity + u'/' + record.device.name.value_or(QString()));
    EXPECT_EQ(identities, (std::vector{u"airPods-0/A"_s, u"airPods-2002-1/C"_s, u"airPods-2/B"_s}));
}

TEST(ShelfBluetoothProfileParser, GivesNothingForWhatIsNoReport)
{
    // A missing or wrongly shaped list gives no value at all, even when just an element is wrong.
    // An empty list is a valid report without devices, and callers can tell the two apart.
    for (const QByteArray& bytes :
         {"not json"_ba, "{}"_ba, "[]"_ba, R"({"SPBluetoothDataType":{}})"_ba, R"({"SPBluetoothDataType":[1]})"_ba})
        EXPECT_EQ(ShelfBluetoothProfileParser::parse(bytes), std::nullopt) << bytes.constData();
    EXPECT_EQ(ShelfBluetoothProfileParser::parse(R"({"SPBluetoothDataType":[]})"), std::vector<Record>{});
}

TEST(ShelfVolumeRules, StepsAndClampsTheLevel)
{
    struct Case {
        ShelfVolumeKey key;
        double volume;
        bool fine;
        std::optional<double> target;
    };
    const ShelfAudioReading settable{.canSetVolume = true};
    // A normal step is 1/16 and a fine one 1/64: 0.5 goes to 0.5625 or 0.515625, both exact in
    // binary, so they can be compared directly. 0.95 + 0.0625 is cut to 1 and 0.03 - 0.0625 to 0.
    // The mute key has no target level.
    const std::vector<Case> cases{
        {ShelfVolumeKey::up, 0.95, false, 1.0},   {ShelfVolumeKey::up, 1.0, false, 1.0},
        {ShelfVolumeKey::down, 0.03, false, 0.0}, {ShelfVolumeKey::up, 0.5, true, 0.515625},
        {ShelfVolumeKey::up, 0.5, false, 0.5625}, {ShelfVolumeKey::mute, 0.5, false, std::nullopt},
    };
    for (const Case& c : cases) {
        ShelfAudioReading reading = settable;
        reading.volume = c.volume;
        EXPECT_EQ(ShelfVolumeRules::keyTarget(c.key, reading, c.fine), c.target) << c.volume;
    }
    // This reading does not say that the volume can be set, so there is no target.
    EXPECT_EQ(ShelfVolumeRules::keyTarget(ShelfVolumeKey::up, {.volume = 0.5}, false), std::nullopt);
    // The two arguments are added before the clamp: 1.2 becomes 1 and -0.3 becomes 0. NaN has to
    // be caught on its own, as comparisons with it are false, and gives 0.
    EXPECT_EQ(ShelfVolumeRules::gestureTarget(0.3, 0.9), 1.0);
    EXPECT_EQ(ShelfVolumeRules::gestureTarget(-0.5, 0.2), 0.0);
    EXPECT_EQ(ShelfVolumeRules::gestureTarget(std::nan(""), 0.2), 0.0);
    // A small difference still confirms, since a device may round the level: 0.005 passes and 0.1
    // does not. The wanted level is clamped first, so 1.7 is met by 1.0.
    EXPECT_TRUE(ShelfVolumeRules::confirmsVolume({.volume = 0.595}, 0.6));
    EXPECT_FALSE(ShelfVolumeRules::confirmsVolume({.volume = 0.5}, 0.6));
    EXPECT_TRUE(ShelfVolumeRules::confirmsVolume({.volume = 1.0}, 1.7));
}

} // namespace
} // namespace Pellmora
