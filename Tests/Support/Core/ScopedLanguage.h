#pragma once

#include <PellmoraCore/Localization/InterfaceLanguage.h>

namespace Pellmora::Testing {

/// Puts an interface language in force for the length of a test.
class ScopedLanguage {
public:
    explicit ScopedLanguage(InterfaceLanguage language) { InterfaceLanguage::overrideCurrent(language); }
    ~ScopedLanguage() { InterfaceLanguage::overrideCurrent(m_previous); }
    Q_DISABLE_COPY_MOVE(ScopedLanguage)

private:
    InterfaceLanguage m_previous = InterfaceLanguage::current();
};

} // namespace Pellmora::Testing
