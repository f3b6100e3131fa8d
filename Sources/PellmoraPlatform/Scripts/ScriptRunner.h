#pragma once

#include <PellmoraCore/Widgets/NodeSettings.h>
#include <PellmoraFoundation/Tasks/Task.h>
#include <PellmoraFoundation/Time.h>
#include <PellmoraPlatform/Scripts/ScriptOutcome.h>

#include <QStringList>

/// Runs the scripts of triggers and widgets. A script travels to its interpreter as one argument: no file, no quoting.
namespace Pellmora::ScriptRunner {

/// For callers without a limit of their own.
inline constexpr Duration timeout = 30s;

struct Invocation {
    /// What the interpreter is called when it is missing.
    QString name;
    QString path;
    QStringList arguments;
};

[[nodiscard]] Invocation invocation(const QString& script, ScriptSettings::Language language,
                                    const QStringList& arguments);

/// Never throws: the outcome says what went wrong. Cancelling kills the script and its children, and the outcome still
/// arrives.
Task<ScriptOutcome> run(QString script, ScriptSettings::Language language, QStringList arguments, Duration limit);
/// A program, in the same way.
Task<ScriptOutcome> runTool(QString path, QStringList arguments, Duration limit);

/// A shell script without arguments.
Task<ScriptOutcome> run(QString script, Duration limit = timeout);

} // namespace Pellmora::ScriptRunner
