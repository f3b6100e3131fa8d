#pragma once

#include <QStringList>

#include <optional>

namespace Pellmora {

/// One of the two languages that Pellmora speaks, and the process-wide decision between them. The decision follows
/// the environment and the system's settings and is never stored. Every function may be called from any thread.
class InterfaceLanguage {
public:
    enum Value { chinese, english };

    constexpr InterfaceLanguage(Value value)
        : m_value(value)
    {
    }
    constexpr operator Value() const { return m_value; }

    [[nodiscard]] static std::optional<InterfaceLanguage> fromRawValue(QStringView rawValue);
    [[nodiscard]] QString rawValue() const;

    /// The language in force: decided at the first read, and kept until it is invalidated.
    [[nodiscard]] static InterfaceLanguage current();
    static void invalidateCurrent();
    /// Puts `language` in force until the next invalidation.
    static void overrideCurrent(InterfaceLanguage language);

    /// PELLMORA_LANGUAGE if it is set, else the default "AppleLanguages", else the languages of the session.
    [[nodiscard]] static QStringList preferredLanguages();
    /// The first identifier that names Chinese or English decides; without one it is English.
    [[nodiscard]] static InterfaceLanguage resolve(const QStringList& identifiers);

private:
    Value m_value;
};

} // namespace Pellmora
