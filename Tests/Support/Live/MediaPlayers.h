#pragma once

#include <Support/Live/ChildProcess.h>

#include <QTemporaryDir>

namespace Pellmora::Testing {

/// A real mpv on the private desktop's bus. It plays "First" and then "Second", in silence and for an hour each.
class RealPlayer {
public:
    RealPlayer();

    [[nodiscard]] ChildProcess& process() { return m_process; }

private:
    QTemporaryDir m_folder;
    ChildProcess m_process;
};

/// A player that says whatever the test wants, and prints the name of each method that is called.
class ScriptedPlayer : public ChildProcess {
public:
    /// `properties` is a dictionary in the text form of GVariant.
    ScriptedPlayer(const QString& name, const QString& properties);
};

} // namespace Pellmora::Testing
