// The program's words in six languages: every catalogue whole, with its language's plural
// forms, and what comes out of it.
#include "app/translations.h"
#include "sheet/randomsource.h"
#include "support/environmentoverride.h"
#include "ui/form1.h"
#include "ui/printing/printdialog.h"
#include "ui/printing/printfailure.h"
#include "ui/printing/sheetdocument.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLibraryInfo>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace quillrun {
namespace {

struct Language {
    const char* code;
    int pluralForms;
};
constexpr Language Languages[] = {{"de", 2}, {"es", 2}, {"fr", 2}, {"pl", 3}, {"ru", 3}, {"uk", 3}};

// The arguments a text takes: %1 to %9, and %n.
QSet<QString> placeholders(const QString& text) {
    static const QRegularExpression argument(QStringLiteral("%(?:[1-9]|n)"));
    QSet<QString> found;
    for (const auto& match : argument.globalMatch(text)) {
        found.insert(match.captured());
    }
    return found;
}

// Every message of every catalogue is translated, with each plural form its language has, and
// takes the same arguments as its source: none left for English, none lost or made up.
TEST(Catalogues, AreCompleteWithTheirLanguagesPluralForms) {
    for (const Language& language : Languages) {
        SCOPED_TRACE(language.code);
        QFile file(QStringLiteral(QUILLRUN_SOURCE_DIR "/translations/quillrun_%1.ts")
                       .arg(QLatin1String(language.code)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        QXmlStreamReader ts(&file);
        int messages = 0;
        QString source;
        bool numerus = false;
        while (!ts.atEnd()) {
            ts.readNext();
            if (!ts.isStartElement()) {
                continue;
            }
            if (ts.name() == QLatin1String("message")) {
                numerus = ts.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                ++messages;
            } else if (ts.name() == QLatin1String("source")) {
                source = ts.readElementText();
            } else if (ts.name() == QLatin1String("translation")) {
                const QString type = ts.attributes().value(QLatin1String("type")).toString();
                EXPECT_TRUE(type.isEmpty()) << type.toStdString() << ": " << source.toStdString();
                QStringList forms;
                if (numerus) {
                    while (ts.readNextStartElement()) {
                        forms << ts.readElementText();
                    }
                    EXPECT_EQ(forms.size(), language.pluralForms) << source.toStdString();
                } else {
                    forms << ts.readElementText();
                }
                for (const QString& form : forms) {
                    EXPECT_FALSE(form.trimmed().isEmpty()) << source.toStdString();
                    // A plural form may leave its number unsaid ("one sheet"); nothing else may
                    // be missing, and nothing may be added.
                    QSet<QString> wanted = placeholders(source);
                    QSet<QString> given = placeholders(form);
                    if (numerus) {
                        wanted.remove(QStringLiteral("%n"));
                        given.remove(QStringLiteral("%n"));
                    }
                    EXPECT_EQ(given, wanted) << source.toStdString() << " → " << form.toStdString();
                }
            }
        }
        EXPECT_FALSE(ts.hasError()) << ts.errorString().toStdString();
        EXPECT_GT(messages, 50);
    }
}

// A translator of the program's for one language, installed while it lives.
class InLanguage {
public:
    explicit InLanguage(const char* code) {
        loaded_ = translator_.load(QStringLiteral(":/i18n/quillrun_%1").arg(QLatin1String(code)));
        QCoreApplication::installTranslator(&translator_);
    }
    ~InLanguage() { QCoreApplication::removeTranslator(&translator_); }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
    bool loaded() const { return loaded_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
};

// What comes out of a catalogue: a failure with its argument, the mark under a sheet, and a
// plural for 1, 2, 5, 21 and 22, each as its language says it.
TEST(Catalogues, SayTheProgramsWordsInEachLanguage) {
    PrintFailure refused;
    refused.kind = PrintFailure::Kind::Refused;
    refused.printer = QStringLiteral("Office 2");
    refused.detail = QStringLiteral("out of paper");
    refused.sheets = 3;
    const QString english = describe(refused);
    const QString englishMark = sheetMark(7, 12);
    for (const Language& language : Languages) {
        SCOPED_TRACE(language.code);
        const InLanguage in(language.code);
        ASSERT_TRUE(in.loaded());
        const QString failure = describe(refused);
        EXPECT_NE(failure, english);
        EXPECT_TRUE(failure.contains(QStringLiteral("Office 2"))) << failure.toStdString();
        EXPECT_TRUE(failure.contains(QStringLiteral("out of paper"))) << failure.toStdString();
        const QString mark = sheetMark(7, 12);
        EXPECT_NE(mark, englishMark);
        EXPECT_TRUE(mark.contains(QLatin1Char('7')) && mark.contains(QStringLiteral("12")))
            << mark.toStdString();

        // The title of a document of many sheets: the forms of 2, 5, 21 and 22 as the language
        // has them (one form for all in English-like languages; in Polish, Russian and
        // Ukrainian 2 and 22 share one, 5 another, and 21 the form of 1 but in Polish).
        const auto form = [](int n) {
            return sheetDocumentTitle(n).replace(QString::number(n), QStringLiteral("N"));
        };
        if (language.pluralForms == 2) {
            EXPECT_EQ(form(2), form(5));
        } else {
            EXPECT_EQ(form(2), form(22));
            EXPECT_NE(form(2), form(5));
            if (QLatin1String(language.code) == QLatin1String("pl")) {
                EXPECT_EQ(form(21), form(5));
            } else {
                EXPECT_NE(form(21), form(5));
                EXPECT_NE(form(21), form(2));
            }
        }
        EXPECT_NE(sheetDocumentTitle(1), QStringLiteral("KESTOVAR Quillrun game form"));
    }
}

QImage windowPicture() {
    ProgramRandomSource random;
    Form1 window(random);
    QImage image(window.clientSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    window.paintSurface(painter, QRect(QPoint(), window.clientSize()));
    return image;
}

// The window is the product's design in every language: pixel for pixel the same.
TEST(Catalogues, LeaveTheDesignedWindowAsDesigned) {
    const QImage english = windowPicture();
    for (const Language& language : Languages) {
        const InLanguage in(language.code);
        EXPECT_EQ(windowPicture(), english) << language.code;
    }
}

// The print dialog under Russian, as a screen reader reads it: its labels in Russian and without
// the mnemonic's mark, and Qt's own Cancel from Qt's catalogue.
TEST(Catalogues, TheDialogReadsInTheUsersLanguageQtsOwnButtonsToo) {
    QTranslator qt;
    if (!qt.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        GTEST_SKIP() << "Qt's own catalogues are missing (package qt6-translations-l10n)";
    }
    QCoreApplication::installTranslator(&qt);
    {
        const InLanguage in("ru");
        PrintDialog dialog(PrinterList{{{QStringLiteral("Office"), QString(), true}}, {}});
        dialog.show();
        QStringList labels;
        for (QSpinBox* field : dialog.findChildren<QSpinBox*>()) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
            for (const auto& [label, relation] : accessible->relations(QAccessible::Label)) {
                labels << label->text(QAccessible::Name);
            }
        }
        EXPECT_TRUE(labels.contains(QStringLiteral("Количество листов:")))
            << labels.join(QLatin1Char('|')).toStdString();
        for (const QString& label : labels) {
            EXPECT_FALSE(label.contains(QLatin1Char('&'))) << label.toStdString();
        }
        QStringList buttons;
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            buttons << QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
        }
        EXPECT_TRUE(buttons.contains(QStringLiteral("Отмена")))
            << buttons.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(buttons.contains(QStringLiteral("Печать")))
            << buttons.join(QLatin1Char('|')).toStdString();
    }
    QCoreApplication::removeTranslator(&qt);
}

// The C locale is English whatever LANGUAGE asks for, as gettext has it; otherwise LANGUAGE's
// list comes first.
TEST(Catalogues, FollowTheUsersLanguageAsGettextReadsIt) {
    const test::EnvironmentOverride all("LC_ALL", std::nullopt);
    const test::EnvironmentOverride messages("LC_MESSAGES", std::nullopt);
    {
        const test::EnvironmentOverride lang("LANG", QByteArray("C.UTF-8"));
        const test::EnvironmentOverride list("LANGUAGE", QByteArray("de:fr"));
        EXPECT_TRUE(userLanguages().isEmpty());
    }
    {
        const test::EnvironmentOverride lang("LANG", std::nullopt);
        EXPECT_TRUE(userLanguages().isEmpty());
    }
}

} // namespace
} // namespace quillrun
