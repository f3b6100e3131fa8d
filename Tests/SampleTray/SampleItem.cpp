/*
 * Publishes a tray item and its menu on D-Bus, and lets text commands change both while the
 * program runs. A command line is looked up in one table, whose functions set properties, announce
 * them by signal, or extend the menu. In the other direction, calls from a tray host and menu
 * events are printed as lines on standard output, and clicks also update the toggles. Some
 * commands give a host difficult input on purpose: pixmaps with false sizes, huge icons, deep
 * menus and rapid icon changes.
 */
#include <SampleTray/SampleItem.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace Pellmora {
namespace {

// Plain entries get a toggle state of 0 as well, so `menuEvent` can flip a clicked entry without
// asking for its kind.
QVariantMap entry(const QString& label, const QString& toggleType = {}, bool isOn = false)
{
    return {{u"label"_s, label}, {u"toggle-type"_s, toggleType}, {u"toggle-state"_s, isOn ? 1 : 0}};
}

} // namespace

// The first word of `usage` is also the name that `obey` matches, so rewording it renames the
// command. `run` is a plain function pointer, so its lambdas can't capture and are handed the item
// instead.
struct SampleItem::Command {
    QString usage;
    void (*run)(SampleItem& item, const QString& argument);
};

const QList<SampleItem::Command>& SampleItem::commands()
{
    using Text = const QString&;
    // Built once and shared by `obey` and `commandHelp`, so a command added here is found and
    // documented at once. Numbers go through `toInt`, which gives 0 for a missing or unreadable
    // argument: "flood" alone passes 0 milliseconds, and "add-entries x" adds nothing.
    static const QList<Command> commands{
        {u"icon GLYPH"_s,
         [](SampleItem& item, Text name) { item.change(u"IconPixmap"_s, item.glyph(name), u"NewIcon"_s); }},
        {u"icon-name NAME-OR-PATH"_s,
         [](SampleItem& item, Text name) { item.change(u"IconName"_s, name, u"NewIcon"_s); }},
        {u"title TEXT"_s, [](SampleItem& item, Text text) { item.change(u"Title"_s, text, u"NewTitle"_s); }},
        {u"tool-tip TEXT"_s,
         [](SampleItem& item, Text text) { item.change(u"ToolTip"_s, toolTip(text, {}), u"NewToolTip"_s); }},
        {u"status Active|Passive|NeedsAttention"_s, [](SampleItem& item, Text status) { item.setStatus(status); }},
        {u"no-activation"_s, [](SampleItem& item, Text) { item.m_hasActivation = false; }},
        {u"add-entries COUNT"_s, [](SampleItem& item, Text count) { item.addEntries(count.toInt()); }},
        {u"nest-menus DEPTH"_s, [](SampleItem& item, Text depth) { item.nestMenus(depth.toInt()); }},
        {u"lie"_s, [](SampleItem& item, Text) { item.lieAboutPixmaps(); }},
        {u"huge-icon SIDE"_s, [](SampleItem& item, Text side) { item.showHugeIcon(side.toInt()); }},
        {u"flood [MILLISECONDS]"_s,
         [](SampleItem& item, Text interval) { item.flood(std::chrono::milliseconds(interval.toInt())); }},
        {u"calm"_s, [](SampleItem& item, Text) { item.m_flood.stop(); }},
    };
    return commands;
}

// Item and menu share the index in their paths, so several items fit on one connection. Index 0
// gives "/Item0", "/Menu0" and "status"; index 1 gives "/Item1", "/Menu1" and "status-2".
SampleItem::SampleItem(const SampleApplication& application, int index)
    : PublishedTrayItem(u"/Item%1"_s.arg(index), index == 0 ? u"status"_s : u"status-%1"_s.arg(index + 1),
                        application.name, u"/Menu%1"_s.arg(index))
    , m_application(application)
    , m_menu(u"/Menu%1"_s.arg(index))
{
    // Menu shortcuts are lists of key lists, and QtDBus can't marshal that type inside a variant
    // until it is registered.
    qDBusRegisterMetaType<QList<QStringList>>();
    set(u"IconPixmap"_s, glyph(application.glyph));
    buildMenu();
    connect(&m_menu, &PublishedTrayMenu::happened, this, &SampleItem::menuEvent);
    // A scroll is printed with its arguments, separated by spaces; other calls print their method
    // name alone.
    connect(this, &PublishedTrayItem::called, this, [](const QString& method, const QVariantList& arguments) {
        report(method == u"Scroll" ? method + u' ' + QVariant(arguments).toStringList().join(u' ') : method);
    });
    connect(this, &PublishedTrayItem::refused, this, [](const QString& error) { report(u"refused "_s + error); });
}

bool SampleItem::obey(const QString& line)
{
    // The text before the first space picks the command and the rest is passed on whole, spaces
    // included: "title Big blue sky" runs "title" with "Big blue sky".
    for (const Command& command : commands()) {
        if (command.usage.section(u' ', 0, 0) == line.section(u' ', 0, 0)) {
            command.run(*this, line.section(u' ', 1));
            return true;
        }
    }
    return false;
}

QString SampleItem::commandHelp()
{
    QString help;
    for (const Command& command : commands())
        help += u"\n  "_s + command.usage;
    return help;
}

void SampleItem::report(const QString& line)
{
    // Standard output is block-buffered when it goes to a pipe, so without the flush a reader
    // would get the lines late.
    std::puts(qUtf8Printable(line));
    std::fflush(stdout);
}

QString SampleItem::introspect(const QString& path) const
{
    // After "no-activation" the description must agree with `handleMessage`, which then refuses
    // the call. The quotes in the pattern keep longer names that merely contain "Activate" as they
    // are.
    const QString description = PublishedTrayItem::introspect(path);
    return m_hasActivation ? description : QString(description).replace(u"\"Activate\""_s, u"\"Unused\""_s);
}

bool SampleItem::handleMessage(const QDBusMessage& message, const QDBusConnection& bus)
{
    if (!m_hasActivation && message.member() == u"Activate")
        return bus.send(message.createErrorReply(QDBusError::UnknownMethod, {}));
    return PublishedTrayItem::handleMessage(message, bus);
}

void SampleItem::buildMenu()
{
    // The underscores in the labels mark the access keys. `menuEvent` removes them before it
    // compares or prints a label.
    const QVariantMap separator{{u"type"_s, u"separator"_s}};
    QVariantMap open = entry(u"_Open "_s + m_application.name);
    open.insert(u"shortcut"_s, QVariant::fromValue(QList<QStringList>{{u"Control"_s, u"Shift"_s, u"O"_s}}));
    m_menu.add(open);
    m_menu.add({{u"label"_s, u"Up to Date"_s}, {u"enabled"_s, false}});
    m_menu.add({{u"label"_s, u"Hidden"_s}, {u"visible"_s, false}});
    m_menu.add(separator);
    m_menu.add(entry(u"_Notifications"_s, u"checkmark"_s, true));
    // The id of this entry is the parent of the three radio entries, which makes them its submenu.
    const int refresh = m_menu.add(entry(u"_Refresh"_s));
    // `m_radios` is still empty when the first entry is made, so "Hourly" starts switched on and
    // the other two off. The ids are kept for the exclusive choice in `menuEvent`.
    for (const QString& label : {u"_Hourly"_s, u"_Daily"_s, u"_Never"_s})
        m_radios.append(m_menu.add(entry(label, u"radio"_s, m_radios.isEmpty()), refresh));
    m_menu.add(separator);
    m_menu.add({{u"label"_s, u"_Quit"_s},
                {u"icon-name"_s, u"application-exit"_s},
                {u"shortcut"_s, QVariant::fromValue(QList<QStringList>{{u"Control"_s, u"q"_s}})}});
}

void SampleItem::menuEvent(int id, const QString& event)
{
    const QString label = m_menu.value(id, u"label"_s).toString().remove(u'_');
    report(u"%1 %2"_s.arg(event, id == PublishedTrayMenu::root ? u"menu"_s : label));
    // Events other than clicks are printed and change nothing.
    if (event != u"clicked")
        return;

    // `quit` asks the event loop to end and returns, so the rest of this method still runs.
    if (label == u"Quit")
        QCoreApplication::quit();
    // A clicked radio entry switches the others off, and clicking the chosen one again leaves it
    // on. Other entries flip: 1 - 1 = 0 and 1 - 0 = 1.
    if (m_radios.contains(id)) {
        for (const int radio : m_radios)
            m_menu.set(radio, u"toggle-state"_s, radio == id ? 1 : 0);
    } else {
        m_menu.set(id, u"toggle-state"_s, 1 - m_menu.value(id, u"toggle-state"_s).toInt());
    }
    m_menu.announce();
}

void SampleItem::change(const QString& property, const QVariant& value, const QString& signal)
{
    set(property, value);
    // The value is set first, so a host that reads the property on hearing the signal gets the new
    // one.
    announce(signal);
}

QVariant SampleItem::glyph(const QString& name) const
{
    // The glyphs come from the installed Bootstrap Icons; a name without a file ends the program.
    QFile file(u"/usr/share/bootstrap-icons/svg/%1.svg"_s.arg(name));
    if (!file.open(QFile::ReadOnly))
        qFatal("There is no glyph at %s", qPrintable(file.fileName()));
    // The color is written into the SVG text before it is parsed, in place of the `currentColor`
    // keyword.
    QSvgRenderer drawing(file.readAll().replace("currentColor", m_application.color.toLatin1()));

    QList<QImage> images;
    for (const int scale : {1, 2}) {
        QImage& image = images.emplace_back(QSize(18, 18) * scale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // The glyph keeps a margin of one logical pixel: at scale 2 the image is 36 pixels wide
        // and the drawing covers 2 to 34.
        drawing.render(&painter, QRectF(scale, scale, 16 * scale, 16 * scale));
    }
    return pixmaps(images);
}

void SampleItem::setStatus(const QString& status)
{
    set(u"AttentionIconPixmap"_s, glyph(u"bell-fill"_s));
    set(u"Status"_s, status);
    // The attention icon is in place before this signal, so a host told of "NeedsAttention" can
    // fetch it straight away.
    announce(u"NewStatus"_s, {status});
}

void SampleItem::addEntries(int count)
{
    for (int number = 1; number <= count; ++number)
        m_menu.add(entry(u"Entry %1"_s.arg(number)));
    // One announcement after the loop covers all the new entries, however many there are.
    m_menu.announce();
}

void SampleItem::nestMenus(int depth)
{
    // Each new entry becomes the parent of the next, so a depth of 3 gives Level 1, in it Level 2,
    // and in that Level 3.
    for (int level = 1, parent = PublishedTrayMenu::root; level <= depth; ++level)
        parent = m_menu.add(entry(u"Level %1"_s.arg(level)), parent);
    m_menu.announce();
}

void SampleItem::lieAboutPixmaps()
{
    // At four bytes a pixel, 64 bytes hold 16 pixels. That is far too few for 512 by 512, which
    // takes 1,048,576 bytes, and too many for 2 by 2, which takes 16. The other sizes are negative
    // or come without data, and 65536 * 65536 is 2^32, which overflows a 32-bit product.
    const QByteArray few(64, '\xff');
    const QList<Pixmap> lies{{512, 512, few}, {-4, -4, few}, {1 << 30, 16, {}}, {65536, 65536, {}}, {2, 2, few}};
    change(u"IconPixmap"_s, QVariant::fromValue(lies), u"NewIcon"_s);
}

/// One pixmap of side by side pixels, and nothing smaller.
void SampleItem::showHugeIcon(int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(QColor(m_application.color));
    change(u"IconPixmap"_s, pixmaps({image}), u"NewIcon"_s);
}

/// A new icon every `interval`, and without one a thousand icons a second.
void SampleItem::flood(std::chrono::milliseconds interval)
{
    // Drops the callback of an earlier flood; otherwise both would run on each timeout.
    m_flood.disconnect();
    // Both icons are drawn once and kept in the lambda, so a tick costs a swap and no file access.
    // The first tick shows the filled circle.
    m_flood.callOnTimeout(this, [this, shown = glyph(u"circle"_s), next = glyph(u"circle-fill"_s)]() mutable {
        std::swap(shown, next);
        change(u"IconPixmap"_s, shown, u"NewIcon"_s);
    });
    m_flood.setTimerType(Qt::PreciseTimer);
    m_flood.start(std::max(interval, 1ms));
}

} // namespace Pellmora
