#pragma once

#include <QImage>
#include <QObject>

#include <optional>

namespace Pellmora {

class AppDocument;

/// The picture that the user chose for Pellmora's status item. It is a file beside the configuration, and stays in step
/// with it: when the commit that goes with a new file fails, the old file comes back.
class CustomIcon final : public QObject {
    Q_OBJECT

public:
    /// The file lies in `folder`, beside the configuration.
    CustomIcon(AppDocument& document, QString folder);

    /// Null when there is none. It is 18 points square, at two pixels to the point.
    [[nodiscard]] const QImage& image() const;

    /// Grows whenever the file changes.
    [[nodiscard]] int revision() const { return m_revision; }

    void choose(const QString& picturePath);

    /// The file's contents. Both throw `FileError`; writing nothing removes the file.
    [[nodiscard]] std::optional<QByteArray> read() const;
    void write(const std::optional<QByteArray>& contents);

    /// Like `write`, but a failure becomes the error message.
    void restore(const std::optional<QByteArray>& contents);

Q_SIGNALS:
    /// The picture has changed.
    void changed();

private:
    [[nodiscard]] QString path() const;

    AppDocument& m_document;
    QString m_folder;
    int m_revision = 0;
    mutable std::optional<QImage> m_image;
};

} // namespace Pellmora
