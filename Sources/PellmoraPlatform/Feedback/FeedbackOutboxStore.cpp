#include <PellmoraPlatform/Feedback/FeedbackOutboxStore.h>

#include <PellmoraCore/Storage/OwnedJSONFile.h>

namespace Pellmora {

using OutboxFile = OwnedJSONFile<FeedbackOutbox>;

FeedbackOutbox FeedbackOutboxStore::load() const
{
    OutboxFile::Loaded loaded = OutboxFile{path, FeedbackOutbox::currentVersion}.load();
    auto* outbox = std::get_if<FeedbackOutbox>(&loaded);
    return outbox ? std::move(*outbox) : FeedbackOutbox{};
}

void FeedbackOutboxStore::save(const FeedbackOutbox& outbox) const
{
    OutboxFile{path, FeedbackOutbox::currentVersion}.save(outbox);
}

} // namespace Pellmora
