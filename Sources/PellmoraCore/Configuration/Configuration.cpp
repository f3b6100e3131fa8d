/*
 * Maps the whole stored document to JSON and, when reading, settles whether onboarding counts as
 * done.
 */
#include <PellmoraCore/Configuration/Configuration.h>

#include <PellmoraFoundation/Json/Coding.h>

namespace Pellmora {
namespace {

bool mentionsOnboarding(const Json::Reader& document)
{
    // Asks the raw document, because once decoded, a stored false and a defaulted one look alike.
    // A stored false is kept.
    const auto preferences = document.member("preferences");
    return preferences && preferences->member("onboardingCompleted");
}

} // namespace

void Configuration::describe(Json::Fields& fields)
{
    fields.required("schemaVersion", schemaVersion);
    fields.required("revision", revision);
    fields.required("entries", entries);
    fields.defaulted("preferences", preferences);

    // Whoever has a saved layout is no new user.
    if (fields.isReading() && !entries.empty() && !mentionsOnboarding(fields.reader()))
        preferences.onboardingCompleted = true;
}

} // namespace Pellmora
