/*
 * Identifies the running build by its folder, with fixed texts for hash and signature.
 */
#include <PellmoraPlatform/Identity/BuildIdentity.h>

#include <PellmoraPlatform/Identity/Bundle.h>

namespace Pellmora {

BuildIdentity BuildIdentity::current()
{
    return {.bundlePath = Bundle::main().path, .codeHash = u"unknown"_s, .signature = u"签名信息不可用"_s};
}

} // namespace Pellmora
