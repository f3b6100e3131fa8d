#include <PellmoraPlatform/Identity/DeviceIdentity.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

namespace Pellmora::DeviceIdentity {

namespace {

/// Keeps the hash apart from anything else derived from the machine id. Changing it gives every computer a new one.
constexpr char hashLabel[] = "pellmora-device-v1:";

/// The contents of the first of the files that has any.
QByteArray firstValue(const QDir& root, std::initializer_list<const char*> paths)
{
    for (const char* path : paths) {
        QFile file(root.filePath(QLatin1StringView(path)));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        if (const QByteArray value = file.readLine().trimmed(); !value.isEmpty())
            return value;
    }
    return {};
}

} // namespace

std::optional<Value> current(const QString& root)
{
    const QByteArray machineID = firstValue(root, {"etc/machine-id", "var/lib/dbus/machine-id"});
    if (machineID.isEmpty())
        return std::nullopt;

    const QByteArray digest = QCryptographicHash::hash(hashLabel + machineID.toUpper(), QCryptographicHash::Sha256);
    const QByteArray model = firstValue(root, {"sys/class/dmi/id/product_name"});
    return Value{QString::fromLatin1(digest.toHex()), model.isEmpty() ? unknownModel : QString::fromUtf8(model)};
}

} // namespace Pellmora::DeviceIdentity
