#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace quillrun {

namespace {

// The locale of messages, as gettext takes it: the first of these set and not empty.
QByteArray messagesLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty()) {
            return value;
        }
    }
    return {};
}

// The catalogue `name`_LANGUAGE in `folder` for the first of `languages` it has ("de_DE" falls
// back on "de"); English, the program's own, ends the search.
std::unique_ptr<QTranslator> catalogue(const QStringList& languages, const QString& name,
                                       const QString& folder) {
    for (const QString& language : languages) {
        QString code = language;
        code.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (code == QLatin1String("en") || code.startsWith(QLatin1String("en_"))) {
            return nullptr;
        }
        for (const QString& candidate : {code, code.section(QLatin1Char('_'), 0, 0)}) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(name + QLatin1Char('_') + candidate, folder)) {
                return translator;
            }
        }
    }
    return nullptr;
}

void install(std::unique_ptr<QTranslator> translator) {
    if (translator != nullptr) {
        translator->setParent(QCoreApplication::instance());
        QCoreApplication::installTranslator(translator.release());
    }
}

} // namespace

QStringList userLanguages() {
    const QByteArray locale = messagesLocale();
    if (locale.isEmpty() || locale == "C" || locale.startsWith("C.") || locale == "POSIX") {
        return {};
    }
    return QLocale::system().uiLanguages();
}

void installTranslations() {
    const QStringList languages = userLanguages();
    if (languages.isEmpty() || QCoreApplication::instance() == nullptr) {
        return;
    }
    // Qt's own first: the program's words, installed after them, are looked up first.
    install(catalogue(languages, QStringLiteral("qtbase"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    install(programCatalogue());
}

std::unique_ptr<QTranslator> programCatalogue() {
    // The program's catalogues are built into it.
    return catalogue(userLanguages(), QStringLiteral("quillrun"), QStringLiteral(":/i18n"));
}

} // namespace quillrun
