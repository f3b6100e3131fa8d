// Whatever layouts a tray program sends one after the other, its menu keeps to the limits and can be drawn.
// The input is a list of layouts, with "icon-data" in Base64.

#include <PellmoraDesktop/Tray/TrayMenu.h>

#include <QApplication>
#include <QJsonDocument>

#include "Fuzzing.h"

namespace Pellmora {
namespace {

using Fuzzing::require;

/// JSON has neither the bus's 32-bit integers nor its bytes.
QVariant asOnTheBus(const QVariant& value)
{
    // JSON numbers arrive as 64-bit integers. One that fits an int is narrowed, while 3000000000,
    // say, keeps its type and so tests the parser with a number of the wrong width.
    if (value.typeId() == QMetaType::LongLong && std::in_range<int>(value.toLongLong()))
        return value.toInt();
    if (value.typeId() == QMetaType::QVariantList) {
        QVariantList list = value.toList();
        std::ranges::transform(list, list.begin(), asOnTheBus);
        return list;
    }
    if (value.typeId() == QMetaType::QVariantMap) {
        QVariantMap map = value.toMap();
        // The range gives references into the local copy, so assigning to member changes the map
        // in place. The key is looked at on every level, as submenus carry icons too.
        for (auto&& [key, member] : map.asKeyValueRange())
            member = key == u"icon-data" ? QByteArray::fromBase64(member.toByteArray()) : asOnTheBus(member);
        return map;
    }
    return value;
}

// The set is shared by the whole recursion, so an id may not come back in another branch either.
// An entry is added before its children are visited, which also catches a child with the id of its
// parent. The root has depth 0.
void checkLimits(const TrayMenuEntry& entry, int depth, QSet<int>& ids)
{
    require(!ids.contains(entry.id), "ids are unique");
    require(depth <= TrayMenuEntry::maximumDepth && entry.children.size() <= TrayMenuEntry::maximumChildren,
            "the size is limited");
    require(entry.label.isValidUtf16() && !entry.label.contains(u'\n'), "a label is one line of text");
    ids.insert(entry.id);
    for (const TrayMenuEntry& child : entry.children)
        checkLimits(child, depth + 1, ids);
}

// Nothing opens a menu here, so the signal is sent by hand. The actions are read only after it, so
// that submenus added in answer to it are visited too.
void fillSubmenus(QMenu& menu)
{
    Q_EMIT menu.aboutToShow();
    for (const QAction* action : menu.actions()) {
        if (auto* submenu = action->menu<QMenu*>())
            fillSubmenus(*submenu);
    }
}

} // namespace

void Fuzzing::check(QByteArrayView input)
{
    // One menu takes the layouts in turn, so each update after the first starts from the entries
    // of the one before.
    TrayMenu menu;
    // Input that is not JSON gives an empty list. The loop is then skipped and an empty menu is
    // drawn.
    for (const QVariant& layout : asOnTheBus(QJsonDocument::fromJson(input.toByteArray()).toVariant()).toList()) {
        const TrayMenuEntry root = TrayMenuEntry::parse(layout);
        QSet<int> ids;
        checkLimits(root, 0, ids);
        menu.setEntries(root.children);
        fillSubmenus(menu);
        require(menu.actions().size() == std::ssize(root.children), "the menu shows the last layout");
    }
    menu.grab(QRect(0, 0, 200, 200));
    QApplication::sendPostedEvents();
}

} // namespace Pellmora

// NOLINTNEXTLINE(readability-identifier-naming)
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Qt picks its platform plugin while the application object is built, so this has to come
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    [[maybe_unused]] static const auto* const application = new QApplication(*argc, *argv);
    return 0;
}
