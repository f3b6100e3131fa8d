/*
 * Pins down the stored JSON form and how strictly it is read back. One sample type describes its
 * fields once, and that list serves both encoding and decoding. The tests check the exact bytes,
 * then which deviations each kind of field tolerates, and finally that malformed text ends in an
 * exception.
 */
#include <PellmoraFoundation/Json/Coding.h>
#include <PellmoraFoundation/Text.h>
#include <Support/Foundation/Printers.h>

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace Pellmora::Testing {
namespace {

enum class Side { left, right };
// The parameter only selects the overload for this enum. The strings follow the order of the
// enumerators, so reordering one list alone would swap the stored meanings.
constexpr auto rawValues(Side)
{
    return RawValues{"left", "right"};
}

struct Sample {
    quint64 revision = 0;
    Side side = Side::left;
    Side fallback = Side::right;
    int percent = 50;
    Clamped<qint64, 4, 384> width = 20;
    Constrained<QString, Text::limitedTo<2>> title;
    std::optional<QUuid> id;
    std::optional<QDateTime> date;
    std::optional<QByteArray> bytes;
    std::vector<quint16> codes;
    std::map<QString, std::set<int>> days;

    bool operator==(const Sample&) const = default;

    // The kinds differ in what they forgive. A null fails a required field but leaves a defaulted
    // one at its initial value; a wrong type fails both. A forgiving field falls back even then, a
    // clamped one corrects only the range, and a lossy list drops the elements it cannot read.
    void describe(Json::Fields& fields)
    {
        fields.required("revision", revision);
        fields.defaulted("side", side);
        fields.forgiving("fallback", fallback);
        fields.clamped("percent", percent, 0, 100);
        fields.defaulted("width", width);
        fields.defaulted("title", title);
        fields.defaulted("id", id);
        fields.defaulted("date", date);
        fields.defaulted("bytes", bytes);
        fields.lossy("codes", codes);
        fields.defaulted("days", days);
    }
};

// Supplies the required `revision`, so that a case fails only because of the members it adds.
Sample decodeWith(const QByteArray& members)
{
    return Json::decode<Sample>(R"({"revision":0,)" + members + "}");
}

TEST(Json, WritesTheStoredFormAndReadsItBack)
{
    // This revision is 2^63 + 1, too large for a signed 64-bit integer and not exact as a double,
    // so it survives only if handled as unsigned.
    const Sample sample{.revision = 9223372036854775809U,
                        .title = u"菜单"_s,
                        .id = QUuid::fromString(u"0a1b2c3d-0000-4000-8000-00000000abcd"),
                        .date = QDateTime(QDate(2001, 1, 1), QTime(0, 1, 0, 250), Qt::UTC),
                        .bytes = "\xff\x01"_ba,
                        .days = {{u"work"_s, {3, 2}}}};
    // Keys are sorted by name and not by field order, bytes become Base64, and dates count seconds
    // from the start of 2001 in UTC: one minute and 250ms give 60.25.
    EXPECT_EQ(Json::encode(sample),
              R"({"bytes":"/wE=","codes":[],"date":60.25,"days":{"work":[2,3]},"fallback":"right",)"
              R"("id":"0A1B2C3D-0000-4000-8000-00000000ABCD","percent":50,"revision":9223372036854775809,)"
              R"("side":"left","title":"菜单","width":20})"_ba);
    EXPECT_EQ(Json::decode<Sample>(Json::encode(sample, Json::Style::pretty)), sample);
    // Empty optionals are left out altogether instead of being written as null.
    EXPECT_FALSE(Json::encode(Sample{}).contains("null"));
}

TEST(Json, ToleratesOnlyWhatTheFieldListAllows)
{
    EXPECT_EQ(decodeWith(R"("side":null,"id":null,"fallback":7,"unknown":1)"), Sample{});
    // 150 becomes 100, -3 becomes 4, and "abc" is cut to two characters. Of the codes, null, "2"
    // and 65536, one more than 16 bits hold, are dropped.
    EXPECT_EQ(decodeWith(R"("percent":150,"width":-3.0,"title":"abc","codes":[1,null,"2",65536,3])"),
              (Sample{.percent = 100, .width = 4, .title = u"ab"_s, .codes = {1, 3}}));

    // Clamping does not excuse a number that is no int: 4294967296 is 2^32, which would wrap to 0
    // in 32 bits, and it must fail instead of becoming 0 or 100.
    for (const char* members :
         {R"("side":"Left")", R"("percent":"5")", R"("percent":1.5)", R"("percent":true)", R"("percent":4294967296)",
          R"("codes":{})", R"("days":[])", R"("bytes":"/wE")", R"("bytes":"/w E")", R"("date":1e300)",
          R"("date":1e999)", R"("id":"{0A1B2C3D-0000-4000-8000-00000000ABCD}")", R"("id":"")", R"("revision":-1)",
          R"("revision":null)"})
        EXPECT_THROW(decodeWith(members), Json::DecodingError) << members;
}

TEST(Json, AFailureNamesItsPlace)
{
    // List positions count from 0, so "x" is element 1.
    EXPECT_THAT([] { decodeWith(R"("days":{"work":[1,"x"]})"); },
                testing::ThrowsMessage<Json::DecodingError>(testing::HasSubstr("days.work.1")));
}

TEST(Json, HostileTextIsAnErrorAndNotACrash)
{
    const QByteArray deep = QByteArray(100'000, '[') + QByteArray(100'000, ']');
    for (const QByteArray& text : {""_ba, "{"_ba, "{} x"_ba, "{}\0x"_ba, "\"\xc3\x28\""_ba, R"("\ud800")"_ba, deep})
        EXPECT_THROW(Json::Document{text}, Json::DecodingError) << text.left(20).constData();
    // The same brackets inside a string are mere text and must not count as nesting. The escaped
    // quote before them must not end the string.
    EXPECT_NO_THROW(Json::Document(R"("\")" + deep + '"'));
    // JSON has no way to write NaN.
    EXPECT_THROW(std::ignore = Json::encode(std::nan("")), Json::EncodingError);
}

TEST(Json, ATextKeepsALeadingZeroWidthNoBreakSpace)
{
    using Texts = std::map<QString, QString>;
    // U+FEFF is also the byte order mark, which text decoders may strip from the start of their
    // input, so both key and value begin with it.
    const Texts texts{{u"\uFEFFkey"_s, u"\uFEFF"_s}};
    EXPECT_EQ(Json::decode<Texts>(Json::encode(texts)), texts);
}

} // namespace
} // namespace Pellmora::Testing
