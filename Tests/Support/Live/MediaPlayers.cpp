/*
 * Starts media players and holds each constructor until the player's MPRIS name is on the session
 * bus, so that a test can address the player as soon as the object exists.
 */
#include <Support/Live/MediaPlayers.h>

#include <PellmoraFoundation/Files.h>
#include <PellmoraFoundation/Literals.h>
#include <Support/Foundation/Paths.h>

namespace Pellmora::Testing {
namespace {

QStringList playerArguments(const QTemporaryDir& folder)
{
    const QString playlist = folder.filePath(u"list.m3u"_s);
    Files::writeAtomically(playlist, "#EXTM3U\n#EXTINF:3600,First\nav://lavfi:anullsrc=d=3600\n"
                                     "#EXTINF:3600,Second\nav://lavfi:anullsrc=d=3601\n");
    return {u"--ao=null"_s, u"--vo=null"_s, u"--no-terminal"_s, u"--load-unsafe-playlists"_s, playlist};
}

void waitForPlayer(const QString& name)
{
    runProgram(u"gdbus"_s, {u"wait"_s, u"--session"_s, u"org.mpris.MediaPlayer2."_s + name});
}

} // namespace

// The folder is declared before the process, so the playlist exists when mpv starts and is deleted
// only after the process object is gone.
RealPlayer::RealPlayer()
    : m_process(u"mpv"_s, playerArguments(m_folder))
{
    waitForPlayer(u"mpv"_s);
}

ScriptedPlayer::ScriptedPlayer(const QString& name, const QString& properties)
    : ChildProcess(u"/usr/bin/python3"_s, {sourcePath(u"Tests/Support/Live/scripted_player.py"_s), name, properties})
{
    waitForPlayer(name);
}

} // namespace Pellmora::Testing
