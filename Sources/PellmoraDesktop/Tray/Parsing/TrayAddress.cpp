/*
 * Splits the text of a registration into a service and an object path, and accepts the pair only
 * when both are well formed. The text is cut at its first slash: ":1.5/Item" gives ":1.5" and
 * "/Item", "/Item" takes its service from `sender`, and a bare name keeps the default path.
 */
#include <PellmoraDesktop/Tray/Parsing/TrayAddress.h>

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace Pellmora {
namespace {

constexpr qsizetype maximumNameLength = 255;
constexpr qsizetype maximumPathLength = 512;

bool isBusName(const QString& text)
{
    static const QRegularExpression pattern(uR"(\A(:[\w-]+(\.[\w-]+)+|[A-Za-z_-][\w-]*(\.[A-Za-z_-][\w-]*)+)\z)"_s);
    return text.size() <= maximumNameLength && pattern.match(text).hasMatch();
}

} // namespace

std::optional<TrayAddress> TrayAddress::parse(const QString& text, const QString& sender)
{
    TrayAddress address{.service = text, .path = u"/StatusNotifierItem"_s};
    if (const qsizetype slash = text.indexOf(u'/'); slash >= 0)
        address = {.service = slash == 0 ? sender : text.left(slash), .path = text.mid(slash)};
    if (address.service.endsWith(u'@')) // Some watchers put one between the name and the path.
        address.service.chop(1);
    // An empty `sender` fails here too, since a name needs at least two parts joined by a dot.
    if (!isBusName(address.service) || !isObjectPath(address.path))
        return std::nullopt;
    return address;
}

bool TrayAddress::isObjectPath(const QString& text)
{
    static const QRegularExpression pattern(uR"(\A(/|(/\w+)+)\z)"_s);
    return text.size() <= maximumPathLength && pattern.match(text).hasMatch();
}

} // namespace Pellmora
