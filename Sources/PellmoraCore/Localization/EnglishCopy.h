#pragma once

#include <QHash>
#include <QList>
#include <QStringView>

#include <optional>

/// The data that L10n translates with. The texts are compiled in and never copied; what indexes them is built on first
/// use, so a Chinese interface pays for none of it.
namespace Pellmora::EnglishCopy {

struct Row {
    QStringView chinese;
    QStringView english;
};

/// The rows of EnglishRows.inc, in their order.
[[nodiscard]] QList<Row> rows();
/// The same rows by their Chinese text.
[[nodiscard]] const QHash<QStringView, QStringView>& table();
/// The rows that have a placeholder, but not at their very beginning.
[[nodiscard]] const QList<Row>& templates();

/// The English name of a built-in item.
[[nodiscard]] std::optional<QStringView> name(QStringView chinese);
/// Whether sentences are composed of this text, a full-width colon and a reason.
[[nodiscard]] bool isCompositionPrefix(QStringView text);

} // namespace Pellmora::EnglishCopy
