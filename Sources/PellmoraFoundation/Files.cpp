#include <PellmoraFoundation/Files.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

namespace Pellmora {
namespace {

constexpr QLatin1StringView temporaryPrefix{".pellmora-"};

[[noreturn]] void failWithErrno(const QString& path)
{
    throw FileError(path, {errno, std::generic_category()});
}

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
    QByteArray temporary = QFile::encodeName(folder + u'/' + temporaryPrefix + u"XXXXXX"_s);
    const Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.isOpen())
        failWithErrno(path);
    auto discard = qScopeGuard([&] { ::unlink(temporary.constData()); });

    const bool isInPlace = ::fchmod(file.number(), mode) == 0 && writeAll(file, contents) && ::fsync(file.number()) == 0
                           && ::rename(temporary.constData(), QFile::encodeName(path).constData()) == 0;
    if (!isInPlace)
        failWithErrno(path);

    discard.dismiss();
    syncFolder(folder);
}

void Files::removeUnfinishedWrites(const QString& folder)
{
    QDir contents(folder);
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
    if (const QString parent = folder.path(); parent != path)
        createFolders(parent, mode);
    if (::mkdir(QFile::encodeName(path).constData(), mode) != 0 && (errno != EEXIST || !QFileInfo(path).isDir()))
        failWithErrno(path);
}

} // namespace Pellmora
