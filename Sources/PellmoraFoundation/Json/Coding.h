#pragma once

#include <PellmoraFoundation/Constrained.h>
#include <PellmoraFoundation/Enumeration.h>
#include <PellmoraFoundation/Json/Document.h>

#include <QDateTime>
#include <QUuid>

#include <concepts>

/// Records to JSON and back. A record lists its fields once, and the list serves both ways:
///
///     void Preset::describe(Json::Fields& fields)
///     {
///         fields.required("id", id);
///         fields.defaulted("name", name);
///         fields.lossy("visible", visible);
///     }
///
/// A type whose form is not an object specialises `Codec`. Headers need only `Json/Forward.h`.
namespace Pellmora::Json {

/// How a type is read and written: `static T read(const Reader&)` and `static void write(Writer, const T&)`.
template <typename T>
struct Codec;

template <typename T>
[[nodiscard]] T read(const Reader& reader)
{
    return Codec<T>::read(reader);
}

template <typename T>
void write(Writer writer, const T& value)
{
    Codec<T>::write(writer, value);
}

/// Nothing, where `read` would throw.
template <typename T>
[[nodiscard]] std::optional<T> tryRead(const Reader& reader)
{
    try {
        return read<T>(reader);
    } catch (const DecodingError&) {
        return std::nullopt;
    }
}

template <typename T>
[[nodiscard]] T decode(QByteArrayView text)
{
    const Document document(text);
    return read<T>(document.reader());
}

template <typename T>
[[nodiscard]] QByteArray encode(const T& value, Style style = Style::compact)
{
    Document document;
    write(document.writer(), value);
    return document.text(style);
}

/// One pass over a record's fields, which either reads or writes them.
/// Null is read as missing, and an empty `std::optional` is left out.
class Fields {
public:
    explicit Fields(const Reader& reader);
    explicit Fields(Writer writer);

    [[nodiscard]] bool isReading() const { return m_reader != nullptr; }

    /// The object being read, for a record that must look before it decides. Only while reading.
    [[nodiscard]] const Reader& reader() const { return *m_reader; }

    /// A missing or bad value fails the record.
    template <typename T>
    void required(std::string_view key, T& field)
    {
        if (isReading())
            field = read<T>(m_reader->requiredMember(key));
        else
            put(key, field);
    }

    /// A missing value leaves the field as it is; a bad one fails the record.
    template <typename T>
    void defaulted(std::string_view key, T& field)
    {
        code(key, field, [&](const Reader& value) { field = read<T>(value); });
    }

    /// Like `defaulted`, and a value that was read is brought into the range.
    template <typename T>
    void clamped(std::string_view key, T& field, std::type_identity_t<T> lowest, std::type_identity_t<T> highest)
    {
        code(key, field, [&](const Reader& value) { field = std::clamp(read<T>(value), lowest, highest); });
    }

    /// A missing or bad value leaves the field as it is.
    template <typename T>
    void forgiving(std::string_view key, T& field)
    {
        code(key, field, [&](const Reader& value) {
            if (auto good = tryRead<T>(value))
                field = std::move(*good);
        });
    }

    /// For an optional whose default is not empty: none is written as null, and only a missing key leaves the field as
    /// it is. Null and a bad value give none.
    template <typename T>
    void nullable(std::string_view key, std::optional<T>& field)
    {
        if (!isReading()) {
            write(m_writer->member(key), field);
            return;
        }
        for (const auto& [name, value] : m_reader->members()) {
            if (name.toStdString() == key)
                field = tryRead<T>(value);
        }
    }

    /// The fields of a record that code keeps apart but the file keeps flat, beside this record's own.
    template <typename Part>
    void inlined(Part& part)
    {
        part.describe(*this);
    }

    /// A list that drops the elements it cannot read. A value that is not an array fails the record.
    template <typename List>
    void lossy(std::string_view key, List& field)
    {
        code(key, field, [&](const Reader& value) { field = goodElements<List>(value); });
    }

    /// A list that drops the elements it cannot read, where a value that is not an array leaves the field as it is.
    template <typename List>
    void forgivingList(std::string_view key, List& field)
    {
        code(key, field, [&](const Reader& value) {
            if (value.isArray())
                field = goodElements<List>(value);
        });
    }

private:
    template <typename List>
    static List goodElements(const Reader& array)
    {
        List list;
        for (const Reader& element : array.elements()) {
            if (auto good = tryRead<typename List::value_type>(element))
                list.insert(list.end(), std::move(*good));
        }
        return list;
    }

    template <typename T, typename Take>
    void code(std::string_view key, const T& field, Take take)
    {
        if (!isReading())
            put(key, field);
        else if (const auto value = m_reader->member(key))
            take(*value);
    }

    template <typename T>
    void put(std::string_view key, const T& field)
    {
        write(m_writer->member(key), field);
    }

    template <typename T>
    void put(std::string_view key, const std::optional<T>& field)
    {
        if (field)
            put(key, *field);
    }

    const Reader* m_reader = nullptr;
    std::optional<Writer> m_writer;
};

template <typename T>
concept Record = requires(T record, Fields& fields) { record.describe(fields); };

template <typename T>
concept Map = requires { typename T::mapped_type; };

template <typename T>
concept List = !Record<T> && !Map<T> && requires(T list, T::value_type element) { list.insert(list.end(), element); };

template <Record T>
struct Codec<T> {
    static T read(const Reader& reader)
    {
        T record{};
        Fields fields(reader);
        record.describe(fields);
        return record;
    }

    static void write(Writer writer, T record)
    {
        Fields fields(writer);
        record.describe(fields);
    }
};

template <>
struct Codec<bool> {
    static bool read(const Reader& reader) { return reader.boolean(); }
    static void write(Writer writer, bool value) { writer.setBoolean(value); }
};

template <std::integral T>
struct Codec<T> {
    static T read(const Reader& reader)
    {
        if constexpr (std::is_signed_v<T>)
            return narrowed(reader.integer(), reader);
        else
            return narrowed(reader.unsignedInteger(), reader);
    }

    static void write(Writer writer, T value)
    {
        if constexpr (std::is_signed_v<T>)
            writer.setInteger(value);
        else
            writer.setUnsignedInteger(value);
    }

private:
    static T narrowed(auto value, const Reader& reader)
    {
        if (!std::in_range<T>(value))
            reader.fail(u"The number is out of range"_s);
        return static_cast<T>(value);
    }
};

template <>
struct Codec<double> {
    static double read(const Reader& reader) { return reader.number(); }
    static void write(Writer writer, double value) { writer.setNumber(value); }
};

template <>
struct Codec<QString> {
    static QString read(const Reader& reader) { return reader.text(); }
    static void write(Writer writer, const QString& value) { writer.setText(value); }
};

/// Strict Base64.
template <>
struct Codec<QByteArray> {
    static QByteArray read(const Reader& reader);
    static void write(Writer writer, const QByteArray& value);
};

/// The 36-character text, written in upper case and read in either.
template <>
struct Codec<QUuid> {
    static QUuid read(const Reader& reader);
    static void write(Writer writer, const QUuid& value);
};

/// Seconds since the start of 2001, UTC.
template <>
struct Codec<QDateTime> {
    static QDateTime read(const Reader& reader);
    static void write(Writer writer, const QDateTime& value);
};

template <TextEnumeration E>
struct Codec<E> {
    static E read(const Reader& reader)
    {
        if (const auto value = fromRawValue<E>(reader.text()))
            return *value;
        reader.fail(u"Unknown value \"%1\""_s.arg(reader.text()));
    }

    static void write(Writer writer, E value) { writer.setText(rawValue(value)); }
};

template <typename T>
struct Codec<std::optional<T>> {
    static std::optional<T> read(const Reader& reader)
    {
        return reader.isNull() ? std::nullopt : std::optional(Json::read<T>(reader));
    }

    static void write(Writer writer, const std::optional<T>& value)
    {
        if (value)
            Json::write(writer, *value);
    }
};

template <typename T, auto Rule>
struct Codec<Constrained<T, Rule>> {
    static Constrained<T, Rule> read(const Reader& reader) { return Json::read<T>(reader); }
    static void write(Writer writer, const T& value) { Json::write(writer, value); }
};

/// Vectors, Qt lists and ordered sets, as arrays.
template <List T>
struct Codec<T> {
    static T read(const Reader& reader)
    {
        T list;
        for (const Reader& element : reader.elements())
            list.insert(list.end(), Json::read<typename T::value_type>(element));
        return list;
    }

    static void write(Writer writer, const T& list)
    {
        writer.setArray();
        for (const auto& element : list)
            Json::write(writer.append(), element);
    }
};

/// A `std::map` keyed by text, as an object.
template <Map T>
struct Codec<T> {
    static T read(const Reader& reader)
    {
        T map;
        for (const auto& [key, value] : reader.members())
            map.emplace(key, Json::read<typename T::mapped_type>(value));
        return map;
    }

    static void write(Writer writer, const T& map)
    {
        writer.setObject();
        for (const auto& [key, value] : map)
            Json::write(writer.member(key.toStdString()), value);
    }
};

} // namespace Pellmora::Json
