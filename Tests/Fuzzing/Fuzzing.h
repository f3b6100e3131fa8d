#pragma once

#include <QByteArrayView>
#include <QString>

/// What the fuzzers share. Each defines `check`; a crash, a sanitizer's report, an exception that escapes or a failed
/// `require` is a finding.
namespace Pellmora::Fuzzing {

void check(QByteArrayView input);

void require(bool holds, const char* promise);

/// Puts `contents` into a file in a temporary folder that holds nothing else, and returns its path.
[[nodiscard]] QString soleFile(QByteArrayView contents);

} // namespace Pellmora::Fuzzing
