/*
 * Turns a node id into a prefixed item key and back, refusing an absent key or one with another
 * prefix.
 */
#include <PellmoraCore/Widgets/WidgetItemKey.h>

#include <PellmoraFoundation/Text.h>

namespace Pellmora::WidgetItemKey {

QString key(QUuid nodeID)
{
    return prefix + Text::uuidString(nodeID);
}

std::optional<QUuid> nodeID(const std::optional<QString>& key)
{
    if (!key || !key->startsWith(prefix))
        return std::nullopt;
    return Text::parseUuid(key->sliced(prefix.size()));
}

} // namespace Pellmora::WidgetItemKey
