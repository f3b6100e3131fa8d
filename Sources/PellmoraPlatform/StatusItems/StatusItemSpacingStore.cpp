#include <PellmoraPlatform/StatusItems/StatusItemSpacingStore.h>

#include <PellmoraFoundation/Defaults.h>

namespace Pellmora {

namespace {

void store(Defaults& defaults, QStringView key, const QVariant& value)
{
    if (value.isValid())
        defaults.set(key.toString(), value);
    else
        defaults.remove(key.toString());
}

} // namespace

StatusItemSpacingStore::StatusItemSpacingStore(Defaults& defaults)
    : m_defaults(defaults)
{
}

std::optional<int> StatusItemSpacingStore::current() const
{
    bool isNumber = false;
    const int points = m_defaults.value(spacingKey.toString()).toInt(&isNumber);
    return isNumber ? std::optional(points) : std::nullopt;
}

void StatusItemSpacingStore::apply(std::optional<int> points)
{
    const auto earlierSpacing = m_defaults.value(spacingKey.toString());
    const auto earlierPadding = m_defaults.value(selectionPaddingKey.toString());

    const auto value = points ? QVariant(*points) : QVariant();
    store(m_defaults, spacingKey, value);
    store(m_defaults, selectionPaddingKey, value);
    if (m_defaults.synchronize())
        return;

    store(m_defaults, spacingKey, earlierSpacing);
    store(m_defaults, selectionPaddingKey, earlierPadding);
    throw EnumeratedError(StatusItemSpacingError::writeFailed);
}

} // namespace Pellmora
