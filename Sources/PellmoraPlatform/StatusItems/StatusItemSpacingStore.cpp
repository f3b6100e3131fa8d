/*
 * Reads and writes the menu bar's item spacing in the defaults. `apply` gives spacing and
 * selection padding the same value, and puts both back if saving fails.
 */
#include <PellmoraPlatform/StatusItems/StatusItemSpacingStore.h>

#include <PellmoraDesktop/MenuBar/StatusBar.h>
#include <PellmoraFoundation/Defaults.h>

namespace Pellmora {

namespace {

constexpr QLatin1StringView selectionPaddingKey{"NSStatusItemSelectionPadding"};

void store(Defaults& defaults, const QString& key, const QVariant& value)
{
    // An invalid value stands for no setting, so the key is removed.
    if (value.isValid())
        defaults.set(key, value);
    else
        defaults.remove(key);
}

} // namespace

StatusItemSpacingStore::StatusItemSpacingStore(Defaults& defaults)
    : m_defaults(defaults)
{
}

std::optional<int> StatusItemSpacingStore::current() const
{
    bool isNumber = false;
    // The flag tells a stored 0 from a value that is not a number.
    const int points = m_defaults.value(StatusBar::spacingKey).toInt(&isNumber);
    return isNumber ? std::optional(points) : std::nullopt;
}

void StatusItemSpacingStore::apply(std::optional<int> points)
{
    // Both values are read before either is written; one that comes back invalid is restored as a
    // removal.
    const auto earlierSpacing = m_defaults.value(StatusBar::spacingKey);
    const auto earlierPadding = m_defaults.value(selectionPaddingKey);

    const auto value = points ? QVariant(*points) : QVariant();
    store(m_defaults, StatusBar::spacingKey, value);
    store(m_defaults, selectionPaddingKey, value);
    if (m_defaults.synchronize())
        return;

    store(m_defaults, StatusBar::spacingKey, earlierSpacing);
    store(m_defaults, selectionPaddingKey, earlierPadding);
    throw EnumeratedError(StatusItemSpacingError::writeFailed);
}

} // namespace Pellmora
