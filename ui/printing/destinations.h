#pragma once

#include "ui/printing/printfailure.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace quillrun {

class CupsLibrary;

// A destination as the print system lists it, for the user to choose from.
struct PrinterChoice {
    // "name" or "name/instance", as a print request names one.
    QString name;
    // The destination's description, else its location; empty where it has neither.
    QString description;
    bool isDefault = false;
    // Whether it prints on both sides of the paper.
    bool twoSided = false;
};

// Every destination the print system lists, the default among them, in the print system's
// order; or, where it could not list them within the deadline, why not.
struct PrinterList {
    std::vector<PrinterChoice> printers;
    PrintFailure failure;
};
PrinterList listPrinters();
PrinterList listPrinters(const CupsLibrary& cups);

// A destination as a user names it ("name" or "name/instance"), and who named it where it is the
// default: the LPDEST or PRINTER setting, or an lpoptions file.
struct NamedDestination {
    QByteArray name;
    QByteArray instance;
    enum class By { User, Setting, OptionsFile } by = By::User;
    // The setting's name or the file's path as the user knows it.
    QString namedBy;

    static NamedDestination fromName(const QByteArray& name);
};

// Who names the default destination before the server does, in libcups' order: LPDEST, PRINTER
// (but not its traditional placeholder "lp"), the user's lpoptions, the system's lpoptions.
std::optional<NamedDestination> userNamedDefault();

} // namespace quillrun
