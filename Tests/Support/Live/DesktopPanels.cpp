#include <Support/Live/DesktopPanels.h>

#include <PellmoraDesktop/X11/X11Connection.h>
#include <PellmoraFoundation/Literals.h>
#include <Support/Foundation/Paths.h>

#include <QDir>
#include <QFile>

namespace Pellmora::Testing {

XfcePanel::XfcePanel()
{
    const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME") + u"/xfce4/xfconf/xfce-perchannel-xml"_s;
    QDir().mkpath(folder);
    QFile::remove(folder + u"/xfce4-panel.xml"_s);
    QFile::copy(sourcePath(u"Tests/Support/Live/xfce4-panel.xml"_s), folder + u"/xfce4-panel.xml"_s);
    // The private bus starts no services of its own, so the panel's settings service is started here.
    for (const QFileInfo& architecture : QDir(u"/usr/lib"_s).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString service = architecture.filePath() + u"/xfce4/xfconf/xfconfd"_s;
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
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 1 && fields[1].toInt() == m_panel->processID();
}

} // namespace Pellmora::Testing
