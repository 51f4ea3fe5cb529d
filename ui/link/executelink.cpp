#include "ui/link/executelink.h"

#include "ui/link/linkopener.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace quillrun {
namespace {

// The default pointer means no override at all, whoever pushed the ones still in place.
void clearPointer() {
    while (QGuiApplication::overrideCursor() != nullptr) {
        QGuiApplication::restoreOverrideCursor();
    }
}

// Each step runs whatever happened to the ones before it.
template <typename Step> void ignoringErrors(Step step) noexcept {
    try {
        step();
    } catch (...) {
    }
}

} // namespace

void ExecuteLink(const QString& link, LinkOpener& opener, QWidget* parent) {
    LinkOpener::Outcome outcome{LinkOpener::FailureResult, LinkOpener::NotFoundError};

    ignoringErrors([] { QGuiApplication::setOverrideCursor(Qt::WaitCursor); });
    ignoringErrors([&] { outcome = opener.open(link); });
    if (outcome.shellResult == LinkOpener::FailureResult) {
        ignoringErrors(clearPointer);
        ignoringErrors([&] {
            QMessageBox box(QMessageBox::NoIcon, QStringLiteral("frmAbout::ExecuteLink"),
                            QStringLiteral("Error Opening Link to ") + link +
                                QStringLiteral("\n\n") + QString::number(outcome.errorCode),
                            QMessageBox::Ok, parent);
            box.exec();
        });
    }
    ignoringErrors(clearPointer);
}

} // namespace quillrun
