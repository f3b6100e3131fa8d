#pragma once

#include <QObject>
#include <QPointer>

class QFileDialog;

namespace Pellmora {

/// Asks for a file or a folder in a dialog, without blocking. For QML and C++ alike. Cancelling emits nothing.
class FileChooser : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString folder MEMBER folder)
    Q_PROPERTY(QStringList patterns MEMBER patterns)

public:
    using QObject::QObject;
    ~FileChooser() override;

    /// Already translated.
    QString title;
    /// Where the dialog starts; the home folder if empty.
    QString folder;
    /// Such as "*.png"; without any, every file is offered.
    QStringList patterns;

    Q_INVOKABLE void chooseFile();
    Q_INVOKABLE void chooseFolder();
    Q_INVOKABLE void chooseFileOrFolder();
    /// Asks before it answers with a file that exists. A name typed without a suffix gets the suggestion's.
    Q_INVOKABLE void chooseDestination(const QString& suggestedName);

Q_SIGNALS:
    void chosen(const QString& path);

private:
    [[nodiscard]] QFileDialog& makeDialog();
    static void present(QFileDialog& dialog, const QString& acceptTitle);

    QPointer<QFileDialog> m_dialog;
};

} // namespace Pellmora
