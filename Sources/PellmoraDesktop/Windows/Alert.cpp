/*
 * Builds the alert as a dialog inside a coroutine, shows it without blocking and suspends until it
 * finishes. The handlers of the buttons and the box write into a local answer, which is returned
 * afterwards. Closing the window leaves the button absent, but a ticked box is still reported.
 */
#include <PellmoraDesktop/Windows/Alert.h>

#include <PellmoraFoundation/Literals.h>
#include <PellmoraFoundation/Tasks/Signals.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Pellmora {
namespace {

constexpr int contentWidth = 280;
constexpr int iconSide = 64;
constexpr int margin = 20;

// The `#message` rule matches the object name given to `paragraph`; the informative text keeps the
// general 12 pixels.
constexpr auto styleSheet = R"(
    QLabel, QCheckBox { font-size: 12px; }
    QLabel#message { font-size: 14px; font-weight: bold; }
    QPushButton { font-size: 13px; min-height: 26px; border: 2px solid transparent; border-radius: 8px; outline: none;
                  background: rgba(128, 128, 128, 20%); }
    QPushButton:pressed { background: rgba(128, 128, 128, 35%); }
    QPushButton:default { background: palette(highlight); color: palette(highlighted-text); }
)"_L1;

QLabel* paragraph(const QString& name, const QString& text)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    // Without this, a text that looks like markup would be rendered as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter);
    // The fixed width settles where lines wrap, and with that the height.
    label->setFixedWidth(contentWidth);
    return label;
}

QLabel* applicationIcon()
{
    auto* label = new QLabel;
    label->setPixmap(QApplication::windowIcon().pixmap(iconSide));
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

} // namespace

Task<Alert::Answer> present(Alert alert)
{
    Alert::Answer answer;
    // The dialog and the answer live in the coroutine's frame, so the handlers may refer to them
    // across the wait, and the window goes when the frame does.
    QDialog dialog;
    dialog.setObjectName(u"alert"_s);
    dialog.setAccessibleName(alert.message);
    dialog.setStyleSheet(styleSheet);
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);

    auto* column = new QVBoxLayout(&dialog);
    // The window always has the size its contents ask for, and cannot be resized by hand.
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(8);
    column->addWidget(applicationIcon());
    column->addWidget(paragraph(u"message"_s, alert.message));
    column->addWidget(paragraph(u"informativeText"_s, alert.informativeText));
    column->addSpacing(6);

    for (qsizetype index = 0; index < alert.buttons.size(); ++index) {
        auto* button = new QPushButton(alert.buttons[index]);
        column->addWidget(button);
        button->setDefault(index == 0);
        // The index is captured by value, as the loop has ended long before a click. The answer is
        // set before `accept`, which ends the wait.
        QObject::connect(button, &QPushButton::clicked, &dialog, [&, index] {
            answer.button = index;
            dialog.accept();
        });
    }
    if (!alert.checkBoxTitle.isEmpty()) {
        auto* box = new QCheckBox(alert.checkBoxTitle);
        // In the dark, the box would be as dark as a text field and have no outline to show it by.
        QPalette palette = box->palette();
        // A window colour of 50, 50, 50 has a lightness of about 0.2, and so gives the box a base
        // of 100, 100, 100.
        if (palette.color(QPalette::Window).lightnessF() < 0.5F)
            palette.setColor(QPalette::Base, palette.color(QPalette::Window).lighter(200));
        box->setPalette(palette);
        column->addWidget(box, 0, Qt::AlignHCenter);
        QObject::connect(box, &QCheckBox::toggled, &dialog, [&](bool isTicked) { answer.isBoxTicked = isTicked; });
    }

    dialog.show();
    dialog.activateWindow();
    // `finished` also comes when the dialog is closed or dismissed with Escape, so that ends the
    // wait as well.
    co_await nextSignal(&dialog, &QDialog::finished);
    co_return answer;
}

} // namespace Pellmora
