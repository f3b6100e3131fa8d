/*
 * Finds the application's SVG by a path relative to the running executable and renders it into a
 * square image.
 */
#include <PellmoraViews/Design/ApplicationIcon.h>

#include <PellmoraFoundation/Literals.h>

#include <QCoreApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace Pellmora {

QString applicationIconFile()
{
    return QCoreApplication::applicationDirPath() + u"/../share/icons/hicolor/scalable/apps/io.kestu.pellmora.svg"_s;
}

QImage applicationIcon(int pixels)
{
    QImage icon(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // A size of zero or less gives a null image, which a painter could not draw on.
    if (icon.isNull())
        return icon;
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    QSvgRenderer(applicationIconFile()).render(&painter);
    return icon;
}

} // namespace Pellmora
