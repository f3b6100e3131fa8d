// The tray beside the trays of desktop panels that we did not write, with programs that know only the embedded kind.

#include <PellmoraDesktop/X11/X11Connection.h>
#include <Support/Foundation/Await.h>
#include <Support/Foundation/Paths.h>
#include <Support/Live/LiveDesktop.h>

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>

namespace Pellmora {
namespace {

using namespace Testing;

/// xfce4-panel with its notification area, in a panel along the top of the screen.
class XfcePanel {
public:
    XfcePanel()
    {
        const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME") + u"/xfce4/xfconf/xfce-perchannel-xml"_s;
        QDir().mkpath(folder);
        QFile::remove(folder + u"/xfce4-panel.xml"_s);
        QFile::copy(sourcePath(u"Tests/PellmoraDesktop/Tray/Programs/xfce4-panel.xml"_s),
                    folder + u"/xfce4-panel.xml"_s);
        // The private bus starts no services of its own, so the panel's settings service is started here.
        for (const QFileInfo& architecture : QDir(u"/usr/lib"_s).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString service = architecture.filePath() + u"/xfce4/xfconf/xfconfd"_s;
            if (!settings && QFile::exists(service))
                settings.emplace(service);
        }
        panel.emplace(u"xfce4-panel"_s);
    }

    /// Its notification area runs in a process of its own, which the panel starts.
    [[nodiscard]] bool owns(std::int32_t process) const
    {
        QFile file(u"/proc/%1/stat"_s.arg(process));
        if (process == panel->processID())
            return true;
        if (!file.open(QIODevice::ReadOnly))
            return false;
        // The parent follows the name, which is in brackets and may hold spaces.
        const QByteArray line = file.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        return fields.size() > 1 && fields[1].toInt() == panel->processID();
    }

    std::optional<ChildProcess> settings;
    std::optional<ChildProcess> panel;
};

/// The process whose top-level window holds the program's tray icon, shown; 0 when it is held by a window that names
/// no process, such as those of our own tray, and nothing when no icon of the program is shown.
std::optional<std::int32_t> trayHolding(const ChildProcess& program)
{
    const auto x11 = X11Connection::open();
    const auto processOf = [&](xcb_window_t window) {
        return static_cast<std::int32_t>(x11->value(window, "_NET_WM_PID").value_or(0));
    };
    const auto isShownIcon = [&](xcb_window_t window) {
        const auto attributes =
            x11->reply(xcb_get_window_attributes_reply, xcb_get_window_attributes(x11->xcb(), window));
        const auto geometry = x11->reply(xcb_get_geometry_reply, xcb_get_geometry(x11->xcb(), window));
        return attributes && geometry && attributes->map_state == XCB_MAP_STATE_VIEWABLE && geometry->width <= 64
               && geometry->height <= 64;
    };
    // `holder` is the process of the nearest window above that names one.
    const std::function<std::optional<std::int32_t>(xcb_window_t, std::int32_t)> search = [&](xcb_window_t window,
                                                                                              std::int32_t holder) {
        const auto tree = x11->reply(xcb_query_tree_reply, xcb_query_tree(x11->xcb(), window));
        if (!tree)
            return std::optional<std::int32_t>();
        for (const xcb_window_t child :
             std::span(xcb_query_tree_children(tree.get()), xcb_query_tree_children_length(tree.get()))) {
            const std::int32_t process = processOf(child);
            if (process == program.processID() && isShownIcon(child))
                return std::optional(holder);
            if (const auto found = search(child, process != 0 ? process : holder))
                return found;
        }
        return std::optional<std::int32_t>();
    };
    return search(x11->root(), 0);
}

class OtherTraysTest : public testing::Test {
protected:
    void startPrograms()
    {
        for (const QString& name : {u"parcellite"_s, u"volumeicon"_s, u"nm-applet"_s})
            programs.emplace_back(name);
    }

    /// On our bar, or in the panel's tray.
    [[nodiscard]] testing::AssertionResult allAreHeldBy(const XfcePanel* panel)
    {
        const auto isHeld = [&](const ChildProcess& program) {
            const auto holder = trayHolding(program);
            const bool isOurs = holder == 0 && !live.itemsOf(program).empty();
            const bool isPanels = holder && panel && panel->owns(*holder) && live.itemsOf(program).empty();
            return panel ? isPanels : isOurs;
        };
        if (eventually([&] { return std::ranges::all_of(programs, isHeld); }, 30s))
            return testing::AssertionSuccess();
        auto failure = testing::AssertionFailure();
        for (const ChildProcess& program : programs) {
            failure << program.processID() << " is held by " << testing::PrintToString(trayHolding(program)) << " with "
                    << live.itemsOf(program).size() << " items on our bar; ";
        }
        return failure;
    }

    LiveDesktop live;
    std::list<ChildProcess> programs;
};

TEST_F(OtherTraysTest, IconsGoToAPanelThatComesAndComeBackWhenItGoes)
{
    startPrograms();
    ASSERT_TRUE(allAreHeldBy(nullptr));

    std::optional<XfcePanel> xfce(std::in_place);
    EXPECT_TRUE(allAreHeldBy(&*xfce));

    xfce.reset();
    EXPECT_TRUE(allAreHeldBy(nullptr));
}

TEST_F(OtherTraysTest, ATrayThatWasThereFirstLeavesItsIconsToUs)
{
    live.stop();
    std::optional<XfcePanel> xfce(std::in_place);
    live.start();
    startPrograms();
    ASSERT_TRUE(allAreHeldBy(&*xfce));

    xfce.reset();
    EXPECT_TRUE(allAreHeldBy(nullptr));
}

} // namespace
} // namespace Pellmora
