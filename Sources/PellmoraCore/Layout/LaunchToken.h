#pragma once

#include <QStringView>

namespace Pellmora {

/// Whether a launch token says anything about the launch of a process.
[[nodiscard]] inline bool validLaunchToken(QStringView token)
{
    token = token.trimmed();
    return !token.isEmpty() && token.compare(u"unknown", Qt::CaseInsensitive) != 0;
}

} // namespace Pellmora
