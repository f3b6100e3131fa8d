#pragma once

#include <PellmoraFoundation/Enumeration.h>
#include <PellmoraFoundation/Json/Forward.h>

#include <map>

namespace Pellmora {

enum class FeedbackCategory { bug, idea };
constexpr auto rawValues(FeedbackCategory)
{
    return RawValues{"bug", "idea"};
}

/// One piece of feedback, as it is sent to the web service.
struct FeedbackSubmission {
    FeedbackCategory category = FeedbackCategory::bug;
    QString message;
    std::optional<QString> email{};
    std::optional<QString> appVersion{};
    std::optional<QString> osVersion{};
    std::optional<std::map<QString, QString>> diagnostics{};
    std::optional<QString> crashLog{};

    void describe(Json::Fields& fields);
    bool operator==(const FeedbackSubmission&) const = default;
};

} // namespace Pellmora
