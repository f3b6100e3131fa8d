/*
 * Finds AirPods and Beats devices in the JSON Bluetooth report of macOS and returns a record for
 * each, with connection state and battery levels. `parse` checks the outer shape, then `walk`
 * descends through lists and objects, handing down the connection state and the name learned on
 * the way. An object that isDeviceRow() accepts goes to parseDevice(), where kindOf() settles the
 * product, and rows of unknown kind or connection are dropped. The records gather in one list,
 * whose length also numbers the devices that have no address.
 */
#include <PellmoraCore/Shelf/System/ShelfBluetoothProfileParser.h>

#include <PellmoraFoundation/Literals.h>

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <nlohmann/json.hpp>

#include <array>
#include <initializer_list>
#include <string_view>

namespace Pellmora::ShelfBluetoothProfileParser {

namespace {

using Json = nlohmann::json;
using Kind = ShelfBluetoothDevice::Kind;
using Keys = std::initializer_list<std::string_view>;

// In these lists the order is the priority: firstPresent() stops at the first key that exists.
constexpr Keys nameKeys{"device_name"};
// Inside a row, `device_connected` is read as a flag. Above the rows, the same key holds the
// connected devices, which `walk` handles.
constexpr Keys connectionKeys{"device_is_connected", "device_connected"};
constexpr Keys productKeys{"device_productID", "device_productId", "product_id"};
constexpr Keys modelNumberKeys{"device_modelNumber", "device_model_number"};
constexpr Keys modelNameKeys{"device_modelName", "device_model_name", "device_productName", "device_product_name",
                             "device_model"};
constexpr Keys vendorKeys{"device_vendorID", "device_vendorId", "vendor_id"};
constexpr Keys minorTypeKeys{"device_minorType", "device_minor_type"};
// parseDevice() picks these pairs by index: left, right, case, overall.
constexpr std::array<std::array<std::string_view, 2>, 4> batteryKeys{{
    {"device_batteryLevelLeft", "left_battery"},
    {"device_batteryLevelRight", "right_battery"},
    {"device_batteryLevelCase", "case_battery"},
    {"device_batteryLevel", "battery_level"},
}};

/// Keys whose mere presence makes an object a device row.
constexpr Keys rowKeys{"device_modelNumber", "device_model_number", "device_modelName", "device_model_name",
                       "device_productName", "device_product_name", "device_model",     "device_productID",
                       "device_productId",   "device_minorType",    "device_vendorID"};

constexpr int appleCompany = 0x004C;

/// Either byte order of an identifier in the report matches.
const QHash<QString, Kind>& productKinds()
{
    // Built once, on first use. The keys must be four lowercase hex digits, the form that
    // normalizedProductID() returns, or a lookup would never match.
    static const QHash<QString, Kind> kinds = [] {
        // One group per line, each identifier in both byte orders but one.
        static constexpr std::pair<Kind, std::string_view> groups[]{
            {Kind::airPods, "0220|2002"},
            {Kind::airPods, "0f20|200f"},
            {Kind::airPods, "1320|2013"},
            {Kind::airPods, "1b20|201b|1920|2019"},
            {Kind::airPods, "0e20|200e"},
            {Kind::airPods, "1420|2014|2024"},
            {Kind::airPods, "0a20|200a|1f20|201f"},
            {Kind::beats, "0320|2003|0d20|200d"},
            {Kind::beats, "0b20|200b"},
            {Kind::beats, "1220|2012"},
            {Kind::beats, "1120|2011"},
            {Kind::beats, "1620|2016"},
            {Kind::beats, "1720|2017"},
            {Kind::beats, "0c20|200c"},
            {Kind::beats, "1020|2010"},
            {Kind::beats, "0520|2005"},
            {Kind::beats, "0620|2006"},
            {Kind::beats, "0920|2009"},
        };
        QHash<QString, Kind> map;
        for (const auto& [kind, identifiers] : groups) {
            for (const QString& identifier : QString::fromLatin1(identifiers).split(u'|')) {
                if (!map.contains(identifier))
                    map.insert(identifier, kind);
            }
        }
        return map;
    }();
    return kinds;
}

QSet<QString> setOf(Keys names)
{
    QSet<QString> set;
    for (const std::string_view name : names)
        set.insert(QString::fromLatin1(name));
    return set;
}

const QSet<QString>& airPodsModelNumbers()
{
    static const QSet<QString> numbers = setOf({
        "A1523", "A1722", "A2031", "A2032", "A2083", "A2084", "A2564", "A2565", "A2698", "A2699", "A2931",
        "A3047", "A3048", "A3049", "A3050", "A3053", "A3054", "A3055", "A3056", "A3057", "A3063", "A3064",
        "A3065", "A3184", "A3454", "A3531", "A3532", "A3533", "A3439", "A3440", "A3441", "A3529", "A3530",
    });
    return numbers;
}

const QSet<QString>& airPodsModelNames()
{
    // Entries must be lowercase with single spaces, as normalizedModelName() gives them. The whole
    // name has to match, so "airpods pro case" is not found.
    static const QSet<QString> names = setOf({
        "airpods",
        "airpods 1",
        "airpods 2",
        "airpods 3",
        "airpods 4",
        "airpods 4 with anc",
        "airpods 4 with active noise cancellation",
        "airpods pro",
        "airpods pro 1",
        "airpods pro 2",
        "airpods pro 3",
        "airpods max",
        "airpods max 1",
        "airpods max 2",
    });
    return names;
}

const QSet<QString>& beatsModelNames()
{
    static const QSet<QString> names = setOf({
        "beats studio pro",
        "beats studio buds+",
        "beats studio buds +",
        "beats studio buds",
        "powerbeats",
        "powerbeats pro",
        "beats fit pro",
        "beats solo pro",
        "beats flex",
        "beatsx",
        "beats solo 3",
        "beats studio 3",
        "powerbeats fit",
        "powerbeats pro 2",
        "beats solo buds",
        "beats solo 4",
        "beats pill",
    });
    return names;
}

/// The value of the first of the keys that the row has, whatever it holds.
const Json* firstPresent(const Json& row, Keys keys)
{
    for (const std::string_view key : keys) {
        if (const auto found = row.find(key); found != row.end())
            return &*found;
    }
    return nullptr;
}

std::optional<QString> text(const Json* value)
{
    if (!value)
        return std::nullopt;
    if (value->is_string())
        return QString::fromStdString(value->get<std::string>());
    if (value->is_number_integer())
        return QString::number(value->get<qint64>());
    if (value->is_number())
        return QString::number(value->get<double>());
    return std::nullopt;
}

// None means that the row gives no clear answer, which lets parseDevice() fall back on the
// inherited state, whereas false would override it. Numbers and other words, such as "paired",
// give none.
std::optional<bool> boolean(const Json* value)
{
    if (!value)
        return std::nullopt;
    if (value->is_boolean())
        return value->get<bool>();
    if (!value->is_string())
        return std::nullopt;
    const QString word = QString::fromStdString(value->get<std::string>()).toLower();
    if (word == u"yes" || word == u"true" || word == u"connected")
        return true;
    if (word == u"no" || word == u"false" || word == u"disconnected")
        return false;
    return std::nullopt;
}

// Brings a product identifier to four lowercase hex digits. A number is converted, so 544 becomes
// "220" and then "0220". A string counts as hex already, so "0x2002" becomes "2002". More than
// four digits give none.
std::optional<QString> normalizedProductID(const Json* value)
{
    QString written;
    if (value && value->is_number()) {
        const double number = value->get<double>();
        // The range test comes first because converting an out-of-range double to int is
        // undefined. Written as a negation, it also turns NaN away. The comparison after it
        // refuses fractions.
        if (!(number >= 0 && number <= 65535) || number != static_cast<double>(static_cast<int>(number)))
            return std::nullopt;
        written = QString::number(static_cast<int>(number), 16);
    } else if (value && value->is_string()) {
        // The prefix has to go before the digits are picked out, or its 0 would stay and make
        // "0x2002" five digits long.
        written = QString::fromStdString(value->get<std::string>()).toLower().remove(u"0x"_s);
    } else {
        return std::nullopt;
    }
    QString digits;
    for (const QChar character : written) {
        if (QStringView(u"0123456789abcdef").contains(character))
            digits += character;
    }
    if (digits.isEmpty() || digits.size() > 4)
        return std::nullopt;
    return digits.rightJustified(4, u'0');
}

QString normalizedModelName(const QString& name)
{
    return name.toLower().split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts).join(u' ');
}

bool isAppleVendor(const Json* value)
{
    if (!value)
        return false;
    if (value->is_number())
        return value->get<double>() == appleCompany;
    if (!value->is_string())
        return false;
    const QString vendor = QString::fromStdString(value->get<std::string>()).trimmed().toLower();
    // The string "76" needs its own test, because normalizedProductID() reads strings as hex and
    // would give "0076". "0x004C" and "4c" both come out as "004c".
    return vendor == u"76" || vendor == u"apple" || vendor == u"apple inc." || normalizedProductID(value) == u"004c";
}

// Either sign is enough: an Apple vendor, or a minor type such as "Headphones" from any maker.
// Only then does kindOf() judge a device by its display name.
bool hasAppleAudioEvidence(const Json& row)
{
    if (isAppleVendor(firstPresent(row, vendorKeys)))
        return true;
    const QString minorType = text(firstPresent(row, minorTypeKeys)).value_or(QString()).toLower();
    return minorType.contains(u"headphone") || minorType.contains(u"headset");
}

// Searches within the name, so "My AirPods Pro" is found. The first group wins, so a name with
// both "AirPods" and "Beats" counts as AirPods. Within a group the order doesn't affect the
// result.
std::optional<Kind> kindFromDisplayName(const QString& name)
{
    const QString lower = name.toLower();
    for (const auto* keyword : {u"airpods max", u"airpods pro", u"airpods"}) {
        if (lower.contains(QStringView(keyword)))
            return Kind::airPods;
    }
    for (const auto* keyword : {u"beats fit pro", u"studio buds+", u"studio buds +", u"studio buds", u"studio pro",
                                u"powerbeats pro", u"powerbeats", u"beats"}) {
        if (lower.contains(QStringView(keyword)))
            return Kind::beats;
    }
    return std::nullopt;
}

// Goes from the most specific evidence to the least: product identifier, model number, model name,
// and last the display name. An identifier or model that is not in the tables doesn't end the
// search but leaves it to the next step.
std::optional<Kind> kindOf(const Json& row, const std::optional<QString>& displayName)
{
    if (const auto product = normalizedProductID(firstPresent(row, productKeys))) {
        if (const auto found = productKinds().constFind(*product); found != productKinds().constEnd())
            return *found;
    }
    if (const auto number = text(firstPresent(row, modelNumberKeys))) {
        QString normalized;
        for (const QChar character : number->toUpper()) {
            if (character.isLetterOrNumber())
                normalized += character;
        }
        if (airPodsModelNumbers().contains(normalized))
            return Kind::airPods;
    }
    if (const auto model = text(firstPresent(row, modelNameKeys))) {
        const QString normalized = normalizedModelName(*model);
        if (airPodsModelNames().contains(normalized))
            return Kind::airPods;
        if (beatsModelNames().contains(normalized))
            return Kind::beats;
    }
    // A display name is free text that a user can give to other devices too, so it counts only
    // beside other evidence. A `device_name` string settles the matter even when it matches
    // nothing, and the name handed down is then not tried.
    if (hasAppleAudioEvidence(row)) {
        const Json* name = firstPresent(row, nameKeys);
        if (name && name->is_string())
            return kindFromDisplayName(QString::fromStdString(name->get<std::string>()));
        if (displayName)
            return kindFromDisplayName(*displayName);
    }
    return std::nullopt;
}

/// Each key of the pair in turn, until one gives a whole percentage.
std::optional<int> percent(const Json& row, const std::array<std::string_view, 2>& keys)
{
    for (const std::string_view key : keys) {
        const auto found = row.find(key);
        if (found == row.end())
            continue;
        if (found->is_string()) {
            QString written = QString::fromStdString(found->get<std::string>()).trimmed();
            if (written.endsWith(u'%'))
                written = written.chopped(1).trimmed();
            static const QRegularExpression decimal(u"^[+-]?[0-9]+$"_s);
            bool valid = false;
            const int value = written.toInt(&valid);
            // The pattern allows any number of digits, so `valid` is what stops a number too big
            // for an int. A value that fails, such as "120%", moves on to the pair's second key.
            if (decimal.match(written).hasMatch() && valid && value >= 0 && value <= 100)
                return value;
        } else if (found->is_number()) {
            const double value = found->get<double>();
            if (value >= 0 && value <= 100 && value == static_cast<double>(static_cast<int>(value)))
                return static_cast<int>(value);
        }
    }
    return std::nullopt;
}

QString caseName(Kind kind)
{
    return kind == Kind::airPods ? u"airPods"_s : u"beats"_s;
}

// One sign suffices: a name or address that is a string, a key from `rowKeys`, or a key that
// starts like a battery level. `walk` doesn't descend into a row, so accepting a container here
// would hide the devices inside it.
bool isDeviceRow(const Json& value)
{
    if (!value.is_object())
        return false;
    for (const std::string_view key : {"device_name", "device_address"}) {
        if (const auto found = value.find(key); found != value.end() && found->is_string())
            return true;
    }
    if (firstPresent(value, rowKeys))
        return true;
    for (const auto& [key, member] : value.items()) {
        if (std::string_view(key).starts_with("device_batteryLevel"))
            return true;
    }
    return false;
}

// The row's own name and connection state take precedence over what `walk` hands down. A kind and
// a known state are required, while the name and the battery levels may stay none.
std::optional<Record> parseDevice(const Json& row, const std::optional<QString>& displayName,
                                  std::optional<bool> inherited, qsizetype ordinal)
{
    const std::optional<Kind> kind = kindOf(row, displayName);
    if (!kind)
        return std::nullopt;
    const Json* ownName = firstPresent(row, nameKeys);
    std::optional<QString> name = displayName;
    if (ownName && ownName->is_string() && !ownName->get<std::string>().empty())
        name = QString::fromStdString(ownName->get<std::string>());
    const std::optional<bool> connected = boolean(firstPresent(row, connectionKeys)).or_else([&] { return inherited; });
    if (!connected)
        return std::nullopt;

    QString identity;
    if (const auto address = row.find("device_address"); address != row.end() && address->is_string()) {
        identity = QString::fromStdString(address->get<std::string>()).toLower();
    } else if (const auto product = normalizedProductID(firstPresent(row, productKeys))) {
        // Without an address, the ordinal keeps two devices of the same product apart: the first
        // two records of a report could be "airPods-2002-0" and "airPods-2002-1".
        identity = caseName(*kind) + u'-' + product->toLower() + u'-' + QString::number(ordinal);
    } else {
        identity = caseName(*kind) + u'-' + QString::number(ordinal);
    }
    return Record{.identity = identity,
                  .device = {.kind = *kind,
                             .name = name,
                             .connected = *connected,
                             .leftPercent = percent(row, batteryKeys[0]),
                             .rightPercent = percent(row, batteryKeys[1]),
                             .casePercent = percent(row, batteryKeys[2]),
                             .overallPercent = percent(row, batteryKeys[3])}};
}

// Carries the context down to the rows. When `device_connected` holds a list with an object whose
// key "AirPods" leads to a row, the list sets the state to true, the key gives the name, and the
// inner object is parsed with both.
void walk(const Json& value, std::optional<bool> connected, const std::optional<QString>& displayName,
          std::vector<Record>& records)
{
    if (value.is_array()) {
        for (const Json& element : value)
            walk(element, connected, displayName, records);
        return;
    }
    if (!value.is_object())
        return;
    if (isDeviceRow(value)) {
        if (auto record = parseDevice(value, displayName, connected, static_cast<qsizetype>(records.size())))
            records.push_back(std::move(*record));
        return;
    }
    // The object's keys come sorted; the two connection lists go first.
    if (const auto found = value.find("device_connected"); found != value.end())
        walk(*found, true, std::nullopt, records);
    if (const auto found = value.find("device_not_connected"); found != value.end())
        walk(*found, false, std::nullopt, records);
    for (const auto& [key, member] : value.items()) {
        // These two were walked above, and a second visit would record their devices twice.
        if (key == "device_connected" || key == "device_not_connected")
            continue;
        if (isDeviceRow(member))
            walk(member, connected, QString::fromStdString(key), records);
        else
            walk(member, connected, displayName, records);
    }
}

} // namespace

std::optional<std::vector<Record>> parse(const QByteArray& report)
{
    // With exceptions switched off, broken JSON yields a discarded value, which the next test
    // turns into none.
    const Json document = Json::parse(report.begin(), report.end(), nullptr, false);
    if (document.is_discarded() || !document.is_object() || document.empty())
        return std::nullopt;
    const auto section = document.find("SPBluetoothDataType");
    if (section == document.end() || !section->is_array())
        return std::nullopt;
    // The whole section is checked before the first walk, so one element that is not an object
    // refuses the report. A well-formed report without a recognised device gives an empty list
    // instead of none.
    for (const Json& element : *section) {
        if (!element.is_object())
            return std::nullopt;
    }
    std::vector<Record> records;
    for (const Json& element : *section)
        walk(element, std::nullopt, std::nullopt, records);
    return records;
}

} // namespace Pellmora::ShelfBluetoothProfileParser
