#pragma once

#include <PellmoraPlatform/Shelf/Media/ShelfMediaAdapter.h>

#include <QTemporaryDir>

namespace Pellmora::Testing {

/// A now-playing adapter that counts how often it is launched. It says once that nothing plays, then waits until it is
/// stopped.
class CountingAdapter {
public:
    CountingAdapter();

    [[nodiscard]] const ShelfMediaAdapterPaths& paths() const { return m_paths; }
    [[nodiscard]] qsizetype launches() const;

private:
    QTemporaryDir m_folder;
    QString m_log;
    ShelfMediaAdapterPaths m_paths;
};

} // namespace Pellmora::Testing
