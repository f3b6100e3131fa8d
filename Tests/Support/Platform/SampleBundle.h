#pragma once

#include <PellmoraPlatform/Identity/Bundle.h>

namespace Pellmora::Testing {

/// Lays out a copy of Pellmora whose program only notes, in the file "launched" beside the bundle, that it ran.
Bundle writeSampleBundle(const QString& path, const QString& version = u"1.0"_s);

} // namespace Pellmora::Testing
