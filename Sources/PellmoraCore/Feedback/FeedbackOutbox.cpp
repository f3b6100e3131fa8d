/*
 * Keeps undelivered feedback in order of arrival and bounds it by age and number. Adding prunes at
 * once, with the new entry's time as the present.
 */
#include <PellmoraCore/Feedback/FeedbackOutbox.h>

#include <PellmoraFoundation/Json/Coding.h>

namespace Pellmora {

void FeedbackOutbox::Pending::describe(Json::Fields& fields)
{
    fields.required("id", id);
    fields.required("createdAt", createdAt);
    fields.required("submission", submission);
}

void FeedbackOutbox::add(FeedbackSubmission submission, QUuid id, const QDateTime& at)
{
    pending.push_back({id, at, std::move(submission)});
    prune(at);
}

void FeedbackOutbox::prune(const QDateTime& now)
{
    std::erase_if(pending, [&](const Pending& entry) {
        // An entry exactly 30 days old stays.
        return std::chrono::milliseconds(entry.createdAt.msecsTo(now)) > maxAge;
    });
    // The check keeps the iterator arithmetic within the vector. With 21 entries, only the first
    // goes.
    if (pending.size() > limit)
        pending.erase(pending.begin(), pending.end() - limit);
}

void FeedbackOutbox::remove(QUuid id)
{
    std::erase_if(pending, [&](const Pending& entry) { return entry.id == id; });
}

void FeedbackOutbox::describe(Json::Fields& fields)
{
    fields.required("version", version);
    fields.required("pending", pending);
}

} // namespace Pellmora
