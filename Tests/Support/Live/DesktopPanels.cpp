/*
 * Starts real desktop panels with a tray and asks the X server what became of a program's icons.
 * The panels get their configuration on disk before they start. The queries each open a connection
 * of their own and walk the window tree afresh, so they tell the state of the moment and keep
 * nothing between calls. A window belongs to a program if its _NET_WM_PID property says so, while
 * the maker of a holding window is found through the connection's processOf.
 */
#include <Support/Live/DesktopPanels.h>

#include <PellmoraDesktop/X11/X11Connection.h>
#include <PellmoraFoundation/Literals.h>
#include <Support/Foundation/Paths.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <span>

namespace Pellmora::Testing {

XfcePanel::XfcePanel()
{
    const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME") + u"/xfce4/xfconf/xfce-perchannel-xml"_s;
    QDir().mkpath(folder);
    // QFile::copy does not overwrite, so a file left by an earlier panel would otherwise stay in
    // force.
    QFile::remove(folder + u"/xfce4-panel.xml"_s);
    QFile::copy(sourcePath(u"Tests/Support/Live/xfce4-panel.xml"_s), folder + u"/xfce4-panel.xml"_s);
    // The private bus starts no services of its own, so the panel's settings service is started here.
    for (const QFileInfo& architecture : QDir(u"/usr/lib"_s).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString service = architecture.filePath() + u"/xfce4/xfconf/xfconfd"_s;
        // Libraries lie in a folder for each architecture, and the first one that has the service
        // is used.
        if (!m_settings && QFile::exists(service))
            m_settings.emplace(service);
    }
    m_panel.emplace(u"xfce4-panel"_s);
}

double XfcePanel::height() const
{
    const auto x11 = X11Connection::open();
    for (const std::uint32_t window : x11->values(x11->root(), "_NET_CLIENT_LIST")) {
        const auto strut = x11->values(window, "_NET_WM_STRUT_PARTIAL");
        // The strut lists left, right, top and bottom in that order, so {0, 0, 28, 0, ...} gives
        // 28. A window without the property has too few values and is passed over.
        if (x11->value(window, "_NET_WM_PID") == std::uint32_t(m_panel->processID()) && strut.size() > 2)
            return strut[2];
    }
    return 0;
}

bool XfcePanel::owns(std::int32_t process) const
{
    if (process == m_panel->processID())
        return true;
    QFile file(u"/proc/%1/stat"_s.arg(process));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The parent follows the name, which is in brackets and may hold spaces.
    const QByteArray line = file.readAll();
    // For "812 (a (b) c) S 640 ..." the last bracket ends the name, and skipping it and the space
    // leaves "S 640 ...". Field 0 is then the state and field 1 the parent, 640. Only a direct
    // child of the panel matches.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 1 && fields[1].toInt() == m_panel->processID();
}

namespace {

// Writes the configuration and gives its path. It runs while the base class's arguments are
// evaluated, so the file is there before the panel starts.
QString lxqtConfiguration()
{
    const QString path = qEnvironmentVariable("XDG_CONFIG_HOME") + u"/lxqt/tray-panel.conf"_s;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("[panel1]\nplugins=tray\nposition=Bottom\n\n[tray]\ntype=tray\n");
    return path;
}

} // namespace

LxqtPanel::LxqtPanel()
    : ChildProcess(u"lxqt-panel"_s, {u"--configfile"_s, lxqtConfiguration()})
{
}

std::vector<std::int32_t> iconHolders(const ChildProcess& program)
{
    // In pixels, and for both sides. A larger window of the program is not taken for an icon, but
    // its children are still searched.
    constexpr int largestIcon = 64;
    const auto x11 = X11Connection::open();
    const auto isShownIcon = [&](xcb_window_t window) {
        if (x11->value(window, "_NET_WM_PID") != std::uint32_t(program.processID()))
            return false;
        const auto attributes =
            x11->reply(xcb_get_window_attributes_reply, xcb_get_window_attributes(x11->xcb(), window));
        const auto geometry = x11->reply(xcb_get_geometry_reply, xcb_get_geometry(x11->xcb(), window));
        // Viewable means that the window and all its ancestors are mapped, so an icon in a hidden
        // holder does not count.
        return attributes && geometry && attributes->map_state == XCB_MAP_STATE_VIEWABLE
               && geometry->width <= largestIcon && geometry->height <= largestIcon;
    };
    std::vector<std::int32_t> holders;
    // Goes down the whole tree and stops at each icon found. The parent at that point is the
    // window that holds the icon, and the root as parent means that nothing does.
    const std::function<void(xcb_window_t)> search = [&](xcb_window_t parent) {
        const auto tree = x11->reply(xcb_query_tree_reply, xcb_query_tree(x11->xcb(), parent));
        // A window may vanish between being listed and being asked about.
        if (!tree)
            return;
        for (const xcb_window_t child :
             std::span(xcb_query_tree_children(tree.get()), xcb_query_tree_children_length(tree.get()))) {
            if (!isShownIcon(child))
                search(child);
            else if (parent == x11->root())
                holders.push_back(0);
            else
                holders.push_back(static_cast<std::int32_t>(x11->processOf(parent).value_or(0)));
        }
    };
    search(x11->root());
    return holders;
}

std::int32_t trayOwner()
{
    const auto x11 = X11Connection::open();
    // Each screen has a tray selection of its own, _NET_SYSTEM_TRAY_S0 for screen 0.
    const xcb_atom_t selection = x11->atom("_NET_SYSTEM_TRAY_S" + QByteArray::number(x11->screenNumber()));
    const auto answer = x11->reply(xcb_get_selection_owner_reply, xcb_get_selection_owner(x11->xcb(), selection));
    return answer && answer->owner != XCB_NONE ? static_cast<std::int32_t>(x11->processOf(answer->owner).value_or(0))
                                               : 0;
}

ProgramWindows windowsOf(const ChildProcess& program)
{
    const auto x11 = X11Connection::open();
    const auto isProgram = [&](xcb_window_t window) {
        return x11->value(window, "_NET_WM_PID") == std::uint32_t(program.processID());
    };
    const auto attributes = [&](xcb_window_t window) {
        return x11->reply(xcb_get_window_attributes_reply, xcb_get_window_attributes(x11->xcb(), window));
    };
    // True if a window of the program lies at any depth below this one. Neither size nor
    // visibility is checked here, unlike in the search for icon holders.
    const std::function<bool(xcb_window_t)> holdsIcon = [&](xcb_window_t window) {
        const auto tree = x11->reply(xcb_query_tree_reply, xcb_query_tree(x11->xcb(), window));
        return tree
               && std::ranges::any_of(
                   std::span(xcb_query_tree_children(tree.get()), xcb_query_tree_children_length(tree.get())),
                   [&](xcb_window_t child) { return isProgram(child) || holdsIcon(child); });
    };
    ProgramWindows found;
    const auto tree = x11->reply(xcb_query_tree_reply, xcb_query_tree(x11->xcb(), x11->root()));
    for (const xcb_window_t topLevel :
         std::span(xcb_query_tree_children(tree.get()), xcb_query_tree_children_length(tree.get()))) {
        const auto shown = attributes(topLevel);
        if (!shown || shown->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        if (isProgram(topLevel)) {
            // Menus bypass the window manager by setting override-redirect, and an ordinary window
            // of the program does not. One such window is enough, whatever comes after it.
            found.showsMenu |= shown->override_redirect != 0;
        } else if (holdsIcon(topLevel)) {
            const auto geometry = x11->reply(xcb_get_geometry_reply, xcb_get_geometry(x11->xcb(), topLevel));
            // The position is relative to the parent, which for a top-level window is the root, so
            // it is a place on the screen. If several windows hold an icon, the last in stacking
            // order remains.
            found.holder = QPoint(geometry->x, geometry->y);
        }
    }
    return found;
}

} // namespace Pellmora::Testing
