/*
 * Tests file access and persistent defaults against the real file system. The file tests work in
 * temporary folders and cover missing, unreadable and half-written files; the defaults test closes
 * one object and opens another of the same name to see what was stored.
 */
#include <PellmoraFoundation/Defaults.h>
#include <PellmoraFoundation/Files.h>
#include <Support/Foundation/Printers.h>

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

namespace Pellmora::Testing {
namespace {

unsigned modeOf(const QString& path)
{
    return static_cast<unsigned>(std::filesystem::status(path.toStdString()).permissions());
}

TEST(Files, WritesPrivatelyAndTellsMissingFromUnreadable)
{
    const QTemporaryDir root;
    const QString path = root.filePath(u"a/b/file"_s);
    EXPECT_EQ(Files::read(path), std::nullopt);
    // The write does not create missing folders; `createFolders()` has to come first.
    EXPECT_THROW(Files::writeAtomically(path, "x"), FileError);

    Files::createFolders(root.filePath(u"a/b"_s));
    Files::writeAtomically(path, QByteArray(100'000, 'x'));
    EXPECT_EQ(Files::read(path), QByteArray(100'000, 'x'));
    EXPECT_EQ(modeOf(path), 0600U);
    EXPECT_EQ(modeOf(root.filePath(u"a"_s)), 0700U);
    // A folder exists but cannot be read as a file, so this is an error and not the empty result
    // that a missing file gives.
    EXPECT_THROW(std::ignore = Files::read(root.path()), FileError);
    EXPECT_THROW(Files::createFolders(path), FileError);
}

TEST(Files, AWriteThatRunsOutOfRoomLeavesTheOldFileAndNoLitter)
{
    const QTemporaryDir root;
    const QString path = root.filePath(u"file"_s);
    Files::writeAtomically(path, "old");

    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    // Allows files of at most 10 bytes, so the write of 100 fails partway. The hard limit stays as
    // it was, since an unprivileged process could not raise it again.
    const rlimit small{.rlim_cur = 10, .rlim_max = original.rlim_max};
    // Exceeding the limit raises this signal, which ends the process by default. Once it is
    // ignored, the write reports an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(Files::writeAtomically(path, QByteArray(100, 'x')), FileError);
    // The limit holds for the whole process, so it is restored before anything else is written.
    setrlimit(RLIMIT_FSIZE, &original);

    EXPECT_EQ(Files::read(path), "old"_ba);
    // Hidden files are listed too, so a leftover temporary file with a leading dot would be
    // noticed.
    EXPECT_EQ(QDir(root.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"file"_s});
}

TEST(Defaults, StoredValuesOutliveTheObjectAndRegisteredOnesDoNot)
{
    // Space, slash, backslash and something that looks like a percent escape must all come back
    // unchanged from the stored form.
    const QString awkward = u"Position org/app\\1 %2F"_s;
    {
        UserDefaults defaults(u"sample"_s);
        defaults.registerValue(u"flag"_s, true);
        EXPECT_TRUE(defaults.boolean(u"flag"_s));
        defaults.set(awkward, 12.5);
        EXPECT_TRUE(defaults.synchronize());
    }
    UserDefaults defaults(u"sample"_s);
    // Only the value that was set is stored; the registered flag ended with the first object and
    // reads as false below.
    EXPECT_EQ(defaults.storedKeys(), QStringList{awkward});
    EXPECT_EQ(defaults.number(awkward), 12.5);
    EXPECT_FALSE(defaults.boolean(u"flag"_s));
    defaults.remove(awkward);
    EXPECT_EQ(defaults.number(awkward), std::nullopt);
}

} // namespace
} // namespace Pellmora::Testing
