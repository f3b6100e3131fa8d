/*
 * Reads, replaces and removes files through POSIX calls, and reports refusals as a FileError made
 * from errno. A replacement is written to a temporary file in the target's own folder, synced, and
 * then renamed over the target. Temporary names share a prefix and a suffix of six characters, by
 * which removeUnfinishedWrites() finds what a crash has left.
 */
#include <PellmoraFoundation/Files.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

namespace Pellmora {
namespace {

constexpr QLatin1StringView temporaryPrefix{".pellmora-"};

// Call it straight after the failed call, before another one can change errno.
[[noreturn]] void failWithErrno(const QString& path)
{
    throw FileError(path, {errno, std::generic_category()});
}

// Owns one file descriptor and closes it on every way out of the scope. A negative number means
// that nothing is open. Copies are forbidden because two owners would close the same number twice.
class Descriptor {
public:
    explicit Descriptor(int number)
        : m_number(number)
    {
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (isOpen())
            ::close(m_number);
    }

    [[nodiscard]] bool isOpen() const { return m_number >= 0; }
    [[nodiscard]] int number() const { return m_number; }

private:
    int m_number;
};

bool writeAll(const Descriptor& file, QByteArrayView contents)
{
    while (!contents.isEmpty()) {
        // A write may take only part of the bytes: if 3000 of 10,000 go through, the next round
        // offers the other 7000. A call interrupted by a signal is simply repeated.
        const auto written = ::write(file.number(), contents.data(), contents.size());
        if (written >= 0)
            contents = contents.sliced(written);
        else if (errno != EINTR)
            return false;
    }
    return true;
}

/// Makes a rename durable. Some file systems refuse, and the file is in place either way.
void syncFolder(const QString& path)
{
    const Descriptor folder(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.isOpen())
        ::fsync(folder.number());
}

/// As many characters as `mkostemp` puts in place of its pattern, so that leftovers are found the same way.
QString randomSuffix()
{
    static constexpr QLatin1StringView characters{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"};
    QString suffix;
    for (int index = 0; index < 6; ++index)
        suffix += characters[QRandomGenerator::global()->bounded(int(characters.size()))];
    return suffix;
}

} // namespace

FileError::FileError(const QString& path, std::error_code code)
    : Error(u"%1: %2"_s.arg(path, QString::fromStdString(code.message())))
    , m_code(code)
{
}

std::optional<QByteArray> Files::read(const QString& path)
{
    const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC));
    if (!file.isOpen()) {
        if (errno == ENOENT)
            return std::nullopt;
        failWithErrno(path);
    }

    QByteArray contents;
    std::array<char, 16384> buffer;
    // Zero marks the end of the file and ends the loop, so an empty file gives an empty array, not
    // nothing.
    while (const auto count = ::read(file.number(), buffer.data(), buffer.size())) {
        if (count > 0)
            contents.append(buffer.data(), count);
        else if (errno != EINTR)
            failWithErrno(path);
    }
    return contents;
}

void Files::writeAtomically(const QString& path, QByteArrayView contents, unsigned mode)
{
    const QString folder = QFileInfo(path).path();
    const QByteArray target = QFile::encodeName(path);
    QByteArray temporary = QFile::encodeName(folder + u'/' + temporaryPrefix + u"XXXXXX"_s);

    // The file is written without a name, and named only just before it takes the place of the old one: a folder
    // that turns read-only in the meantime could no longer have a named one removed.
    const Descriptor nameless(::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    // These three errors can mean that the kernel or the file system does not know O_TMPFILE, so a
    // named file is tried instead. Others, such as a missing folder, are final.
    if (!nameless.isOpen() && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        failWithErrno(path);
    // `mkostemp` writes the name it chose over the pattern, so `temporary` then holds the real
    // path.
    const Descriptor named(nameless.isOpen() ? -1 : ::mkostemp(temporary.data(), O_CLOEXEC));
    const Descriptor& file = nameless.isOpen() ? nameless : named;
    if (!file.isOpen())
        failWithErrno(path);
    bool isNamed = named.isOpen();
    // Sees `isNamed` by reference: there is nothing to unlink while the file has no name, and the
    // guard takes effect as soon as it gets one.
    auto discard = qScopeGuard([&] {
        if (isNamed)
            ::unlink(temporary.constData());
    });

    // The mode is set before the first byte is written, so the contents never appear under another
    // one. The sync must come before the rename, or a crash could leave the new name on incomplete
    // contents.
    if (::fchmod(file.number(), mode) != 0 || !writeAll(file, contents) || ::fsync(file.number()) != 0)
        failWithErrno(path);
    if (!isNamed) {
        const QByteArray handle = "/proc/self/fd/" + QByteArray::number(file.number());
        while (!isNamed) {
            temporary = QFile::encodeName(folder + u'/' + temporaryPrefix + randomSuffix());
            // The handle in /proc is a symbolic link, hence the flag to follow it. `linkat` never
            // replaces an existing file, so a name already taken gives EEXIST and another suffix
            // is tried.
            isNamed = ::linkat(AT_FDCWD, handle.constData(), AT_FDCWD, temporary.constData(), AT_SYMLINK_FOLLOW) == 0;
            if (!isNamed && errno != EEXIST)
                failWithErrno(path);
        }
    }
    if (::rename(temporary.constData(), target.constData()) != 0)
        failWithErrno(path);

    // The rename has used up the temporary name, so there is nothing left to unlink.
    discard.dismiss();
    syncFolder(folder);
}

void Files::removeUnfinishedWrites(const QString& folder)
{
    QDir contents(folder);
    // The leading dot makes these files hidden, so the filter has to ask for them. A named file of
    // a write still under way matches too, so call this before any write starts.
    for (const QString& name : contents.entryList({temporaryPrefix + u"??????"_s}, QDir::Files | QDir::Hidden))
        contents.remove(name);
}

void Files::remove(const QString& path)
{
    if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT)
        failWithErrno(path);
}

void Files::createFolders(const QString& path, unsigned mode)
{
    const QFileInfo folder(path);
    if (folder.isDir())
        return;
    // For /a/b/c where only /a exists, the calls climb to /a, which returns at once, and then make
    // b and c in turn.
    if (const QString parent = folder.path(); parent != path)
        createFolders(parent, mode);
    // Another process may have made the folder since the check above; that counts as success if it
    // really is a folder.
    if (::mkdir(QFile::encodeName(path).constData(), mode) != 0 && (errno != EEXIST || !QFileInfo(path).isDir()))
        failWithErrno(path);
}

} // namespace Pellmora
