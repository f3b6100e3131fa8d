/*
 * Writes a script and a version file under the given folder and returns what Bundle::at() makes of
 * them.
 */
#include <Support/Platform/SampleBundle.h>

#include <PellmoraFoundation/Files.h>

namespace Pellmora::Testing {

Bundle writeSampleBundle(const QString& path, const QString& version)
{
    Files::createFolders(path + "/bin");
    Files::createFolders(path + "/share/pellmora");
    // From bin, two levels up is the bundle's parent: a bundle at /tmp/a/P leaves /tmp/a/launched.
    Files::writeAtomically(path + "/bin/pellmora", "#!/bin/sh\n: >\"${0%/*}/../../launched\"\n", 0700);
    Files::writeAtomically(path + "/share/pellmora/Info.json",
                           uR"({"%1": "%2", "NotText": 1})"_s.arg(Bundle::shortVersionKey, version).toUtf8());
    return Bundle::at(path);
}

} // namespace Pellmora::Testing
