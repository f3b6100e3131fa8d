#pragma once

#include <PellmoraFoundation/Literals.h>

#include <QVariant>

#include <memory>
#include <optional>

class QSettings;

namespace Pellmora {

/// Small values that are remembered between launches, by key.
class Defaults {
public:
    virtual ~Defaults() = default;

    /// Gives `key` a value for as long as none is stored. Registered values are never written.
    void registerValue(const QString& key, const QVariant& value) { m_registered.insert(key, value); }

    /// The stored value, else the registered one, else an invalid variant.
    [[nodiscard]] QVariant value(const QString& key) const;
    [[nodiscard]] bool boolean(const QString& key) const { return value(key).toBool(); }
    [[nodiscard]] std::optional<double> number(const QString& key) const;
    [[nodiscard]] std::optional<QString> text(const QString& key) const;
    [[nodiscard]] std::optional<QByteArray> data(const QString& key) const;

    [[nodiscard]] bool isStored(const QString& key) const { return storedValue(key).isValid(); }
    [[nodiscard]] virtual QStringList storedKeys() const = 0;

    virtual void set(const QString& key, const QVariant& value) = 0;
    virtual void remove(const QString& key) = 0;
    virtual void removeAll() = 0;

    /// Writes pending changes now instead of soon, and says whether that worked.
    virtual bool synchronize() = 0;

private:
    [[nodiscard]] virtual QVariant storedValue(const QString& key) const = 0;

    QVariantHash m_registered;
};

/// The user's defaults of one domain, in "$XDG_CONFIG_HOME/<domain>.conf".
class UserDefaults final : public Defaults {
public:
    explicit UserDefaults(const QString& domain);
    ~UserDefaults() override;

    [[nodiscard]] QString filePath() const;

    [[nodiscard]] QStringList storedKeys() const override;
    void set(const QString& key, const QVariant& value) override;
    void remove(const QString& key) override;
    void removeAll() override;
    bool synchronize() override;

private:
    [[nodiscard]] QVariant storedValue(const QString& key) const override;

    std::unique_ptr<QSettings> m_settings;
};

/// Defaults that last as long as the object, for previews and tests.
class MemoryDefaults final : public Defaults {
public:
    [[nodiscard]] QStringList storedKeys() const override { return m_values.keys(); }
    void set(const QString& key, const QVariant& value) override { m_values.insert(key, value); }
    void remove(const QString& key) override { m_values.remove(key); }
    void removeAll() override { m_values.clear(); }
    bool synchronize() override { return true; }

private:
    [[nodiscard]] QVariant storedValue(const QString& key) const override { return m_values.value(key); }

    QVariantMap m_values;
};

} // namespace Pellmora
