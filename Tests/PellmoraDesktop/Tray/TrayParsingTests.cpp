/*
 * Feeds hand-made values to the parsers for addresses, item properties and menu entries, with no
 * bus or bar involved. Small helpers build the nested lists for pixmaps and menu nodes, and
 * parseMenu() hangs the nodes under a root. Good and malformed input are mixed, since the parsers
 * have to drop or cut what does not fit and keep the rest.
 */
#include <PellmoraDesktop/Tray/Parsing/TrayAddress.h>
#include <PellmoraDesktop/Tray/Parsing/TrayItemProperties.h>
#include <PellmoraDesktop/Tray/Parsing/TrayMenuEntry.h>

#include <QBuffer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Pellmora {
namespace {

using Kind = TrayMenuEntry::Kind;

QVariant pixmap(int width, int height, const QByteArray& pixels)
{
    return QVariantList{width, height, pixels};
}

QVariant node(int id, const QVariantMap& properties = {}, const QVariantList& children = {})
{
    return QVariantList{id, properties, children};
}

std::vector<TrayMenuEntry> parseMenu(const QVariantList& nodes)
{
    // The root takes the id 0, so a further node with that id repeats one already used.
    return TrayMenuEntry::parse(node(0, {}, nodes)).children;
}

QByteArray png(int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QBuffer buffer;
    // save() opens the closed buffer itself.
    image.save(&buffer, "png");
    return buffer.data();
}

TEST(TrayAddress, ReadsEveryFormOfRegistrationAndNothingElse)
{
    // A bare name gets the path /StatusNotifierItem, and a bare path gets the sender's name, here
    // :1.5. An @ between name and path is dropped. The last case is a well-formed path that is
    // refused for its 2000 characters.
    const std::pair<QString, QString> cases[] = {
        {u"org.kde.StatusNotifierItem-7-1"_s, u"org.kde.StatusNotifierItem-7-1/StatusNotifierItem"_s},
        {u":1.9"_s, u":1.9/StatusNotifierItem"_s},
        {u"/org/ayatana/NotificationItem/a_b"_s, u":1.5/org/ayatana/NotificationItem/a_b"_s},
        {u":1.9/Item"_s, u":1.9/Item"_s},
        {u":1.9@/Item"_s, u":1.9/Item"_s},
        {u""_s, {}},
        {u"nodots"_s, {}},
        {u"a.b\n"_s, {}},
        {u"a.b',eavesdrop='true"_s, {}},
        {u"a.名"_s, {}},
        {u"/trailing/"_s, {}},
        {u"/a//b"_s, {}},
        {u"/a"_s.repeated(1000), {}},
    };
    // A refused text gives no address, and the default one put in its place has to print as an
    // empty string.
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(TrayAddress::parse(text, u":1.5"_s).value_or(TrayAddress()).toString(), expected) << qPrintable(text);
}

TEST(TrayItemProperties, KeepsOnlyPixmapsWhoseSizeIsTrue)
{
    const QByteArray pixel = "\x80\x10\x20\x30"_ba;
    // A pixel takes four bytes, so 2 by 2 needs 16 and gets 4. The sizes -1 by -1 and 65536 by
    // 65536 catch careless arithmetic: the first multiplies to one pixel, and the second needs
    // 2^34 bytes, which is 0 in 32 bits and would match the empty data.
    const QVariantList pixmaps{pixmap(2, 2, pixel),   pixmap(1, 1, pixel + pixel),
                               pixmap(-1, -1, pixel), pixmap(65536, 65536, {}),
                               pixmap(0, 0, {}),      u"text"_s,
                               pixmap(1, 1, pixel)};

    const auto icon = TrayItemProperties::parse({{u"IconPixmap"_s, pixmaps}}).icon;

    ASSERT_EQ(icon.pixmaps.size(), 1);
    // The bytes come as alpha, red, green, blue, while qRgba() takes alpha last.
    EXPECT_EQ(icon.pixmaps[0].pixel(0, 0), qRgba(0x10, 0x20, 0x30, 0x80));
}

TEST(TrayItemProperties, ShowsTheAttentionIconOnlyWhenAskedForAndPresent)
{
    const auto iconName = [](const QString& status, const QString& attention) {
        return TrayItemProperties::parse(
                   {{u"Status"_s, status}, {u"IconName"_s, u"calm"_s}, {u"AttentionIconName"_s, attention}})
            .icon.name;
    };
    EXPECT_EQ(iconName(u"NeedsAttention"_s, u"alarm"_s), u"alarm"_s);
    // Without an attention icon the normal one stays, so the item does not turn blank.
    EXPECT_EQ(iconName(u"NeedsAttention"_s, {}), u"calm"_s);
    EXPECT_EQ(iconName(u"Active"_s, u"alarm"_s), u"calm"_s);
}

TEST(TrayItemProperties, TextsArePlainAndShortAndWrongTypesCountAsAbsent)
{
    const auto item = TrayItemProperties::parse({
        {u"Id"_s, u"x"_s.repeated(100'000)},
        {u"Title"_s, u"two\nlines"_s},
        {u"ToolTip"_s, QVariantList{u""_s, QVariantList(), u"Mail"_s, u"<b>2</b> &lt; 3<br/>new"_s}},
        {u"WindowId"_s, 0x1000003},
    });
    EXPECT_EQ(item.id.size(), TrayItemProperties::maximumTextLength);
    EXPECT_EQ(item.windowID, 0x1000003U);
    EXPECT_EQ(item.title, u"two lines"_s);
    // The tool tip joins its title and text with a line break. Within the text, tags go, entities
    // are decoded and a br becomes a space.
    EXPECT_EQ(item.toolTip, u"Mail\n2 < 3 new"_s);

    // Every value here has the wrong type or form. QVariant would readily turn 7 into a text and
    // "yes" into true, so the parser has to check types before it converts.
    EXPECT_EQ(TrayItemProperties::parse({{u"Id"_s, 7},
                                         {u"ToolTip"_s, u"text"_s},
                                         {u"IconPixmap"_s, "bytes"_ba},
                                         {u"ItemIsMenu"_s, u"yes"_s},
                                         {u"Menu"_s, u"not a path"_s},
                                         {u"WindowId"_s, u"0x1000003"_s}}),
              TrayItemProperties());
}

TEST(TrayMenuEntry, ReadsEachKindOfEntryAndDropsHiddenMalformedAndRepeatedOnes)
{
    // Five of the ten survive: node 6 is hidden, 1 and 0 repeat ids, and the last two are no
    // complete nodes. An icon that is too large or unreadable costs the entry only its icon.
    const auto entries = parseMenu({
        node(1, {{u"label"_s, u"_Save & keep a__b\tc"_s}, {u"enabled"_s, false}, {u"icon-data"_s, png(16)}}),
        node(2, {{u"type"_s, u"separator"_s}}),
        node(3, {{u"toggle-type"_s, u"checkmark"_s}, {u"toggle-state"_s, 1}, {u"icon-data"_s, png(300)}}),
        node(4, {{u"toggle-type"_s, u"radio"_s}, {u"toggle-state"_s, -1}, {u"icon-data"_s, "no image"_ba}}),
        node(5, {{u"children-display"_s, u"submenu"_s}}),
        node(6, {{u"visible"_s, false}}),
        node(1),
        node(0),
        u"text"_s,
        QVariantList{7},
    });

    std::vector<Kind> kinds;
    std::ranges::transform(entries, std::back_inserter(kinds), &TrayMenuEntry::kind);
    ASSERT_EQ(kinds, (std::vector{Kind::action, Kind::separator, Kind::check, Kind::radio, Kind::submenu}));
    // A single underscore marks the mnemonic, which Qt writes as &, so a real & is doubled. Two
    // underscores stand for one, and the tab becomes a space.
    EXPECT_EQ(entries[0].label, u"&Save && keep a_b c"_s);
    EXPECT_FALSE(entries[0].enabled);
    EXPECT_EQ(entries[0].icon.size(), QSize(16, 16));
    EXPECT_TRUE(entries[2].checked && entries[2].enabled && entries[2].icon.isNull());
    EXPECT_TRUE(!entries[3].checked && entries[3].icon.isNull());
}

TEST(TrayMenuEntry, ReadsTheKeysOfAnEntryAsAKeySequence)
{
    using Chords = QVariantList;
    const QStringList controlShiftL{u"Control"_s, u"Shift"_s, u"L"_s};
    // Each chord is a list of modifiers with the key last. One bad chord spoils the whole
    // shortcut, as in the case with an empty second list. Five chords give nothing either, since a
    // QKeySequence holds at most four.
    const struct {
        QVariant shortcut;
        QString shown; // As Qt writes it in a menu.
    } cases[] = {
        {Chords{controlShiftL}, u"Ctrl+Shift+L"_s},
        {Chords{QStringList{u"Control"_s, u"q"_s}}, u"Ctrl+Q"_s},
        {Chords{QStringList{u"Super"_s, u"Alt"_s, u"plus"_s}}, u"Meta+Alt++"_s},
        {Chords{QStringList{u"Ctrl"_s, u"Page_Down"_s}}, u"Ctrl+PgDown"_s},
        {Chords{QVariant(Chords{u"F5"_s})}, u"F5"_s},
        {Chords{Chords{u"Control"_s, 5}}, {}},
        {Chords{QStringList{u"Control"_s, u"x"_s}, QStringList{u"Control"_s, u"comma"_s}}, u"Ctrl+X, Ctrl+,"_s},
        {Chords{QStringList{u"Hyper"_s, u"L"_s}}, {}},
        {Chords{QStringList{u"Control"_s, u"NoSuchKey"_s}}, {}},
        {Chords{QStringList{u"Control"_s, u"Ctrl+L"_s}}, {}},
        {Chords{controlShiftL, QStringList{}}, {}},
        {Chords{QStringList{}}, {}},
        {Chords{controlShiftL, controlShiftL, controlShiftL, controlShiftL, controlShiftL}, {}},
        {u"Ctrl+L"_s, {}},
        {QVariant(), {}},
    };
    for (const auto& [shortcut, shown] : cases) {
        const auto entries = parseMenu({node(1, {{u"label"_s, u"Lock"_s}, {u"shortcut"_s, shortcut}})});
        // A bad shortcut must not cost the entry itself: at() throws if the entry was dropped.
        EXPECT_EQ(entries.at(0).shortcut.toString(QKeySequence::NativeText), shown) << shown.toStdString();
    }
}

TEST(TrayMenuEntry, CutsAMenuThatIsTooDeepOrTooLong)
{
    QVariant nested = node(1000);
    QVariantList wide;
    // The chain is built from the inside out, so node 1 ends up outermost and an id equals its
    // depth. The flat list gets 999 entries.
    for (int id = 999; id > 0; --id) {
        nested = node(id, {}, {nested});
        wide.append(node(id));
    }

    const auto entries = parseMenu({nested});
    const TrayMenuEntry* deepest = &entries.at(0);
    while (!deepest->children.empty())
        deepest = &deepest->children[0];
    EXPECT_EQ(deepest->id, TrayMenuEntry::maximumDepth);
    // The entry at the limit has lost its children, so it is disabled and does not pass for a
    // working one.
    EXPECT_FALSE(deepest->enabled);
    EXPECT_EQ(parseMenu(wide).size(), TrayMenuEntry::maximumChildren);
}

} // namespace
} // namespace Pellmora
