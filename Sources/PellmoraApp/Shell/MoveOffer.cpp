/*
 * Asks whether to move the running copy into the Applications folder, and moves it on consent. The
 * conditions for asking are in isDue(); run() checks none of them, so a caller tests isDue()
 * first. A declined offer and a failed move both make run() give false, but only the failure is
 * explained to the user.
 */
#include <PellmoraApp/Shell/MoveOffer.h>

#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraDesktop/Windows/Alert.h>
#include <PellmoraFoundation/Defaults.h>
#include <PellmoraFoundation/Tasks/Worker.h>
#include <PellmoraPlatform/Identity/Bundle.h>
#include <PellmoraPlatform/Installation/ApplicationsFolder.h>
#include <PellmoraPlatform/Updates/UpdateController.h>

#include <QCoreApplication>
#include <QDir>

namespace Pellmora::MoveOffer {
namespace {

using L10n::translate;

constexpr auto skipKey = "PellmoraSkipMoveToApplications"_L1;

/// Gives the sentence of a failure.
Task<std::optional<QString>> moveAndArrangeRelaunch(QString path)
{
    // An Error becomes a sentence for the user; an exception of another type goes on to the
    // caller.
    try {
        // Moving files can take long, so a worker does it.
        const auto moved = co_await onWorker(
            [path] { return ApplicationsFolder::move(path, ApplicationsFolder::destinationDirectory()); });
        // Reached only after a successful move. It gets our process id because the moved copy is
        // to start once this process has ended.
        ApplicationsFolder::relaunch(moved.destination, static_cast<std::int32_t>(QCoreApplication::applicationPid()));
        co_return std::nullopt;
    } catch (const Error& error) {
        co_return L10n::error(error);
    }
}

} // namespace

bool isDue(const Bundle& bundle, const Defaults& defaults)
{
    return UpdateController::isConfigured(bundle) && ApplicationsFolder::needsMove(bundle.path, QDir::homePath())
           && !defaults.boolean(skipKey);
}

Task<bool> run(Bundle bundle, Defaults* defaults)
{
    const Alert::Answer answer =
        co_await present({.message = translate(u"把 Pellmora 移到“应用程序”文件夹？"_s),
                          .informativeText = translate(
                              u"放在“应用程序”里才能正常更新，系统授权也更稳定。移动后 Pellmora 会重新打开。"_s),
                          .buttons = {translate(u"移动并重新打开"_s), translate(u"不移动"_s)},
                          .checkBoxTitle = translate(u"不再询问"_s)});
    // Stored before the button is looked at, so the tick counts with either answer.
    if (answer.isBoxTicked)
        defaults->set(skipKey, true);
    // Buttons count from 0 in the order given above, so 0 is the consent to move.
    if (answer.button != 0)
        co_return false;

    const std::optional<QString> failure = co_await moveAndArrangeRelaunch(bundle.path);
    if (failure) {
        co_await present({.message = translate(u"没能移动 Pellmora"_s),
                          .informativeText = L10n::format(
                              u"%@。可以退出 Pellmora 后，用文件管理器把它拖到“应用程序”文件夹。"_s, *failure),
                          .buttons = {translate(u"好"_s)}});
    }
    co_return !failure;
}

} // namespace Pellmora::MoveOffer
