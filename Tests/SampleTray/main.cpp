// A light tray program for tests and demonstrations. It needs no display; see --help.

#include <PellmoraFixture/Publishing/SessionBus.h>

#include <QCommandLineParser>
#include <QDir>
#include <QSaveFile>
#include <QSocketNotifier>

#include <SampleTray/SampleItem.h>
#include <unistd.h>

#include <list>

using namespace Pellmora;
using namespace Qt::StringLiterals;

namespace {

// The "applications" folder must exist already. `QSaveFile` puts the file in place only on
// `commit`, so a desktop that watches the folder doesn't read half an entry. The quotes around the
// executable let its path contain spaces.
void writeDesktopEntry(const SampleApplication& sample, const QDir& data, const QString& executable)
{
    QSaveFile entry(data.filePath(u"applications/%1.desktop"_s.arg(sample.identifier)));
    const QString text =
        u"[Desktop Entry]\nType=Application\nName=%1\nExec=\"%2\"\nIcon=/usr/share/bootstrap-icons/svg/%3.svg\n"_s;
    if (!entry.open(QFile::WriteOnly) || entry.write(text.arg(sample.name, executable, sample.glyph).toUtf8()) < 0
        || !entry.commit())
        qFatal("Cannot write %s", qPrintable(entry.fileName()));
}

/// An application is known by its executable, so each sample goes on as a file of its own name.
void becomeApplication(const SampleApplication& sample, const QDir& data, char** arguments)
{
    // After `execv` the program comes through here again with the same options. The file name then
    // equals the identifier, and returning ends what would be an endless restart.
    const QFileInfo own(QCoreApplication::applicationFilePath());
    if (own.fileName() == sample.identifier)
        return;

    const QString executable = data.absoluteFilePath(u"sample-tray/"_s + sample.identifier);
    QByteArray path = QFile::encodeName(executable);
    data.mkpath(u"sample-tray"_s);
    data.mkpath(u"applications"_s);
    // An older file has to go first, since neither `link` nor `QFile::copy` replaces an existing
    // one.
    QFile::remove(executable);
    // A hard link takes no space but can't cross file systems, so a failed link falls back to a
    // copy.
    if (link(QFile::encodeName(own.filePath()).constData(), path.constData()) != 0)
        QFile::copy(own.filePath(), executable);
    writeDesktopEntry(sample, data, executable);

    // `execv` returns only when it fails, so the line after it is reached only then. `path` owns
    // the characters that `arguments[0]` points to and lives until that point.
    arguments[0] = path.data();
    execv(path.constData(), arguments);
    qFatal("Cannot run %s", path.constData());
}

void obey(std::list<SampleItem>& items, const QString& command)
{
    // Every item gets the command, and an unknown one ends the program so that a mistyped test
    // can't pass unnoticed.
    for (SampleItem& item : items) {
        if (!item.obey(command))
            qFatal("Unknown command: %s", qPrintable(command));
    }
}

void obeyStandardInput(std::list<SampleItem>& items)
{
    auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, QCoreApplication::instance());
    // Takes one byte per activation; the notifier fires again while more input waits. At the end
    // of input the descriptor stays readable, so the notifier is switched off to keep it from
    // firing forever. `items` is held by reference and must outlive the event loop, as the list in
    // `main` does.
    QObject::connect(input, &QSocketNotifier::activated, [&items, input, line = QByteArray()]() mutable {
        char byte = 0;
        if (read(STDIN_FILENO, &byte, 1) != 1)
            input->setEnabled(false);
        else if (byte != '\n')
            line += byte;
        else
            obey(items, QString::fromUtf8(std::exchange(line, {})));
    });
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QCommandLineOption install(
        u"install"_s, u"Run under the sample's own identifier and name, installed in <data-home>."_s, u"data-home"_s);
    const QCommandLineOption count(u"items"_s, u"Show <count> items."_s, u"count"_s, u"1"_s);
    const QCommandLineOption first(u"do"_s, u"Obey <command> before showing them."_s, u"command"_s);
    QCommandLineParser options;
    options.setApplicationDescription(
        u"Shows a sample tray item, prints the clicks it gets and obeys these commands on standard input:"_s
        + SampleItem::commandHelp());
    options.addHelpOption();
    options.addOptions({install, count, first});
    options.addPositionalArgument(u"number"_s, u"Which sample to be, from 0."_s);
    options.process(application);

    // A missing or unreadable number becomes 0, which is Weather, and `toUShort` keeps negative
    // numbers out.
    const auto sample = SampleApplication::numbered(options.positionalArguments().value(0).toUShort());
    // This comes before the bus is joined, because a successful call replaces the whole process.
    if (options.isSet(install))
        becomeApplication(sample, options.value(install), argv);
    if (!SessionBus::join())
        return EXIT_FAILURE;

    // The items are QObjects, which can't be copied or moved; a list builds them in place and
    // never relocates them.
    std::list<SampleItem> items;
    for (int index = 0; index < options.value(count).toInt(); ++index)
        items.emplace_back(sample, index);
    // Commands from the command line run before `publish`, so the items first appear in their
    // finished state.
    for (const QString& command : options.values(first))
        obey(items, command);
    for (SampleItem& item : items)
        item.publish();
    obeyStandardInput(items);
    return QCoreApplication::exec();
}
