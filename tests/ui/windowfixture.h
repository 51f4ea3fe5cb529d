#pragma once

#include "sheet/randomsource.h"
#include "ui/form1.h"
#include "ui/link/linkopener.h"

#include <functional>
#include <memory>
#include <vector>

namespace quillrun::test {

// An opener that records the links it was asked to open instead of starting anything.
class RecordingOpener final : public LinkOpener {
public:
    explicit RecordingOpener(std::vector<QString>& links) : links_(links) {}
    void open(const QString& link, Answer answer) override {
        links_.push_back(link);
        answer({SuccessResult, 0});
    }

private:
    std::vector<QString>& links_;
};

// A print the print system refused, for the reason given.
inline PrintResult refusedBy(const QString& printer, const QString& reason) {
    PrintFailure failure;
    failure.kind = PrintFailure::Kind::Refused;
    failure.printer = printer;
    failure.detail = reason;
    return PrintResult::failedWith(failure);
}

// A main window whose print, link and exit go to counters instead of the printer, the browser
// and the end of the test program.
struct MainWindowFixture {
    ProgramRandomSource random;
    std::unique_ptr<Form1> window;
    int prints = 0;
    int exits = 0;
    std::vector<QString> links;
    PrintResult nextPrint = PrintResult::taken(1, QStringLiteral("test"));

    MainWindowFixture() : window(std::make_unique<Form1>(random)) {
        window->setPrintFunction([this](const PrintRequest&, PrintControl&) {
            ++prints;
            return nextPrint;
        });
        window->setLinkOpener(std::make_unique<RecordingOpener>(links));
        window->setEndProgram([this] { ++exits; });
    }
};

} // namespace quillrun::test
