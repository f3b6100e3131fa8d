#pragma once

#include <PellmoraFoundation/Error.h>

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// JSON text and the two cursors that read and write it. Records use the field lists of `Coding.h` instead.
namespace Pellmora::Json {

/// The text is not JSON, or not the JSON that was expected. The reason names the place.
class DecodingError : public Error {
public:
    using Error::Error;
};

/// A value has no JSON form: a number that is not finite, or a date that is not valid.
class EncodingError : public Error {
public:
    using Error::Error;
};

enum class Style { compact, pretty };

/// A place in a document. Asking for a type other than the one that is there throws `DecodingError`.
class Reader {
public:
    explicit Reader(const nlohmann::json& value, std::string path = {});

    [[nodiscard]] bool isNull() const;
    [[nodiscard]] bool isBoolean() const;
    [[nodiscard]] bool isNumber() const;
    [[nodiscard]] bool isText() const;
    [[nodiscard]] bool isArray() const;
    [[nodiscard]] bool isObject() const;

    [[nodiscard]] bool boolean() const;
    [[nodiscard]] qint64 integer() const;
    [[nodiscard]] quint64 unsignedInteger() const;
    [[nodiscard]] double number() const;
    [[nodiscard]] QString text() const;
    [[nodiscard]] std::vector<Reader> elements() const;
    [[nodiscard]] std::vector<std::pair<QString, Reader>> members() const;

    /// A member that is null counts as missing.
    [[nodiscard]] std::optional<Reader> member(std::string_view key) const;
    [[nodiscard]] Reader requiredMember(std::string_view key) const;

    void requireObject() const;
    [[noreturn]] void fail(const QString& problem) const;

private:
    [[nodiscard]] Reader child(const nlohmann::json& value, std::string_view key) const;

    const nlohmann::json* m_value;
    std::string m_path;
};

/// A place to write one value to.
class Writer {
public:
    explicit Writer(nlohmann::json& value)
        : m_value(&value)
    {
    }

    void setNull() const;
    void setBoolean(bool value) const;
    void setInteger(qint64 value) const;
    void setUnsignedInteger(quint64 value) const;
    void setNumber(double value) const;
    void setText(QStringView value) const;
    void setArray() const;
    void setObject() const;

    /// The place of a new last element, valid until the next one is appended.
    [[nodiscard]] Writer append() const;
    [[nodiscard]] Writer member(std::string_view key) const;

private:
    nlohmann::json* m_value;
};

class Document {
public:
    /// A document that holds null.
    Document();

    /// Throws `DecodingError` for anything but one JSON value in valid UTF-8 and of sane depth.
    explicit Document(QByteArrayView text);

    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;
    ~Document();

    [[nodiscard]] Reader reader() const& { return Reader(*m_root); }
    [[nodiscard]] Writer writer() & { return Writer(*m_root); }
    Reader reader() const&& = delete;

    /// UTF-8, with the keys of every object sorted.
    [[nodiscard]] QByteArray text(Style style = Style::compact) const;

private:
    std::unique_ptr<nlohmann::json> m_root;
};

} // namespace Pellmora::Json
