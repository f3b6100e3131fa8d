#include <PellmoraPlatform/Widgets/WidgetSealKey.h>

#include <PellmoraCore/Identity/ProductIdentifiers.h>
#include <PellmoraFoundation/Tasks/Worker.h>

#include <QRandomGenerator>
#include <QScopeGuard>

#include <libsecret/secret.h>

namespace Pellmora {

namespace {

template <auto Release>
struct Releaser {
    void operator()(auto* pointer) const { Release(pointer); }
};

template <typename T, auto Release = g_object_unref>
using Owned = std::unique_ptr<T, Releaser<Release>>;

using Secret = Owned<SecretValue, secret_value_unref>;

/// The keyring that answered before has gone, and perhaps another has taken its place.
struct LostKeyringError : WidgetSealKeyError {
    using WidgetSealKeyError::WidgetSealKeyError;
};

/// The session has no keyring at all.
struct NoKeyringError : LostKeyringError {
    NoKeyringError()
        : LostKeyringError(u"没有可用的密钥环"_s)
    {
    }
};

/// The session for secrets was opened with a keyring that has since been replaced.
bool isLost(const GError* error)
{
    const Owned<gchar, g_free> remoteError(g_dbus_error_get_remote_error(error));
    return remoteError && qstrcmp(remoteError.get(), "org.freedesktop.Secret.Error.NoSession") == 0;
}

/// The keyring item that holds the key. Every call blocks.
class SealItem {
public:
    explicit SealItem(GCancellable* cancellable)
        : m_cancellable(cancellable)
    {
        const QByteArray service = ProductIdentifiers::scoped(u"widgets"_s).toUtf8();
        g_hash_table_insert(m_attributes.get(), g_strdup("service"), g_strdup(service.constData()));
        g_hash_table_insert(m_attributes.get(), g_strdup("account"), g_strdup("seal"));
    }

    [[nodiscard]] std::optional<QByteArray> read() const
    {
        const auto items = find();
        if (items.empty())
            return std::nullopt;
        const Secret secret(secret_item_get_secret(items.front().get()));
        if (!secret)
            throw WidgetSealKeyError(u"密钥环没有解锁"_s);
        gsize size = 0;
        const char* bytes = secret_value_get(secret.get(), &size);
        if (size != WidgetSealKeyProviding::keySize)
            throw WidgetSealKeyError(u"存着的数据不是密钥"_s);
        return QByteArray(bytes, WidgetSealKeyProviding::keySize);
    }

    void write(const QByteArray& key) const
    {
        const Secret secret(secret_value_new(key.constData(), key.size(), "application/octet-stream"));
        if (!checked(secret_service_store_sync, nullptr, nullptr, m_attributes.get(), SECRET_COLLECTION_DEFAULT,
                     "Pellmora widget seal", secret.get()))
            throw WidgetSealKeyError(u"密钥环没有解锁"_s);
    }

    void remove() const
    {
        for (const auto& item : find()) {
            if (!checked(secret_item_delete_sync, item.get()))
                throw WidgetSealKeyError(u"密钥环没有解锁"_s);
        }
    }

private:
    /// Calls a function that ends in a cancellable and an error, and throws that error.
    template <typename Result, typename... Parameters>
    Result checked(Result (*function)(Parameters...), auto... arguments) const
    {
        GError* error = nullptr;
        const Result result = function(arguments..., m_cancellable, &error);
        const Owned<GError, g_error_free> failure{error};
        if (!failure)
            return result;
        const bool isMissing = g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_SERVICE_UNKNOWN);
        if (!isMissing && !isLost(error))
            throw WidgetSealKeyError(QString::fromUtf8(failure->message));
        // libsecret would otherwise keep talking to the keyring it first found, and never find a new one.
        secret_service_disconnect();
        if (isMissing)
            throw NoKeyringError();
        throw LostKeyringError(QString::fromUtf8(failure->message));
    }

    /// A search, unlike a lookup, also finds an item that stays locked, which must not be taken for a missing one.
    [[nodiscard]] std::vector<Owned<SecretItem>> find() const
    {
        const auto flags = SecretSearchFlags(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS);
        const Owned<GList, g_list_free> found(
            checked(secret_service_search_sync, nullptr, nullptr, m_attributes.get(), flags));
        std::vector<Owned<SecretItem>> items;
        for (const GList* link = found.get(); link; link = link->next)
            items.emplace_back(static_cast<SecretItem*>(link->data));
        return items;
    }

    GCancellable* m_cancellable;
    Owned<GHashTable, g_hash_table_unref> m_attributes{g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free)};
};

/// Works on the item off the main thread. If the task is destroyed the work is called off, so that a prompt which
/// nobody answers doesn't keep the program from quitting.
template <typename Result>
Task<Result> withItem(Result (*work)(const SealItem&))
{
    const std::shared_ptr<GCancellable> cancellable(g_cancellable_new(), g_object_unref);
    const auto callOff = qScopeGuard([&] { g_cancellable_cancel(cancellable.get()); });
    co_return co_await onWorker([work, cancellable] {
        try {
            return work(SealItem(cancellable.get()));
        } catch (const LostKeyringError&) {
            // A keyring may have been started again since the last call.
            return work(SealItem(cancellable.get()));
        }
    });
}

QByteArray readOrCreate(const SealItem& item)
{
    if (const auto stored = item.read())
        return *stored;
    item.write(WidgetSealKeyProviding::randomKey());
    // What counts is what the keyring holds, even if someone else wrote it just now.
    if (const auto stored = item.read())
        return *stored;
    throw WidgetSealKeyError(u"密钥环没有存下密钥"_s);
}

} // namespace

QByteArray WidgetSealKeyProviding::randomKey()
{
    std::array<quint32, keySize / sizeof(quint32)> words{};
    QRandomGenerator::system()->generate(words.begin(), words.end());
    return {reinterpret_cast<const char*>(words.data()), keySize};
}

Task<> EphemeralWidgetSealKey::remove()
{
    m_value = randomKey();
    co_return;
}

Task<QByteArray> WidgetSealKeychain::key()
{
    return withItem(readOrCreate);
}

Task<> WidgetSealKeychain::remove()
{
    try {
        co_await withItem<void>([](const SealItem& item) { item.remove(); });
    } catch (const NoKeyringError&) {
        // Then it holds no key either.
    }
}

} // namespace Pellmora
