#include "ui/link/executelink.h"

#include "ui/link/linkopener.h"
#include "ui/printing/printjobrunner.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <memory>

namespace quillrun {
namespace {

// Requests whose opener has not answered yet; each holds one wait pointer.
int pending = 0;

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

// One click's request, from the wait pointer to the opener's answer. One that is never
// answered (its opener gone first) still counts as ended.
class LinkRequest {
public:
    LinkRequest(QString link, QWidget* parent) : link_(std::move(link)), parent_(parent) {
        ++pending;
        ignoringErrors([] { QGuiApplication::setOverrideCursor(Qt::WaitCursor); });
    }
    ~LinkRequest() {
        if (!ended_) {
            --pending;
        }
    }
    LinkRequest(const LinkRequest&) = delete;
    LinkRequest& operator=(const LinkRequest&) = delete;

    void answered(LinkOpener::Outcome outcome) {
        if (ended_) {
            return;
        }
        ended_ = true;
        --pending;
        // The last request leaves the default pointer; one that ends while others still wait
        // takes back only its own wait pointer.
        const auto endWait = [] {
            if (pending == 0) {
                clearPointer();
            } else if (QGuiApplication::overrideCursor() != nullptr) {
                QGuiApplication::restoreOverrideCursor();
            }
        };
        if (outcome.shellResult == LinkOpener::FailureResult) {
            ignoringErrors(endWait);
            ignoringErrors([&] {
                QMessageBox box(QMessageBox::NoIcon, QStringLiteral("frmAbout::ExecuteLink"),
                                QStringLiteral("Error Opening Link to ") + link_ +
                                    QStringLiteral("\n\n") + QString::number(outcome.errorCode),
                                QMessageBox::Ok, parent_.data());
                box.exec();
            });
            if (pending == 0) {
                ignoringErrors(clearPointer);
            }
        } else {
            ignoringErrors(endWait);
        }
    }

private:
    QString link_;
    QPointer<QWidget> parent_;
    bool ended_ = false;
};

// A print is one whole action: an answer that comes while it holds the windows (its event loop
// runs meanwhile) waits until it is over, instead of a box inside the print's hold that no
// input could reach, or a pointer taken from under the print. The hold tells when it ends, from
// inside the print's call; the answer comes from the event loop once that call has returned,
// and waits again should another print hold the windows by then.
void answerOutsidePrints(const std::shared_ptr<LinkRequest>& request, LinkOpener::Outcome outcome) {
    InputHold& hold = InputHold::instance();
    if (!hold.holding()) {
        request->answered(outcome);
        return;
    }
    // Once, at the first end.
    QObject::connect(
        &hold, &InputHold::ended, &hold,
        [request, outcome] { answerOutsidePrints(request, outcome); },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
}

} // namespace

void ExecuteLink(const QString& link, LinkOpener& opener, QWidget* parent) {
    const auto request = std::make_shared<LinkRequest>(link, parent);
    try {
        opener.open(link, [request](LinkOpener::Outcome outcome) {
            answerOutsidePrints(request, outcome);
        });
    } catch (...) {
        request->answered({LinkOpener::FailureResult, LinkOpener::NotFoundError});
    }
}

int pendingLinkRequests() {
    return pending;
}

} // namespace quillrun
