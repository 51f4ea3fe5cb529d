/*
 * Finds out which destinations there are and which one the user's own settings make the default.
 * The default is looked up in the environment and then in lpoptions files, without contacting the
 * server. The list comes from the server through a PrintSession under a fresh Deadline, and each
 * entry is copied into Qt strings before the libcups array is freed. A failed listing is reported
 * in the result's failure member, not by an exception.
 */
#include "ui/printing/destinations.h"

#include "ui/printing/cupslibrary.h"
#include "ui/printing/deadline.h"
#include "ui/printing/printsession.h"

#include <QDir>
#include <QFile>
#include <chrono>

namespace quillrun {

namespace {

// The "Default" line of an lpoptions file, the way libcups reads it.
std::optional<NamedDestination> defaultInOptionsFile(const QString& path,
                                                     const QString& shownPath) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    while (!file.atEnd()) {
        // After simplified(), tabs and runs of blanks are single spaces and the ends are trimmed,
        // so one search for a space separates the words. "Default  office/draft sides=one-sided"
        // gives the name "office/draft", which fromName() splits into "office" and "draft".
        const QByteArray line = file.readLine(64 * 1024).simplified();
        const qsizetype space = line.indexOf(' ');
        if (space <= 0 || line.left(space).toLower() != "default") {
            continue;
        }
        QByteArray name = line.mid(space + 1);
        name.truncate(name.indexOf(' ') < 0 ? name.size() : name.indexOf(' '));
        if (name.isEmpty()) {
            continue;
        }
        NamedDestination named = NamedDestination::fromName(name);
        named.by = NamedDestination::By::OptionsFile;
        named.namedBy = shownPath;
        // The first usable line wins; later ones are not read.
        return named;
    }
    return std::nullopt;
}

} // namespace

NamedDestination NamedDestination::fromName(const QByteArray& name) {
    NamedDestination named{name, {}, By::User, {}};
    // Only the first slash separates, so "a/b/c" is instance "b/c" of "a". Without a slash the
    // instance stays empty.
    if (const qsizetype slash = name.indexOf('/'); slash >= 0) {
        named.name = name.left(slash);
        named.instance = name.mid(slash + 1);
    }
    return named;
}

std::optional<NamedDestination> userNamedDefault() {
    const auto fromVariable = [](const char* variable) {
        NamedDestination named = NamedDestination::fromName(qgetenv(variable));
        named.by = NamedDestination::By::Setting;
        named.namedBy = QLatin1String(variable);
        return named;
    };
    // Being set is what counts, not having a value: an empty LPDEST still ends the search, with an
    // empty name.
    if (qEnvironmentVariableIsSet("LPDEST")) {
        return fromVariable("LPDEST");
    }
    if (qEnvironmentVariableIsSet("PRINTER") && qgetenv("PRINTER") != "lp") {
        return fromVariable("PRINTER");
    }
    const QString home = qEnvironmentVariable("HOME", QDir::homePath());
    if (auto named = defaultInOptionsFile(home + QStringLiteral("/.cups/lpoptions"),
                                          QStringLiteral("~/.cups/lpoptions"))) {
        return named;
    }
    const QString serverRoot = qEnvironmentVariable("CUPS_SERVERROOT", QStringLiteral("/etc/cups"));
    const QString system = serverRoot + QStringLiteral("/lpoptions");
    return defaultInOptionsFile(system, system);
}

PrinterList listPrinters() {
    return listPrinters(CupsLibrary::shared());
}

PrinterList listPrinters(const CupsLibrary& cups) {
    PrinterList list;
    list.failure.work = PrintFailure::Work::ListPrinters;
    if (!cups.isLoaded()) {
        list.failure.kind = PrintFailure::Kind::NoClientLibrary;
        list.failure.detail = cups.loadError();
        return list;
    }
    Deadline deadline{std::chrono::seconds(PrintDeadlineSeconds)};
    // A null server puts libcups back on its default choice, dropping one set earlier in the
    // process; it has to happen before the session connects.
    cups.cupsSetServer(nullptr);
    PrintSession session(cups, deadline);
    // Tells running out of time from having no server to talk to. The session's failure replaces
    // the whole preset one, so the kind of work is set again.
    const auto noList = [&] {
        PrintFailure failure = deadline.gaveUp() || deadline.passed() ? session.noAnswer(QString())
                                                                      : session.notRunning();
        failure.work = PrintFailure::Work::ListPrinters;
        return failure;
    };
    if (!session.connect()) {
        list.failure = noList();
        return list;
    }
    cups_dest_t* dests = nullptr;
    const int count = cups.cupsGetDests2(session.http(), &dests);
    for (int i = 0; i < count; ++i) {
        const cups_dest_t& dest = dests[i];
        PrinterChoice choice;
        choice.name = QString::fromUtf8(dest.name);
        if (dest.instance != nullptr) {
            choice.name += QLatin1Char('/') + QString::fromUtf8(dest.instance);
        }
        // The first non-empty text wins: the location is used only when the description is missing
        // or blank.
        for (const char* option : {"printer-info", "printer-location"}) {
            const char* text = cups.cupsGetOption(option, dest.num_options, dest.options);
            if (text != nullptr && *text != '\0') {
                choice.description = QString::fromUtf8(text).simplified();
                break;
            }
        }
        choice.isDefault = dest.is_default != 0;
        if (const char* type = cups.cupsGetOption("printer-type", dest.num_options, dest.options)) {
            // The option is a bit mask written as a decimal number: "20" is 16 + 4 and contains
            // the duplex bit, 16. Text that is not a number converts to 0 and reads as one-sided.
            choice.twoSided = (QByteArray(type).toUInt() & CUPS_PRINTER_DUPLEX) != 0;
        }
        list.printers.push_back(std::move(choice));
    }
    cups.cupsFreeDests(count, dests);
    // No destinations is a valid answer, so an empty list becomes a failure only if the connection
    // was lost. Entries that did arrive are kept.
    if (count == 0 && session.lost()) {
        list.failure = noList();
    }
    return list;
}

} // namespace quillrun
