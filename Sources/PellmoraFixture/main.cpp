// The test fixture: two neighbouring tray items of constant size, the only ones the developer's move check may move.

#include <PellmoraCore/Identity/ProductIdentifiers.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFixture/Publishing/PublishedTrayItem.h>
#include <PellmoraFixture/Publishing/PublishedTrayMenu.h>
#include <PellmoraFixture/Publishing/SessionBus.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QPainter>

using namespace Pellmora;
using namespace Qt::StringLiterals;

namespace {

/// A badge with as many dots as its number, so that a swap shows at a glance.
QImage badge(int number, const QColor& color, int scale)
{
    QImage image(QSize(18, 18) * scale, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with undefined pixels, so the corners outside the rounded square would
    // show noise without this.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on everything is drawn in units of an 18 by 18 square, whatever the scale: at 2
    // the image has 36 by 36 pixels.
    painter.scale(scale, scale);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(QRectF(1, 1, 16, 16), 4.5, 4.5);
    painter.setBrush(Qt::white);
    for (int dot = 0; dot < number; ++dot) {
        // Dots lie 6 apart, centred on 9. One dot sits at (9, 9); two have 6 and 12 here, so they
        // sit at (6, 12) and (12, 6), on a rising diagonal.
        const qreal along = 9 + 6 * dot - 3 * (number - 1);
        painter.drawEllipse(QPointF(along, 18 - along), 2, 2);
    }
    return image;
}

// The number keeps the items apart: 2 gives the path "/Item2" and the id "fixture.2". Icon and
// menu flag are set before publish(), so the item is complete by then.
class FixtureItem : public PublishedTrayItem {
public:
    FixtureItem(int number, const QColor& color, const PublishedTrayMenu& menu)
        : PublishedTrayItem(u"/Item%1"_s.arg(number), u"fixture.%1"_s.arg(number),
                            L10n::format(u"测试夹具 %@"_s, number), menu.path())
    {
        set(u"IconPixmap"_s, pixmaps({badge(number, color, 1), badge(number, color, 2)}));
        set(u"ItemIsMenu"_s, true);
        publish();
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Comes first because join() connects the bus signal to the application instance.
    const QCoreApplication application(argc, argv);
    if (!SessionBus::join())
        return EXIT_FAILURE;
    if (!QDBusConnection::sessionBus().registerService(ProductIdentifiers::fixture))
        return EXIT_SUCCESS; // It is running already.

    // Both items take the path of this one menu. It is declared before them and so destroyed after
    // them.
    PublishedTrayMenu menu(u"/Menu"_s);
    const int quit = menu.add({{u"label"_s, L10n::translate(u"退出测试夹具"_s)}});
    QObject::connect(&menu, &PublishedTrayMenu::happened, [quit](int id, const QString& event) {
        if (id == quit && event == u"clicked")
            QCoreApplication::quit();
    });

    FixtureItem first(1, QColor(0xF28A1E), menu);
    FixtureItem second(2, QColor(0x2F7CF6), menu);
    return QCoreApplication::exec();
}
