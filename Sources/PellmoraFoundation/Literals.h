#pragma once

#include <QString>

#include <chrono>

/// The literals that all of Pellmora uses: `u"text"_s`, `"bytes"_ba` and `250ms`.
namespace Pellmora {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

} // namespace Pellmora
