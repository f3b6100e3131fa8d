/*
 * Both functions prefix a path with a folder fixed when the tests are compiled.
 */
#include <Support/Foundation/Paths.h>

namespace Pellmora::Testing {

QString sourcePath(const QString& relative)
{
    return QStringLiteral(SOURCE_FOLDER "/") + relative;
}

QString buildPath(const QString& relative)
{
    return QStringLiteral(BUILD_FOLDER "/") + relative;
}

} // namespace Pellmora::Testing
