/*
 * Maps a piece of feedback to its JSON keys; category and message must be present when it is read,
 * while the other fields may be missing.
 */
#include <PellmoraCore/Feedback/FeedbackSubmission.h>

#include <PellmoraFoundation/Json/Coding.h>

namespace Pellmora {

void FeedbackSubmission::describe(Json::Fields& fields)
{
    fields.required("category", category);
    fields.required("message", message);
    fields.defaulted("email", email);
    fields.defaulted("appVersion", appVersion);
    fields.defaulted("osVersion", osVersion);
    fields.defaulted("diagnostics", diagnostics);
    fields.defaulted("crashLog", crashLog);
}

} // namespace Pellmora
