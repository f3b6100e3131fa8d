#pragma once

#include <QByteArray>

#include <expected>
#include <optional>

namespace Pellmora {

/// Where the companion keeps what it remembers between runs, as one document.
class ShelfCompanionMemoryStore {
public:
    virtual ~ShelfCompanionMemoryStore() = default;

    /// None when nothing was stored yet; the error is a sentence for the user.
    [[nodiscard]] virtual std::expected<std::optional<QByteArray>, QString> read() = 0;
    virtual std::expected<void, QString> write(const QByteArray& document) = 0;
};

/// Remembers nothing: the companion works from memory only.
class InertShelfCompanionMemoryStore final : public ShelfCompanionMemoryStore {
public:
    [[nodiscard]] std::expected<std::optional<QByteArray>, QString> read() override { return std::nullopt; }
    std::expected<void, QString> write(const QByteArray&) override { return {}; }
};

} // namespace Pellmora
