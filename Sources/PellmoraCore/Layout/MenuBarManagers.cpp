#include <PellmoraCore/Layout/MenuBarManagers.h>

#include <QList>

#include <algorithm>

namespace Pellmora::MenuBarManagers {

bool isManager(const QString& bundleIdentifier)
{
    return bundleIdentifier.contains(u"bartender", Qt::CaseInsensitive)
           || bundleIdentifier == u"com.dwarvesv.minimalbar";
}

bool isSectionControl(const QString& bundleIdentifier, const QString& title)
{
    return isManager(bundleIdentifier) && !title.isEmpty()
           && std::ranges::none_of(title.toUcs4(), [](char32_t code) { return QChar::isLetterOrNumber(code); });
}

} // namespace Pellmora::MenuBarManagers
