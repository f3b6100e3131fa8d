/*
 * Holds the parts of the JSON mapping that need no templates: the start of a pass over a record's
 * fields, and the codecs for bytes, UUIDs and dates. Whether Fields is given a reader or a writer
 * decides the direction of the whole pass.
 */
#include <PellmoraFoundation/Json/Coding.h>

#include <PellmoraFoundation/Text.h>

#include <cmath>

namespace Pellmora::Json {
namespace {

constexpr qint64 millisecondsFrom1970To2001 = 978'307'200'000;

} // namespace

// Only the address is kept, so the reader must outlive this object.
Fields::Fields(const Reader& reader)
    : m_reader(&reader)
{
    reader.requireObject();
}

Fields::Fields(Writer writer)
    : m_writer(writer)
{
    writer.setObject();
}

QByteArray Codec<QByteArray>::read(const Reader& reader)
{
    const QByteArray text = reader.text().toUtf8();
    auto result = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    // The length check insists on padding: "QQ==" is read, "QQ" is refused.
    if (!result || text.size() % 4 != 0)
        reader.fail(u"Expected Base64"_s);
    return std::move(result.decoded);
}

void Codec<QByteArray>::write(Writer writer, const QByteArray& value)
{
    writer.setText(QString::fromLatin1(value.toBase64()));
}

QUuid Codec<QUuid>::read(const Reader& reader)
{
    if (const auto id = Text::parseUuid(reader.text()))
        return *id;
    reader.fail(u"Expected a UUID"_s);
}

void Codec<QUuid>::write(Writer writer, const QUuid& value)
{
    writer.setText(Text::uuidString(value));
}

QDateTime Codec<QDateTime>::read(const Reader& reader)
{
    constexpr double farthestSeconds = 1e12;
    const double seconds = reader.number();
    // The limit keeps the milliseconds at 1e15 or below, well within 64 bits.
    if (std::abs(seconds) > farthestSeconds)
        reader.fail(u"The date is out of range"_s);
    // 1.5 becomes 1500 ms after the start of 2001, or 978,307,201,500 ms since 1970.
    return QDateTime::fromMSecsSinceEpoch(std::llround(seconds * 1000) + millisecondsFrom1970To2001, Qt::UTC);
}

void Codec<QDateTime>::write(Writer writer, const QDateTime& value)
{
    if (!value.isValid())
        throw EncodingError(u"A date that is not valid cannot be stored."_s);
    writer.setNumber(static_cast<double>(value.toMSecsSinceEpoch() - millisecondsFrom1970To2001) / 1000);
}

} // namespace Pellmora::Json
