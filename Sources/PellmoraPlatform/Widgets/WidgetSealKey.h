#pragma once

#include <PellmoraFoundation/Tasks/Task.h>

namespace Pellmora {

/// The keyring is missing, stayed locked, or holds something other than a key.
class WidgetSealKeyError : public Error {
public:
    using Error::Error;
};

/// A source of the secret that widgets are sealed with.
class WidgetSealKeyProviding {
public:
    static constexpr qsizetype keySize = 32;

    virtual ~WidgetSealKeyProviding() = default;

    /// May wait for the user to unlock a keyring. Throws `WidgetSealKeyError`.
    virtual Task<QByteArray> key() = 0;
    /// Every seal fails from then on. Succeeds when there is no key; throws `WidgetSealKeyError`.
    virtual Task<> remove() = 0;

    [[nodiscard]] static QByteArray randomKey();
};

/// A key that lasts as long as the object, for previews.
class EphemeralWidgetSealKey final : public WidgetSealKeyProviding {
public:
    Task<QByteArray> key() override { co_return m_value; }
    Task<> remove() override;

private:
    QByteArray m_value = randomKey();
};

/// The key in the user's Secret Service, made on first use. An item that is not a key is never overwritten.
class WidgetSealKeychain final : public WidgetSealKeyProviding {
public:
    Task<QByteArray> key() override;
    Task<> remove() override;
};

} // namespace Pellmora
