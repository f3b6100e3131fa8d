/*
 * Writes a shell script that adds one line to a log at each start, so that counting newlines
 * counts the launches.
 */
#include <Support/Shelf/CountingAdapter.h>

#include <PellmoraFoundation/Files.h>

#include <QFile>

namespace Pellmora::Testing {

CountingAdapter::CountingAdapter()
    : m_log(m_folder.filePath(u"launches"_s))
    , m_paths{m_folder.filePath(u"adapter"_s)}
{
    Files::writeAtomically(m_paths.executable,
                           "#!/bin/sh\necho >> '" + QFile::encodeName(m_log)
                               + "'\nprintf '{\"type\":\"data\",\"payload\":{}}\\n'\nexec sleep 60\n",
                           0700);
}

qsizetype CountingAdapter::launches() const
{
    QFile log(m_log);
    // Before the first launch there is no log, which counts as zero.
    return log.open(QIODevice::ReadOnly) ? log.readAll().count('\n') : 0;
}

} // namespace Pellmora::Testing
