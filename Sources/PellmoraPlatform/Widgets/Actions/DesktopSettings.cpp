#include <PellmoraPlatform/Widgets/Actions/DesktopSettings.h>

#include <PellmoraPlatform/Scripts/ScriptRunner.h>

#include <QStandardPaths>

namespace Pellmora::DesktopSettings {
namespace {

struct Setting {
    QStringView schema;
    QStringView key;
};

constexpr Setting colorScheme{u"org.gnome.desktop.interface", u"color-scheme"};

/// By the desktop's name: a schema may be installed where nothing heeds it.
constexpr std::array<std::pair<QStringView, Setting>, 4> iconSettings{{
    {u"MATE", {u"org.mate.background", u"show-desktop-icons"}},
    {u"X-Cinnamon", {u"org.nemo.desktop", u"show-desktop-icons"}},
    {u"GNOME-Flashback", {u"org.gnome.gnome-flashback", u"desktop"}},
    {u"Unity", {u"org.gnome.desktop.background", u"show-desktop-icons"}},
}};

Setting iconSetting()
{
    const QStringList desktopNames = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':');
    for (const auto& [desktop, setting] : iconSettings) {
        if (desktopNames.contains(desktop))
            return setting;
    }
    throw Error(u"这个桌面不能隐藏或显示桌面图标。"_s);
}

Task<QString> runTool(QString command, Setting setting, QStringList values = {})
{
    const QString tool = u"gsettings"_s;
    const ScriptOutcome outcome = co_await ScriptRunner::runTool(
        QStandardPaths::findExecutable(tool),
        QStringList{command, setting.schema.toString(), setting.key.toString()} + values, ScriptRunner::timeout);
    ThisTask::throwIfCancelled();
    if (outcome.status == 0)
        co_return outcome.output.trimmed();
    throw Error(outcome.errorOutput.isEmpty() ? u"没能运行 gsettings。"_s : outcome.errorOutput.trimmed());
}

/// The value is spelled as the tool prints it.
Task<> change(Setting setting, QString value)
{
    // The tool also reports success when there is nowhere to store the value.
    co_await runTool(u"set"_s, setting, {value});
    if (co_await runTool(u"get"_s, setting) != value)
        throw Error(u"桌面没有采用这项设置。"_s);
}

} // namespace

Task<> setDarkMode(bool dark)
{
    return change(colorScheme, dark ? u"'prefer-dark'"_s : u"'prefer-light'"_s);
}

Task<> toggleDesktopIcons()
{
    co_await setDesktopIcons(co_await runTool(u"get"_s, iconSetting()) == "false"_L1);
}

Task<> setDesktopIcons(bool shown)
{
    co_await change(iconSetting(), shown ? u"true"_s : u"false"_s);
}

} // namespace Pellmora::DesktopSettings
