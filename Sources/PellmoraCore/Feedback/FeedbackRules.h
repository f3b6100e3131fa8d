#pragma once

#include <QString>

#include <optional>

/// The checks that feedback passes before it is sent.
namespace Pellmora::FeedbackRules {

inline constexpr qsizetype messageLimit = 5000; ///< UTF-16 code units.
inline constexpr qsizetype crashLogLimit = 200'000; ///< UTF-8 bytes.

enum class Problem { emptyMessage, messageTooLong, invalidEmail };

/// The first problem. An empty address is none.
[[nodiscard]] std::optional<Problem> problem(const QString& message, const QString& email);

[[nodiscard]] bool isPlausibleEmail(const QString& text);

/// As much of the report's head as fits the limit, without splitting a character.
[[nodiscard]] QString trimmedCrashLog(const QString& text);

} // namespace Pellmora::FeedbackRules
