#include <PellmoraPlatform/Feedback/FeedbackOutboxStore.h>

#include <PellmoraCore/Storage/OwnedJSONFile.h>

namespace Pellmora {

using OutboxFile = OwnedJSONFile<FeedbackOutbox>;

FeedbackOutboxStore::Loaded FeedbackOutboxStore::open() const
{
    OutboxFile::Loaded loaded = OutboxFile{path, FeedbackOutbox::currentVersion}.load();
    if (auto* outbox = std::get_if<FeedbackOutbox>(&loaded))
        return {.outbox = std::move(*outbox), .backup = std::nullopt};
    if (auto* recovered = std::get_if<OutboxFile::Recovered>(&loaded))
        return {.outbox = {}, .backup = recovered->backup};
    return {};
}

void FeedbackOutboxStore::save(const FeedbackOutbox& outbox) const
{
    OutboxFile{path, FeedbackOutbox::currentVersion}.save(outbox);
}

} // namespace Pellmora
