/*
 * Tests SystemUsage and Trash on files in a temporary folder. SystemUsage takes that folder as its
 * root, so the tests write the kernel's proc and sys texts beneath it. Processor and network
 * figures compare a reading with the one before, which makes the order of writes, clock steps and
 * reads part of each test.
 */
#include <PellmoraFoundation/Files.h>
#include <PellmoraPlatform/Widgets/Actions/Trash.h>
#include <PellmoraPlatform/Widgets/SystemUsage.h>
#include <Support/Foundation/ManualClock.h>

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

class SystemSources : public testing::Test {
protected:
    void write(const QString& name, const QByteArray& contents = {}) const
    {
        QDir().mkpath(QFileInfo(root.filePath(name)).path());
        Files::writeAtomically(root.filePath(name), contents);
    }

    QTemporaryDir root;
    Testing::ManualClock clock;
    SystemUsage usage{clock, root.path()};
};

TEST_F(SystemSources, ProcessorUseIsMeasuredSinceTheLastReading)
{
    EXPECT_FALSE(usage.cpuPercent());
    // The fourth and fifth numbers are idle time. First 10 busy of 100 gives 10. Then busy grows
    // by 40 and the total by 100, giving 40. Unchanged ticks repeat the last figure. At the end
    // idle time runs backwards, from 10 to 5 in the fifth number, and the result stops at 100.
    const std::vector<std::pair<QByteArray, double>> samples{
        {"10 0 0 90 0 0 0", 10}, {"40 0 10 140 10 0 0", 40}, {"40 0 10 140 10 0 0", 40}, {"50 0 10 140 5 0 0", 100}};
    for (const auto& [ticks, percent] : samples) {
        write(u"proc/stat"_s, "cpu  " + ticks + " 0 0 0\ncpu0 1 1 1 1 1 1 1\n");
        EXPECT_EQ(usage.cpuPercent(), percent);
    }
}

TEST_F(SystemSources, MemoryInUseIsWhatIsNotAvailable)
{
    EXPECT_FALSE(usage.memoryPercent());
    // (1000 - 720) / 1000 is 28 percent; MemFree plays no part.
    write(u"proc/meminfo"_s, "MemTotal:   1000 kB\nMemFree:   1 kB\nMemAvailable:  720 kB\n");
    EXPECT_EQ(usage.memoryPercent(), 28);
}

TEST_F(SystemSources, OnlyInterfacesWithADeviceCountAndAResetIsNoTraffic)
{
    EXPECT_FALSE(usage.networkRates());
    EXPECT_TRUE(usage.networkReadFailed());
    write(u"sys/class/net/wlp3s0/device"_s);
    write(u"sys/class/net/eth1/device"_s);
    write(u"proc/net/dev"_s, "Inter-| Receive\nwlp3s0:0 0 0 0 0 0 0 0 900\n tun0: 0 0 0 0 0 0 0 0 0\n");
    // The first count is only a starting point, so there is no rate yet, but the reading itself
    // succeeded.
    EXPECT_FALSE(usage.networkRates());
    EXPECT_FALSE(usage.networkReadFailed());

    clock.advance(2s);
    // 1250000 bytes in 2 s are 5 megabits per second. Upload fell from 900 to 5, a reset that
    // counts as zero. tun0 has no device entry, and eth1 no earlier count.
    write(u"proc/net/dev"_s, "wlp3s0:1250000 0 0 0 0 0 0 0 5\n tun0: 7 0 0 0 0 0 0 0 7\n eth1: 9 0 0 0 0 0 0 0 9\n");
    EXPECT_EQ(usage.networkRates(), (SystemUsage::NetworkRates{.download = 5}));
}

TEST_F(SystemSources, EmptyingTheTrashFollowsNoLink)
{
    for (const char* name : {"Trash/files/folder/a", "Trash/files/.hidden", "Trash/info/folder.trashinfo", "kept/b"})
        write(QString::fromUtf8(name));
    // `kept` can be reached through a link inside one trash folder and through a `files` folder
    // that is itself a link. Its content must survive both, and the missing folder must do no
    // harm.
    QFile::link(root.filePath(u"kept"_s), root.filePath(u"Trash/files/link"_s));
    write(u"Planted/directorysizes"_s);
    QFile::link(root.filePath(u"kept"_s), root.filePath(u"Planted/files"_s));

    Trash::empty({root.filePath(u"Trash"_s), root.filePath(u"Planted"_s), root.filePath(u"Missing"_s)});
    for (const QString& name : {u"Trash/files"_s, u"Trash/info"_s})
        EXPECT_TRUE(QDir(root.filePath(name)).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_TRUE(QFile::exists(root.filePath(u"kept/b"_s)));
}

} // namespace

} // namespace Pellmora
