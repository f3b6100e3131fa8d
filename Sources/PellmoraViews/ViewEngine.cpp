/*
 * Owns the shared QML engine and builds it on the first call of qml(). start() picks the renderer
 * and registers the kit's types before it makes the engine, then keeps the engine's language in
 * step with the language center. urlOf() needs no engine, and finds files below the same import
 * path that the engine gets.
 */
#include <PellmoraViews/ViewEngine.h>

#include <PellmoraCore/Localization/InterfaceLanguageCenter.h>
#include <PellmoraFoundation/Literals.h>
#include <PellmoraViews/FileChooser.h>
#include <PellmoraViews/Items/Bubble.h>
#include <PellmoraViews/Items/GradientFill.h>
#include <PellmoraViews/Items/Picture.h>
#include <PellmoraViews/Items/ShadowImages.h>
#include <PellmoraViews/Items/SymbolImage.h>
#include <PellmoraViews/Items/WrappingLayout.h>
#include <PellmoraViews/KeyedListModel.h>
#include <PellmoraViews/Kit.h>
#include <PellmoraViews/Presenter.h>
#include <PellmoraViews/ViewTypes.h>

#include <QCoreApplication>
#include <QDir>
#include <QQuickWindow>

namespace Pellmora {

namespace {

// Relative to the executable, so the installed tree can be moved: a program in /opt/x/bin reads
// /opt/x/share/pellmora/qml.
QString importPath()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + u"/../share/pellmora/qml"_s);
}

void registerKitTypes()
{
    registerViewType<Bubble>(kitModule);
    registerViewType<FileChooser>(kitModule);
    registerViewType<GradientFill>(kitModule);
    registerViewType<KeyedListModel>(kitModule);
    registerViewType<Picture>(kitModule);
    registerViewType<SymbolImage>(kitModule);
    registerViewType<WrappingLayout>(kitModule);
    [[maybe_unused]] static const int presenter =
        qmlRegisterUncreatableType<Presenter>(kitModule, 1, 0, "Presenter", {});
    [[maybe_unused]] static const int kit =
        qmlRegisterSingletonType<Kit>(kitModule, 1, 0, "Kit", [](QQmlEngine*, QJSEngine*) { return new Kit; });
}

} // namespace

ViewEngine::ViewEngine(const DesktopTheme& theme, InterfaceLanguageCenter& languages)
    : m_theme(theme)
    , m_languages(languages)
{
}

// Defined here because the header only declares QQmlEngine, and the unique_ptr needs the whole
// type to delete it.
ViewEngine::~ViewEngine() = default;

QQmlEngine& ViewEngine::qml()
{
    if (!isStarted())
        start();
    return *m_engine;
}

QUrl ViewEngine::urlOf(const QString& type)
{
    if (QDir::isAbsolutePath(type))
        return QUrl::fromLocalFile(type);
    // A type's name has no dots, so all before the last one is the module.
    const QString qualified = type.contains(u'.') ? type : u"%1.%2"_s.arg(QLatin1StringView(viewModule), type);
    // "Pellmora.Views.Name" becomes Pellmora/Views/Name.qml below the import path.
    return QUrl::fromLocalFile(u"%1/%2.qml"_s.arg(importPath(), QString(qualified).replace(u'.', u'/')));
}

// The graphics API has to be chosen before the first QQuickWindow exists. ViewHost keeps to that
// by asking for the engine before it makes its window.
void ViewEngine::start()
{
    // A third of the memory and a fifth of the time of OpenGL without a GPU, and the same pixels everywhere.
    if (QQuickWindow::sceneGraphBackend() != u"software")
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    registerKitTypes();

    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath(importPath());
    // The engine takes ownership of the provider.
    m_engine->addImageProvider(u"shadow"_s, new ShadowImages);
    applyLanguage();
    // Connected only now, since applyLanguage() needs m_engine.
    connect(&m_languages, &InterfaceLanguageCenter::changed, this, &ViewEngine::applyLanguage);
}

void ViewEngine::applyLanguage()
{
    m_engine->setUiLanguage(m_languages.language().rawValue());
}

} // namespace Pellmora
