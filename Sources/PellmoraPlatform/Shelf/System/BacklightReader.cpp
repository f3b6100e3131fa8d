#include <PellmoraPlatform/Shelf/System/BacklightReader.h>

#include <PellmoraFoundation/Literals.h>

#include <QDir>
#include <QFile>

#include <algorithm>
#include <array>

namespace Pellmora {

namespace {

/// The kernel's preference among the kinds of backlight control of one panel: the firmware's, the platform's, then
/// the graphics card's own register.
constexpr std::array kinds{"firmware", "platform", "raw"};

std::optional<qint64> number(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool valid = false;
    const qint64 value = file.read(32).trimmed().toLongLong(&valid);
    return valid ? std::optional(value) : std::nullopt;
}

QByteArray text(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(64).trimmed() : QByteArray();
}

/// A monitor driven over its cable also shows up here, but is no built-in panel.
bool isExternal(const QString& name)
{
    return name.startsWith(u"ddcci");
}

} // namespace

BacklightReader::BacklightReader(QString root)
    : m_root(std::move(root))
{
}

std::optional<double> BacklightReader::read() const
{
    const QDir root(m_root);
    QStringList names = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    names.removeIf(isExternal);
    for (const char* kind : kinds) {
        for (const QString& name : names) {
            const QDir device(root.filePath(name));
            if (text(device.filePath(u"type"_s)) != kind)
                continue;
            const auto maximum = number(device.filePath(u"max_brightness"_s));
            auto level = number(device.filePath(u"actual_brightness"_s));
            if (!level)
                level = number(device.filePath(u"brightness"_s));
            if (!maximum || *maximum <= 0 || !level || *level < 0)
                continue;
            return std::min(1.0, static_cast<double>(*level) / static_cast<double>(*maximum));
        }
    }
    return std::nullopt;
}

} // namespace Pellmora
