#pragma once

#include <QStringList>

#include <vector>

namespace Pellmora {

/// Where the user's calendars lie. In "calendars", each ".ics" file and each folder of such files is one calendar;
/// Evolution keeps a folder for each of its local ones.
struct CalendarFolders {
    struct Source {
        QString identifier;
        QStringList files{};
        /// As written beside the files. Where they are empty, the first file may tell.
        QString name{};
        QString color{};
    };

    /// The user's own, by the XDG variables.
    [[nodiscard]] static CalendarFolders standard();

    /// In a stable order. Throws `FileError` for a folder that is there and can't be read.
    [[nodiscard]] std::vector<Source> sources() const;

    /// The folders, and then the files, in which a change would show. A missing folder shows in its parent.
    [[nodiscard]] QStringList pathsToWatch() const;

    QString dataHome;
    QString configHome;
};

} // namespace Pellmora
