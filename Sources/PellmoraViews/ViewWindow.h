#pragma once

#include <PellmoraViews/ViewHost.h>

#include <QRect>

namespace Pellmora {

struct ViewWindowOptions {
    /// A source text.
    QString title;
    /// Without one, the window keeps the size that the view asks for.
    QSize size;
    /// With one, the user can resize the window.
    QSize minimumSize;
};

/// An ordinary window with a title bar. Ctrl-W closes it.
class ViewWindow final : public ViewHost {
    Q_OBJECT

public:
    ViewWindow(ViewEngine& engine, const View& view, const ViewWindowOptions& options = {});

    /// Shows the window, the first time in the middle of the pointer's screen, and gives it the keyboard.
    void present();

    /// Takes up a frame of an earlier time, unless that is no longer on a screen.
    void restoreFrame(const QRect& frame);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    Q_SLOT void applyBackground();
    void followViewSize();
    void fixSize(QSize size);
    void centre();

    bool m_placed = false;
};

} // namespace Pellmora
