// Any file is either refused with a sentence, or gives settings that can be exported and imported again.

#include <PellmoraCore/Configuration/SettingsArchive.h>

#include "Fuzzing.h"

namespace Pellmora {

void Fuzzing::check(QByteArrayView input)
{
    SettingsArchive archive;
    try {
        archive = SettingsArchive::decode(input);
    } catch (const SettingsArchive::Failure&) {
        return;
    }
    require(SettingsArchive::decode(archive.encoded()) == archive, "an export holds what was imported");
}

} // namespace Pellmora
