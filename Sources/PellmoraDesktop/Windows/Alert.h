#pragma once

#include <PellmoraFoundation/Tasks/Task.h>

#include <QStringList>

#include <optional>

namespace Pellmora {

/// A question or a notice in a small window of its own. Only the task that asks waits for it: the menu bar and the
/// other windows go on working. All texts are plain, and translated already.
struct Alert {
    struct Answer {
        /// The index of the button pressed; absent when the window was closed instead.
        std::optional<qsizetype> button;
        bool isBoxTicked = false;
    };

    QString message;
    QString informativeText;
    QStringList buttons; ///< Return presses the first.
    QString checkBoxTitle{}; ///< Without one there is no box.
};

/// Shows the alert until it is answered, or the task is cancelled.
Task<Alert::Answer> present(Alert alert);

} // namespace Pellmora
