/*
 * Runs the program's windows over the rig and finds them as a user would, by what they show. A
 * search goes through the application's top-level windows, takes the view host from each visible
 * Quick window and asks it for the named item.
 */
#include <Support/App/WindowsRig.h>

#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace Pellmora::Testing {
namespace {

ViewHost* hostOf(QWindow* window)
{
    const auto* quick = qobject_cast<QQuickWindow*>(window);
    if (!quick || !quick->isVisible())
        return nullptr;
    // The first child with a QML context decides, even if its context has no host; later children
    // aren't asked.
    for (const QQuickItem* item : quick->contentItem()->childItems()) {
        if (const QQmlContext* context = qmlContext(item))
            return context->contextProperty(u"Host"_s).value<ViewHost*>();
    }
    return nullptr;
}

ViewHost* hostShowing(const QString& itemName)
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (ViewHost* host = hostOf(window); host && ViewDriver(*host).has(itemName))
            return host;
    }
    return nullptr;
}

} // namespace

AppWindows& WindowsRig::start(const QMap<QString, QString>& information)
{
    // The old windows go before the application starts again, as they were built over the earlier
    // model.
    m_windows.reset();
    app.start();
    m_windows =
        std::make_unique<AppWindows>(model(), stage.engine, app.dockPresence, Bundle{.information = information});
    return *m_windows;
}

ViewDriver WindowsRig::windowWith(const QString& itemName)
{
    if (!eventually([&] { return hasWindowWith(itemName); }))
        throw std::runtime_error("No window shows " + itemName.toStdString());
    // The wait only tells that a window exists, so the host is looked up afresh.
    return ViewDriver(*hostShowing(itemName));
}

bool WindowsRig::hasWindowWith(const QString& itemName)
{
    return hostShowing(itemName) != nullptr;
}

bool WindowsRig::isInTaskBar() const
{
    // Reads the activation policy of our own application on the fake desktop; no real task bar is
    // involved.
    return app.bar.desktop.applications.own().activationPolicy == ActivationPolicy::regular;
}

} // namespace Pellmora::Testing
