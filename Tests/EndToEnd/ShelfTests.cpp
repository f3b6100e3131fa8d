/*
 * Reads /proc to see which processes the program has started: with the shelf enabled, its music
 * follower must appear as a child, and must be gone once the program has quit.
 */
#include <Support/Foundation/Await.h>
#include <Support/Platform/RunningPellmora.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

using namespace Testing;

/// The processes that `parent` started, by the names of their programs.
QMap<std::int32_t, QString> childrenOf(std::int32_t parent)
{
    QMap<std::int32_t, QString> children;
    for (const QString& entry : QDir(u"/proc"_s).entryList(QDir::Dirs)) {
        bool isNumber = false;
        const std::int32_t id = entry.toInt(&isNumber);
        if (!isNumber)
            continue;
        QFile status(u"/proc/%1/stat"_s.arg(id));
        // A process may end between the listing and this read, which is no failure.
        if (!status.open(QIODevice::ReadOnly))
            continue;
        // The name in brackets may hold spaces; the parent is the second field after it.
        const QByteArray line = status.readAll();
        // The last bracket is sought because the name may hold brackets itself: "42 (a) b) S 7 1"
        // leaves "S 7 1", so the parent is 7.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1].toInt() == parent)
            children.insert(id, QFileInfo(u"/proc/%1/exe"_s.arg(id)).symLinkTarget().section(u'/', -1));
    }
    return children;
}

class Shelf : public testing::Test, protected RunningPellmora {};

TEST_F(Shelf, RunsOnceEnabledWithItsMusicFollowerAndStopsItWhenTheProgramEnds)
{
    configuration.preferences.shelf.enabled = true;
    launch();
    std::int32_t follower = 0;
    ASSERT_TRUE(eventually([&] {
        follower = childrenOf(process().processID()).key(u"PellmoraNowPlaying"_s, 0);
        return follower != 0;
    }));

    quit();
    // Checked without waiting: the follower must be gone by the time quit() returns.
    EXPECT_FALSE(QFileInfo::exists(u"/proc/%1"_s.arg(follower)));
}

} // namespace
} // namespace Pellmora
