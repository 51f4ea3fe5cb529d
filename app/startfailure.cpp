/*
 * Turns the reason the window system did not start into one sentence for the user. Both public
 * functions pick an English text by what the fault or the platform name holds, look it up in the
 * catalogue through said(), and only then put the names in, each passed through shown(). The text
 * with its markers still in it is the lookup key, so filling them must come last. Nothing is kept
 * between calls, and no application object is asked for.
 */
#include "app/startfailure.h"

#include "app/commandline.h"

#include <QTranslator>

namespace quillrun {

namespace {

// Must stay equal to the literal in each QT_TRANSLATE_NOOP below: the macro marks a text for
// extraction but yields the text alone, so the lookup has to name the context again.
constexpr const char* Context = "StartFailure";

// Gives the sentence with its %1, %2 markers unfilled. A text the catalogue lacks comes back empty
// from translate() and falls through to the English one, so rewording a text here without its
// catalogue entry shows English.
QString said(const QTranslator* catalogue, const char* text) {
    if (catalogue != nullptr) {
        QString translated = catalogue->translate(Context, text);
        if (!translated.isEmpty()) {
            return translated;
        }
    }
    // The texts hold curly quotes, which are several bytes each in UTF-8.
    return QString::fromUtf8(text);
}

// A name as the user gave it, on one line.
QString shown(const std::string& name) {
    return shownOnOneLine(QByteArrayView(name));
}

} // namespace

// Two facts choose the wording within a case: whether a platform was chosen, and whether there is
// an X display name to quote.
QString displayFaultLine(const DisplayFault& fault, const QTranslator* catalogue) {
    using Unopened = DisplayFault::Unopened;
    const bool chosen = !fault.platform.empty();
    const bool xUnset = fault.x.empty();
    switch (fault.unopened) {
    case Unopened::Nothing:
        // This text has no markers, so a chosen platform goes unmentioned here even when the fault
        // carries one.
        return said(catalogue,
                    QT_TRANSLATE_NOOP("StartFailure",
                                      "no graphical display was found (neither DISPLAY nor "
                                      "WAYLAND_DISPLAY is set); the program needs a desktop "
                                      "session."));
    case Unopened::X:
        // Tested before `chosen`, since both can hold: with platform "xcb" and no DISPLAY, the
        // next branch would quote an empty display name. The sentence quotes the platform
        // unchecked, so a fault with `x` empty must carry one.
        if (xUnset) {
            return said(catalogue, QT_TRANSLATE_NOOP("StartFailure",
                                                     "no graphical display was found (the "
                                                     "platform “%1” needs an X display, and "
                                                     "DISPLAY is not set); the program needs a "
                                                     "desktop session."))
                .arg(shown(fault.platform));
        }
        if (chosen) {
            // The markers go by number, not by place in the sentence, so a translation may reorder
            // them. One arg() call fills both in a single pass: a display named "%2" stays as
            // typed, where chained calls would replace it with the platform.
            return said(catalogue,
                        QT_TRANSLATE_NOOP("StartFailure", "no graphical display was found (the "
                                                          "platform “%2” needs the X display “%1”, "
                                                          "which cannot be opened); the program "
                                                          "needs a desktop session."))
                .arg(shown(fault.x), shown(fault.platform));
        }
        return said(catalogue, QT_TRANSLATE_NOOP("StartFailure",
                                                 "no graphical display was found (the X display "
                                                 "“%1” cannot be opened); the program needs a "
                                                 "desktop session."))
            .arg(shown(fault.x));
    case Unopened::Wayland:
        if (chosen) {
            return said(catalogue, QT_TRANSLATE_NOOP("StartFailure",
                                                     "no graphical display was found (the "
                                                     "platform “%2” needs the Wayland display "
                                                     "“%1”, which cannot be opened); the program "
                                                     "needs a desktop session."))
                .arg(shown(fault.wayland), shown(fault.platform));
        }
        return said(catalogue,
                    QT_TRANSLATE_NOOP("StartFailure", "no graphical display was found (the Wayland "
                                                      "display “%1” cannot be opened); the program "
                                                      "needs a desktop session."))
            .arg(shown(fault.wayland));
    case Unopened::XNorWayland:
        // With no X name to quote, the Wayland display takes %1 here; in the two sentences after
        // this one it is %2.
        if (xUnset) {
            return said(catalogue,
                        QT_TRANSLATE_NOOP("StartFailure",
                                          "no graphical display was found (the platform “%2” "
                                          "needs an X display or the Wayland display “%1”: "
                                          "DISPLAY is not set, and the Wayland display cannot "
                                          "be opened); the program needs a desktop session."))
                .arg(shown(fault.wayland), shown(fault.platform));
        }
        if (chosen) {
            return said(catalogue, QT_TRANSLATE_NOOP("StartFailure",
                                                     "no graphical display was found (the "
                                                     "platform “%3” needs the X display “%1” or "
                                                     "the Wayland display “%2”, and neither can "
                                                     "be opened); the program needs a desktop "
                                                     "session."))
                .arg(shown(fault.x), shown(fault.wayland), shown(fault.platform));
        }
        // Reached when the program chose: `x` ":0" and `wayland` "wayland-0" with an empty
        // platform give “:0” and “wayland-0”.
        return said(catalogue, QT_TRANSLATE_NOOP("StartFailure",
                                                 "no graphical display was found (neither the X "
                                                 "display “%1” nor the Wayland display “%2” can "
                                                 "be opened); the program needs a desktop "
                                                 "session."))
            .arg(shown(fault.x), shown(fault.wayland));
    }
    // Each enumerator returns above. Leaving out a default lets the compiler warn when a new one
    // is not handled.
    return {};
}

// An empty name has a sentence of its own, as the other would show empty quotes.
QString platformFailedLine(const std::string& platform, const QTranslator* catalogue) {
    if (platform.empty()) {
        return said(catalogue,
                    QT_TRANSLATE_NOOP("StartFailure", "the window system could not be started (Qt "
                                                      "found no platform plugin that starts); the "
                                                      "program needs a desktop session."));
    }
    return said(catalogue,
                QT_TRANSLATE_NOOP("StartFailure",
                                  "the window system could not be started (Qt found no platform "
                                  "plugin that starts for the platform “%1”); the program needs "
                                  "a desktop session."))
        .arg(shown(platform));
}

} // namespace quillrun
