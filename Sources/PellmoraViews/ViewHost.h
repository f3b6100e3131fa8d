#pragma once

#include <QObject>
#include <QVariantMap>

#include <memory>

class QQmlContext;
class QQuickItem;
class QQuickWindow;
class QWindow;

namespace Pellmora {

class TipWindow;
class ViewEngine;

/// A QML type, named after its file, and the values of its required properties. Objects among them must outlive the
/// host that shows the view.
struct View {
    QString type;
    QVariantMap properties;
};

enum class ViewAppearance { system, light, dark };

/// What `ViewWindow` and `ViewPanel` share: a window that one view fills. The view knows it as `Host`, and the
/// window's colours and type as `Theme`. Building a host starts the engine, so build it on first use.
class ViewHost : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged)
    Q_PROPERTY(int margin READ margin NOTIFY marginChanged)

public:
    ~ViewHost() override;

    [[nodiscard]] ViewEngine& engine() const { return m_engine; }
    [[nodiscard]] QWindow& window() const;
    /// Throws nothing: a view that fails to load is logged, and an empty item takes its place.
    [[nodiscard]] QQuickItem& root() const { return *m_root; }

    [[nodiscard]] bool isShown() const;
    /// The room for a shadow between the window's edge and the view.
    [[nodiscard]] virtual int margin() const { return 0; }

    /// A source text: it is translated now, and again when the language changes.
    void setTitle(const QString& title);
    [[nodiscard]] ViewAppearance appearance() const { return m_appearance; }
    void setAppearance(ViewAppearance appearance);

    /// Hides the window. The view lives on, and can be presented again.
    Q_INVOKABLE void close();

    Q_INVOKABLE void showTip(QObject* owner, const QString& text);
    Q_INVOKABLE void hideTip(QObject* owner);

Q_SIGNALS:
    void shownChanged();
    void marginChanged();
    /// The window was hidden, by the user or by `close()`. It comes from the event loop, and only if the window is
    /// still hidden by then. To release the host in answer, connect with `Qt::QueuedConnection`.
    void closed();
    /// The keyboard went to another window.
    void deactivated();

protected:
    explicit ViewHost(ViewEngine& engine);

    /// The last step of a subclass's constructor, since the view reads the host's properties.
    void load(const View& view);
    [[nodiscard]] QQuickWindow& quickWindow() const { return *m_window; }
    [[nodiscard]] QObject& theme() const { return *m_theme; }
    /// The size that the view asks for, once its layouts have settled.
    [[nodiscard]] QSize settledSize() const;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] QObject* create(const View& view) const;
    [[nodiscard]] bool isDark() const;
    void applyTheme();
    void applyTitle();
    void visibilityChanged(bool visible);

    ViewEngine& m_engine;
    ViewAppearance m_appearance = ViewAppearance::system;
    QString m_title;
    std::unique_ptr<TipWindow> m_tip;
    std::unique_ptr<QQmlContext> m_context;
    std::unique_ptr<QObject> m_theme;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_root;
};

} // namespace Pellmora
