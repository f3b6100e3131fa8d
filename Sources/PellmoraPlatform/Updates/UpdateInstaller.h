#pragma once

#include <PellmoraPlatform/Identity/Bundle.h>
#include <PellmoraPlatform/Updates/UpdateFeed.h>

/// Replaces a bundle with a downloaded release. Everything here blocks, and throws a sentence for the user.
namespace Pellmora::UpdateInstaller {

inline constexpr auto publicKeyKey = "PellmoraUpdatePublicKey"_L1;

/// Refuses a bundle that is not Pellmora's own to replace.
void requireReplaceable(const Bundle& bundle);

/// Nothing of the archive is looked at until its signature has been checked with the bundle's key. The bundle is then
/// replaced in one step or not at all.
void install(const Bundle& bundle, const UpdateItem& item, const QByteArray& archive);

} // namespace Pellmora::UpdateInstaller
