// Any file is either refused and left alone, or gives a configuration that can be saved and read back.

#include <PellmoraCore/Configuration/ConfigurationStore.h>
#include <PellmoraFoundation/Files.h>

#include "Fuzzing.h"

namespace Pellmora {

void Fuzzing::check(QByteArrayView input)
{
    const ConfigurationStore store{soleFile(input)};
    std::optional<Configuration> loaded;
    try {
        loaded = store.load();
    } catch (const Error&) {
        require(Files::read(store.path) == input.toByteArray(), "a refused file stays as it is");
        return;
    }
    if (loaded->revision == std::numeric_limits<quint64>::max())
        return;

    Configuration next = *loaded;
    ++next.revision;
    store.save(next, loaded);
    require(store.load() == next, "a save changes nothing else");
}

} // namespace Pellmora
