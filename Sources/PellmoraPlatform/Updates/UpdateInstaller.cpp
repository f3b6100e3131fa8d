/*
 * Checks a downloaded archive and puts it in the place of the installed bundle. `install` depends
 * on its order: signature, permission to replace, unpacking into a staging folder, a look at the
 * result, and the exchange last. Any failure before that throws and leaves the bundle as it was.
 */
#include <PellmoraPlatform/Updates/UpdateInstaller.h>

#include <PellmoraFoundation/Error.h>
#include <PellmoraPlatform/Installation/StagingFolder.h>

#include <QFileInfo>
#include <QProcess>

#include <openssl/evp.h>

namespace Pellmora::UpdateInstaller {
namespace {

const unsigned char* bytesOf(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

bool isSigned(const QByteArray& message, const QByteArray& signature, const QByteArray& publicKey)
{
    // OpenSSL gives null for a key that isn't 32 bytes long, so a missing or malformed key makes
    // every signature wrong.
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, bytesOf(publicKey), publicKey.size()), EVP_PKEY_free);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> check(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // Ed25519 does its own hashing, hence no digest and a single call over the whole message. Only
    // 1 means success; errors may be negative.
    return key && check && EVP_DigestVerifyInit(check.get(), nullptr, nullptr, nullptr, key.get()) == 1
           && EVP_DigestVerify(check.get(), bytesOf(signature), signature.size(), bytesOf(message), message.size())
                  == 1;
}

bool unpack(const QByteArray& archive, const QString& folder)
{
    QProcess tar;
    tar.setWorkingDirectory(folder);
    tar.start(u"tar"_s, {u"--extract"_s, u"--gzip"_s, u"--no-same-owner"_s, u"--file=-"_s});
    tar.write(archive);
    // Tells tar that the archive has ended. Without it tar could wait for more input, and the wait
    // below has no time limit.
    tar.closeWriteChannel();
    return tar.waitForFinished(-1) && tar.exitStatus() == QProcess::NormalExit && tar.exitCode() == 0;
}

/// The feed is not signed, so it could pass off an old release as a new one.
bool isRelease(const Bundle& bundle, const UpdateItem& item)
{
    return bundle.shortVersion() == item.version && QFileInfo(bundle.executablePath()).isExecutable();
}

} // namespace

void requireReplaceable(const Bundle& bundle)
{
    // The bundle is replaced as a whole, which takes write access to the folder around it.
    if (!QFileInfo(QFileInfo(bundle.path).path()).isWritable() || !bundle.holdsOnlyPellmora())
        throw Error(u"这份 Pellmora 不能自行更新，请用安装它的方式来更新。"_s);
}

void install(const Bundle& bundle, const UpdateItem& item, const QByteArray& archive)
{
    if (!isSigned(archive, item.signature, QByteArray::fromBase64(bundle.information.value(publicKeyKey).toLatin1())))
        throw Error(u"更新的签名不正确，没有做任何改动。"_s);

    requireReplaceable(bundle);
    const StagingFolder staging(bundle.path);
    // A bundle is examined only if tar has succeeded.
    if (!unpack(archive, staging.path()) || !isRelease(Bundle::at(staging.path()), item))
        throw Error(u"更新的内容不完整或版本不符，没有做任何改动。"_s);
    staging.exchange();
}

} // namespace Pellmora::UpdateInstaller
