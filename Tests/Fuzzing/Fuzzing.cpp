/*
 * Gives libFuzzer its entry point, which hands each input to the fuzzer's check, and the helpers
 * for such checks: one aborts when a promise is broken, the other writes the input to a file.
 */
#include <QDir>
#include <QTemporaryDir>

#include "Fuzzing.h"

namespace Pellmora {

void Fuzzing::require(bool holds, const char* promise)
{
    if (!holds)
        qFatal("Broken promise: %s", promise);
}

QString Fuzzing::soleFile(QByteArrayView contents)
{
    // One folder serves the whole run, so each call first removes the files left in it.
    static const QTemporaryDir temporary;
    QDir folder(temporary.path());
    for (const QString& name : folder.entryList(QDir::Files))
        folder.remove(name);

    QFile file(folder.filePath(QStringLiteral("input.json")));
    require(file.open(QIODevice::WriteOnly) && file.write(contents.toByteArray()) == contents.size(),
            "the input can be written");
    return file.fileName();
}

} // namespace Pellmora

// NOLINTNEXTLINE(readability-identifier-naming)
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Pellmora::Fuzzing::check(QByteArrayView(data, static_cast<qsizetype>(size)));
    return 0;
}
