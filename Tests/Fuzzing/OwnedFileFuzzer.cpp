// Any file is refused and left alone, moved aside whole, or gives a document that can be saved and read back.

#include <PellmoraCore/Layout/Editing/LayoutHistory.h>
#include <PellmoraCore/Storage/OwnedJSONFile.h>
#include <PellmoraFoundation/Files.h>

#include "Fuzzing.h"

namespace Pellmora {

void Fuzzing::check(QByteArrayView input)
{
    using File = OwnedJSONFile<LayoutHistory>;
    const File file{soleFile(input), LayoutHistory::currentVersion};
    File::Loaded loaded;
    try {
        loaded = file.load();
    } catch (const OwnedJSONFileFailure&) {
        require(Files::read(file.path) == input.toByteArray(), "a refused file stays as it is");
        return;
    }

    if (const auto* recovered = std::get_if<File::Recovered>(&loaded)) {
        require(Files::read(recovered->backup) == input.toByteArray(), "an unreadable file is kept");
        return;
    }
    LayoutHistory history = std::get<LayoutHistory>(loaded);
    file.save(history);
    require(std::get<LayoutHistory>(file.load()) == history, "a save changes nothing");
    history.record({}, QDateTime::fromSecsSinceEpoch(1'800'000'000), false);
}

} // namespace Pellmora
