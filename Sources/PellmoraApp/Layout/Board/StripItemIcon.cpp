/*
 * Decides what a saved entry's tile shows and how wide it is. fallback() chooses a kind when there
 * is no capture, width() gives the room that a row reserves, and describe() turns the kind into
 * values for the view, asking AppIconCache for application icons. The width does not depend on
 * that lookup, so a tile keeps its place whether or not an icon is found.
 */
#include <PellmoraApp/Layout/Board/StripItemIcon.h>

#include <PellmoraCore/Health/MenuBarHealthRules.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraDesktop/Applications/InstalledApplications.h>
#include <PellmoraFoundation/Literals.h>
#include <PellmoraFoundation/Variant.h>
#include <PellmoraViews/Kit.h>

#include <QFontMetricsF>
#include <QIcon>

namespace Pellmora {

namespace {

constexpr double tileSide = 40;
constexpr double narrowestTile = 12;
constexpr double widestTextTile = 112;
constexpr double textRoom = 16;
constexpr int iconSide = 30;
const QString applicationSymbol = u"app"_s;

} // namespace

QImage AppIconCache::image(const QString& bundleIdentifier) const
{
    // A failed lookup is stored as a null image, so contains() finds it the next time and the
    // search is not repeated.
    if (!m_images.contains(bundleIdentifier)) {
        const auto application = m_applications.find(bundleIdentifier);
        const QIcon icon = application ? applicationIcon(application->iconName) : QIcon();
        // Twice the drawn side, 60 pixels for 30, keeps the icon sharp on dense screens.
        m_images.insert(bundleIdentifier, icon.pixmap(2 * iconSide).toImage());
    }
    return m_images.value(bundleIdentifier);
}

StripItemIcon StripItemIcon::fallback(const QString& bundleIdentifier, const QString& title, const QString& application)
{
    if (bundleIdentifier.isEmpty())
        return {Symbol{applicationSymbol}};
    if (!MenuBarHealthRules::isSystem(bundleIdentifier))
        return {AppBundle{bundleIdentifier}};
    // The title is preferred to the application's name, and a general word stands in when both are
    // empty.
    const QString name = title.isEmpty() ? application : title;
    return {Text{name.isEmpty() ? L10n::translate(u"系统项目"_s) : name}};
}

double StripItemIcon::width() const
{
    if (const auto* picture = std::get_if<ItemPicture>(&kind))
        return std::max(picture->drawnSize().width(), narrowestTile);
    if (const auto* label = std::get_if<Text>(&kind)) {
        const double measured = QFontMetricsF(Kit::font(12, QFont::Medium)).horizontalAdvance(label->text);
        // A text measuring 50.3 gives 67; one of 10 is raised to 40, and one of 120 is held at
        // 112.
        return std::clamp(std::ceil(measured + textRoom), tileSide, widestTextTile);
    }
    return tileSide;
}

QVariantMap StripItemIcon::describe(const AppIconCache& icons) const
{
    // The four keys start out blank, so the view finds them whatever the kind.
    QVariantMap record{
        {"symbol", QString()}, {"text", QString()}, {"picture", QImage()}, {"pictureSize", QSizeF(0, 0)}};
    const auto showPicture = [&](const QImage& image, QSizeF size) {
        record["picture"] = image;
        record["pictureSize"] = size;
    };
    match(
        kind, [&](const Symbol& symbol) { record["symbol"] = symbol.name; },
        [&](const Text& label) { record["text"] = label.text; },
        [&](const ItemPicture& picture) { showPicture(picture.image, picture.drawnSize()); },
        [&](const AppBundle& bundle) {
            if (const QImage icon = icons.image(bundle.identifier); icon.isNull())
                record["symbol"] = applicationSymbol;
            else
                showPicture(icon, QSizeF(iconSide, iconSide));
        });
    return record;
}

} // namespace Pellmora
