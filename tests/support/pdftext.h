#pragma once

#include <QByteArray>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

namespace quillrun::test {

struct PdfWord {
    QString text;
    QRectF box; // points, from the page's top left corner
};

// The text layer of one page of a PDF, the first unless told, as pdftotext (poppler-utils)
// reads it back.
struct PdfTextLayer {
    bool read = false;
    QString error;
    int pageCount = 0;
    QSizeF pageSize; // points
    std::vector<PdfWord> words;

    std::optional<PdfWord> word(const QString& text) const;
    QStringList texts() const;
};

PdfTextLayer readPdfText(const QByteArray& pdf, int page = 0);
PdfTextLayer readPdfTextFile(const QString& path, int page = 0);

} // namespace quillrun::test
