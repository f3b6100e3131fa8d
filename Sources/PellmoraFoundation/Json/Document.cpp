/*
 * Turns JSON text into a tree of `nlohmann::json` values and back, and gives typed access to
 * places in that tree. Text passes `checkShape` first and then the parser, whose exceptions become
 * `DecodingError`. A `Reader` or `Writer` holds a bare pointer into a tree it does not own, such
 * as that of a `Document`, so it must not outlive the value it points at. A `Reader` also carries
 * the path by which it was reached, and failed reads name that path in their message.
 */
#include <PellmoraFoundation/Json/Document.h>

#include <QStringDecoder>

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Pellmora::Json {
namespace {

/// `QString::fromUtf8` would take a leading U+FEFF for a byte order mark and drop it, but here it is part of the text.
QString decoded(std::string_view utf8)
{
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decode(QByteArrayView(utf8));
}

// 128 brackets may be open at once; the 129th is refused.
constexpr int depthLimit = 128;

/// Refuses what the parser would let through: nesting that overflows the stack later, and a NUL, which it takes for the
/// end.
void checkShape(QByteArrayView text)
{
    // A closing bracket too many only takes this below zero; the parser then stops at that bracket
    // with an error.
    int depth = 0;
    bool inText = false;
    bool escaped = false;
    for (const char byte : text) {
        if (byte == '\0')
            throw DecodingError(u"The data is not valid JSON: it holds a NUL byte."_s);
        // The byte after a backslash is skipped, so in "a\"[" the inner quote does not end the
        // text and the bracket is not counted.
        if (std::exchange(escaped, false))
            continue;
        if (byte == '"')
            inText = !inText;
        else if (inText)
            escaped = byte == '\\';
        else if (byte == ']' || byte == '}')
            --depth;
        else if ((byte == '[' || byte == '{') && ++depth > depthLimit)
            throw DecodingError(u"The data is nested too deeply."_s);
    }
}

nlohmann::json parse(QByteArrayView text)
{
    checkShape(text);
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& error) {
        throw DecodingError(u"The data is not valid JSON at byte %1."_s.arg(error.byte));
    } catch (const nlohmann::json::exception&) {
        // The grammar allows 1e999, but no finite double can hold it, and the library reports that
        // with an exception other than `parse_error`.
        throw DecodingError(u"The data holds a number that is out of range."_s);
    }
}

/// The value as an `Integer`, if it is exactly one. "3.0" is, since other writers spell whole numbers that way.
template <typename Integer>
std::optional<Integer> exactly(const nlohmann::json& value)
{
    // `std::in_range` compares by value across signedness, so -1 is not taken for a huge unsigned
    // number, and 2^63 does not fit a `qint64`.
    const auto narrowed = [](auto whole) {
        return std::in_range<Integer>(whole) ? std::optional(static_cast<Integer>(whole)) : std::nullopt;
    };
    // The library counts unsigned numbers as integers too, so this test must come first. Otherwise
    // 2^63 and above would be read through `qint64` and turn negative.
    if (value.is_number_unsigned())
        return narrowed(value.get<quint64>());
    if (value.is_number_integer())
        return narrowed(value.get<qint64>());

    // Above 2^53 doubles are at least 2 apart, so a whole double may no longer be the number that
    // was written. The bound also keeps the cast to `qint64` in range, and NaN fails the
    // comparison.
    constexpr double largestExact = 0x1p53;
    if (value.is_number_float()) {
        if (const auto number = value.get<double>(); std::abs(number) <= largestExact && std::trunc(number) == number)
            return narrowed(static_cast<qint64>(number));
    }
    return std::nullopt;
}

} // namespace

Reader::Reader(const nlohmann::json& value, std::string path)
    : m_value(&value)
    , m_path(std::move(path))
{
}

bool Reader::isNull() const
{
    return m_value->is_null();
}
bool Reader::isBoolean() const
{
    return m_value->is_boolean();
}
bool Reader::isNumber() const
{
    return m_value->is_number();
}
bool Reader::isText() const
{
    return m_value->is_string();
}
bool Reader::isArray() const
{
    return m_value->is_array();
}
bool Reader::isObject() const
{
    return m_value->is_object();
}

bool Reader::boolean() const
{
    if (!isBoolean())
        fail(u"Expected true or false"_s);
    return m_value->get<bool>();
}

qint64 Reader::integer() const
{
    if (const auto value = exactly<qint64>(*m_value))
        return *value;
    fail(u"Expected a whole number"_s);
}

quint64 Reader::unsignedInteger() const
{
    if (const auto value = exactly<quint64>(*m_value))
        return *value;
    fail(u"Expected a whole number that is not negative"_s);
}

double Reader::number() const
{
    // Integers pass as well and are converted, so those beyond 2^53 may be rounded.
    if (!isNumber())
        fail(u"Expected a number"_s);
    return m_value->get<double>();
}

QString Reader::text() const
{
    if (!isText())
        fail(u"Expected a text"_s);
    return decoded(m_value->get_ref<const std::string&>());
}

std::vector<Reader> Reader::elements() const
{
    if (!isArray())
        fail(u"Expected an array"_s);
    std::vector<Reader> elements;
    elements.reserve(m_value->size());
    // The size before the insertion is the index of the element, so the third element of "rows"
    // gets the path "rows.2".
    for (const auto& element : *m_value)
        elements.push_back(child(element, std::to_string(elements.size())));
    return elements;
}

std::vector<std::pair<QString, Reader>> Reader::members() const
{
    requireObject();
    std::vector<std::pair<QString, Reader>> members;
    // Null values are kept here, unlike in `member`.
    for (const auto& [key, value] : m_value->get_ref<const nlohmann::json::object_t&>())
        members.emplace_back(decoded(key), child(value, key));
    return members;
}

std::optional<Reader> Reader::member(std::string_view key) const
{
    requireObject();
    const auto found = m_value->find(key);
    if (found == m_value->end() || found->is_null())
        return std::nullopt;
    return child(*found, key);
}

Reader Reader::requiredMember(std::string_view key) const
{
    if (auto found = member(key))
        return std::move(*found);
    // The message names the path of this object, since the member has no place of its own: Missing
    // "x" at a.b.
    fail(u"Missing \"%1\""_s.arg(decoded(key)));
}

void Reader::requireObject() const
{
    if (!isObject())
        fail(u"Expected an object"_s);
}

void Reader::fail(const QString& problem) const
{
    // The root has an empty path and gets no "at" part. Paths stay UTF-8 bytes until they are
    // decoded here.
    throw DecodingError(m_path.empty() ? problem + u'.' : u"%1 at %2."_s.arg(problem, decoded(m_path)));
}

Reader Reader::child(const nlohmann::json& value, std::string_view key) const
{
    return Reader(value, m_path + (m_path.empty() ? "" : ".") + std::string(key));
}

void Writer::setNull() const
{
    *m_value = nullptr;
}

void Writer::setBoolean(bool value) const
{
    *m_value = value;
}
void Writer::setInteger(qint64 value) const
{
    *m_value = value;
}
void Writer::setUnsignedInteger(quint64 value) const
{
    *m_value = value;
}
void Writer::setText(QStringView value) const
{
    *m_value = value.toUtf8().toStdString();
}
void Writer::setArray() const
{
    *m_value = nlohmann::json::array();
}
void Writer::setObject() const
{
    *m_value = nlohmann::json::object();
}

void Writer::setNumber(double value) const
{
    // The library would write NaN and infinity as null without an error, so they are stopped here.
    if (!std::isfinite(value))
        throw EncodingError(u"A number that is not finite cannot be stored."_s);
    *m_value = value;
}

Writer Writer::append() const
{
    // A null value becomes an array with the first append. The array may move its elements when it
    // grows, hence the short life of the returned place.
    return Writer(m_value->emplace_back());
}

Writer Writer::member(std::string_view key) const
{
    // A new key is created holding null; for a known key the writer replaces the old value. A null
    // value becomes an object first.
    return Writer((*m_value)[std::string(key)]);
}

Document::Document()
    : m_root(std::make_unique<nlohmann::json>())
{
}

Document::Document(QByteArrayView text)
    : m_root(std::make_unique<nlohmann::json>(parse(text)))
{
}

// Moving hands over the pointer and leaves the tree where it is, so existing readers and writers
// stay valid. The source is left without a tree, and its `reader`, `writer` and `text` must not be
// used until it is assigned a new one.
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;
// Defined here because the header has only a forward declaration of the JSON type, and deleting
// the tree needs the full one.
Document::~Document() = default;

QByteArray Document::text(Style style) const
{
    // An indent of -1 puts everything on one line.
    return QByteArray::fromStdString(m_root->dump(style == Style::pretty ? 2 : -1));
}

} // namespace Pellmora::Json
