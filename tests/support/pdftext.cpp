/*
 * Reads the words of one PDF page, with their boxes, by running pdftotext and matching its HTML
 * output with regular expressions. readPdfText puts the bytes in a temporary file and passes on to
 * readPdfTextFile, which does the parsing. A failure comes back as a layer with read false and
 * error filled in, so callers check read before they use the words.
 */
#include "pdftext.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>

namespace quillrun::test {

namespace {

QString unescaped(QString text) {
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&apos;"), QLatin1String("'"));
    // The ampersand goes last: done first, it would turn \"&amp;lt;\" into \"&lt;\" and the next
    // step into \"<\", though the page says \"&lt;\".
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

} // namespace

// The match is exact and by whole word; of several equal words the first in pdftotext's order is
// returned.
std::optional<PdfWord> PdfTextLayer::word(const QString& text) const {
    for (const PdfWord& word : words) {
        if (word.text == text) {
            return word;
        }
    }
    return std::nullopt;
}

QStringList PdfTextLayer::texts() const {
    QStringList texts;
    for (const PdfWord& word : words) {
        texts << word.text;
    }
    return texts;
}

PdfTextLayer readPdfTextFile(const QString& path, int pageIndex) {
    PdfTextLayer layer;
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                     QStringLiteral("-")});
    // waitForFinished also returns false when the program could not be started, so a machine
    // without pdftotext ends here too.
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitStatus() != QProcess::NormalExit ||
        pdftotext.exitCode() != 0) {
        layer.error = QStringLiteral("pdftotext failed: %1 %2")
                          .arg(pdftotext.errorString(),
                               QString::fromLocal8Bit(pdftotext.readAllStandardError()));
        return layer;
    }
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());

    static const QRegularExpression page(
        QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    std::vector<QRegularExpressionMatch> pages;
    for (auto it = page.globalMatch(html); it.hasNext();) {
        pages.push_back(it.next());
    }
    // Set before the range check, so the count is known even when the page asked for does not
    // exist.
    layer.pageCount = int(pages.size());
    if (pageIndex < 0 || pageIndex >= layer.pageCount) {
        layer.error = QStringLiteral("pdftotext gave no page %1 of %2")
                          .arg(pageIndex + 1)
                          .arg(layer.pageCount);
        return layer;
    }
    const QRegularExpressionMatch& thePage = pages[std::size_t(pageIndex)];
    layer.pageSize = QSizeF(thePage.captured(1).toDouble(), thePage.captured(2).toDouble());
    // A page's words run from the end of its own tag to the start of the next page's tag, or to
    // the end of the output for the last page.
    const qsizetype end = std::size_t(pageIndex) + 1 < pages.size()
                              ? pages[std::size_t(pageIndex) + 1].capturedStart()
                              : html.size();
    const QString pageText = html.mid(thePage.capturedEnd(), end - thePage.capturedEnd());

    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (auto it = word.globalMatch(pageText); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        layer.words.push_back({unescaped(match.captured(5)), QRectF(topLeft, bottomRight)});
    }
    layer.read = true;
    return layer;
}

PdfTextLayer readPdfText(const QByteArray& pdf, int page) {
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/quillrun-page-XXXXXX.pdf"));
    // pdftotext opens the file by name in another process, so the bytes must be flushed out of
    // Qt's buffer first. The file is removed when this function returns, after the text has been
    // read.
    if (!file.open() || file.write(pdf) != pdf.size() || !file.flush()) {
        PdfTextLayer layer;
        layer.error = QStringLiteral("cannot write %1").arg(file.fileName());
        return layer;
    }
    return readPdfTextFile(file.fileName(), page);
}

} // namespace quillrun::test
