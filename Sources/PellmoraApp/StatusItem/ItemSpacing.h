#pragma once

#include <PellmoraCore/Configuration/MenuBarSpacing.h>
#include <PellmoraPlatform/StatusItems/StatusItemSpacingStore.h>

#include <QObject>

namespace Pellmora {

class AppDocument;
class Defaults;

/// The spacing of all status items, which the bar reads once when it starts.
class ItemSpacing : public QObject {
    Q_OBJECT

public:
    ItemSpacing(AppDocument& document, Defaults& defaults);

    void apply(MenuBarSpacing spacing);

    /// Gives the spacing back to the bar. Throws if that cannot be stored.
    void restoreDefault() { m_store.apply(std::nullopt); }

    [[nodiscard]] std::optional<int> spacingAtLaunch() const { return m_atLaunch; }
    [[nodiscard]] std::optional<int> spacingInEffect() const { return m_inEffect; }
    [[nodiscard]] std::optional<QString> spacingNote() const;

Q_SIGNALS:
    void changed();
    /// A new spacing was stored, and shows only from the next start on.
    void needsRelogin();

private:
    AppDocument& m_document;
    StatusItemSpacingStore m_store;
    const std::optional<int> m_atLaunch = m_store.current();
    std::optional<int> m_inEffect = m_atLaunch;
};

} // namespace Pellmora
