/*
 * Fills a QQuickWindow with one QML item and keeps its title, theme and tool tip up to date. The
 * constructor makes the context, the theme object and the window; a subclass must then call
 * load(), since root() and settledSize() need the item that it creates. Changes of theme and
 * language arrive from objects that the engine hands out, while the window's own events drive the
 * signals and dismiss the tip.
 */
#include <PellmoraViews/ViewHost.h>

#include <PellmoraCore/Localization/InterfaceLanguageCenter.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraDesktop/Theme/DesktopTheme.h>
#include <PellmoraFoundation/Literals.h>
#include <PellmoraViews/Items/LayOut.h>
#include <PellmoraViews/TipWindow.h>
#include <PellmoraViews/ViewEngine.h>
#include <PellmoraViews/ViewTypes.h>

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace Pellmora {

namespace {

Q_LOGGING_CATEGORY(viewsLog, "pellmora.views")

} // namespace

// Members are built in the header's order: create() needs the context to make the theme. They go
// in reverse, so the view is destroyed before the theme and context that its bindings read.
ViewHost::ViewHost(ViewEngine& engine)
    : m_engine(engine)
    , m_context(std::make_unique<QQmlContext>(&engine.qml()))
    , m_theme(create({u"%1.ViewTheme"_s.arg(QLatin1StringView(kitModule))}))
    , m_window(std::make_unique<QQuickWindow>())
{
    // Without the theme's file an empty object stands in, so applyTheme() still has something to
    // set properties on.
    if (!m_theme)
        m_theme = std::make_unique<QObject>();
    // Not singletons, because each window may have an appearance of its own.
    m_context->setContextProperty(u"Theme"_s, m_theme.get());
    applyTheme();

    m_window->installEventFilter(this);
    connect(m_window.get(), &QWindow::visibleChanged, this, &ViewHost::visibilityChanged);
    connect(&engine.theme(), &DesktopTheme::changed, this, &ViewHost::applyTheme);
    connect(&engine.languages(), &InterfaceLanguageCenter::changed, this, &ViewHost::applyTitle);
}

ViewHost::~ViewHost()
{
    // The window is destroyed after this body has run, and may still send events or hide itself
    // then. Those must not reach a host that is half gone.
    m_window->removeEventFilter(this);
    m_window->disconnect(this);
}

void ViewHost::load(const View& view)
{
    // Set before create(), because the view's bindings may look up `Host` while it is being built.
    m_context->setContextProperty(u"Host"_s, this);
    std::unique_ptr<QObject> object(create(view));
    const bool isItem = qobject_cast<QQuickItem*>(object.get()) != nullptr;
    if (object && !isItem)
        qCCritical(viewsLog) << "The view" << view.type << "is not an item";
    // An object that is not an item stays with the local pointer and is freed on return. Setting
    // the parent item below only makes the item visible; m_root keeps owning it.
    m_root.reset(isItem ? static_cast<QQuickItem*>(object.release()) : new QQuickItem);
    m_root->setParentItem(m_window->contentItem());
}

QObject* ViewHost::create(const View& view) const
{
    QQmlComponent component(m_context->engine(), ViewEngine::urlOf(view.type));
    QObject* object =
        component.isReady() ? component.createWithInitialProperties(view.properties, m_context.get()) : nullptr;
    if (component.isError())
        qCCritical(viewsLog).noquote() << component.errorString();
    return object;
}

QWindow& ViewHost::window() const
{
    return *m_window;
}

bool ViewHost::isShown() const
{
    return m_window->isVisible();
}

QSize ViewHost::settledSize() const
{
    const auto implicitSize = [this] { return QSize(qCeil(m_root->implicitWidth()), qCeil(m_root->implicitHeight())); };

    // Text wraps only once it has a width, and its new height then travels back up through the layouts.
    constexpr int mostPasses = 4;
    // Stops at the first pass that changes nothing; the limit ends layouts that never settle.
    for (int pass = 0; pass < mostPasses; ++pass) {
        const QSize before = implicitSize();
        layOut(*m_root);
        if (implicitSize() == before)
            break;
    }
    // An empty view, such as the substitute from load(), still gets a size of one pixel.
    return implicitSize().expandedTo({1, 1});
}

void ViewHost::setTitle(const QString& title)
{
    m_title = title;
    applyTitle();
}

void ViewHost::applyTitle()
{
    m_window->setTitle(L10n::translate(m_title));
}

void ViewHost::setAppearance(ViewAppearance appearance)
{
    m_appearance = appearance;
    applyTheme();
}

bool ViewHost::isDark() const
{
    return m_appearance == ViewAppearance::system ? m_engine.theme().isDark() : m_appearance == ViewAppearance::dark;
}

void ViewHost::applyTheme()
{
    m_theme->setProperty("dark", isDark());
    m_theme->setProperty("reducesMotion", m_engine.theme().reducesMotion());
}

void ViewHost::close()
{
    m_window->hide();
}

void ViewHost::visibilityChanged(bool visible)
{
    Q_EMIT shownChanged();
    if (visible)
        return;
    m_tip.reset();
    // A window hidden and shown again at once reports no closing, and a host destroyed before the
    // timer fires is not called.
    QTimer::singleShot(0, this, [this] {
        if (!isShown())
            Q_EMIT closed();
    });
}

void ViewHost::showTip(QObject* owner, const QString& text)
{
    // Replaces any earlier tip, and the delay starts afresh.
    m_tip = std::make_unique<TipWindow>(owner, text, isDark());
}

void ViewHost::hideTip(QObject* owner)
{
    // Another item may have put up its own tip by now, which a late request from the former owner
    // must leave alone.
    if (m_tip && m_tip->belongsTo(owner))
        m_tip.reset();
}

bool ViewHost::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusOut: Q_EMIT deactivated(); break;
    case QEvent::KeyPress:
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel: m_tip.reset(); break;
    default: break;
    }
    // The events are only observed; the window still has to handle them.
    return false;
}

} // namespace Pellmora

#include "moc_ViewHost.cpp"
