/*
 * Paints a fixed sheet for the print tests: a heading, a grid of captioned cells and two words
 * below it. sampleSheetWords lists words that a reader of the printed page must find, so it has to
 * stay in step with what paintSampleSheet draws.
 */
#include "samplesheet.h"

#include <QFont>
#include <QPainter>

namespace quillrun::test {

namespace {

constexpr int Rows = 49;
constexpr int Columns = 25;
constexpr qreal CellWidth = 28;
constexpr qreal CellHeight = 17;
constexpr qreal GridLeft = 23;
constexpr qreal GridTop = 60;

const QString Heading = QStringLiteral("QUILLRUN");
const QString Legend = QStringLiteral("Легенда");
const QString Footer = QStringLiteral("Finish");

} // namespace

void paintSampleSheet(QPainter& painter) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(19);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRectF(0, 10, SampleSheetSize.width(), 40), Qt::AlignCenter, Heading);

    font.setPixelSize(9);
    font.setBold(false);
    painter.setFont(font);
    painter.setPen(QPen(Qt::black, 1));
    static const QString captions[] = {QStringLiteral("A"), QStringLiteral("7"),
                                       QStringLiteral("END"), QStringLiteral("x2")};
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            const QRectF cell(GridLeft + column * CellWidth, GridTop + row * CellHeight,
                              CellWidth - 1, CellHeight - 1);
            // Tints the diagonals where row + column is a multiple of 3. The fill comes before the
            // outline and the caption, which it would otherwise cover.
            painter.fillRect(cell, (row + column) % 3 == 0 ? QColor(0xe0, 0xf0, 0xff) : Qt::white);
            painter.drawRect(cell);
            // The first column counts down from 48 in the top row to 0; the others cycle through
            // the captions, so row 1, column 2 gets index 9 % 4 = 1, "7".
            const QString caption =
                column == 0 ? QString::number(Rows - 1 - row) : captions[(row * 7 + column) % 4];
            painter.drawText(cell, Qt::AlignCenter, caption);
        }
    }

    font.setPixelSize(14);
    painter.setFont(font);
    const qreal below = GridTop + Rows * CellHeight + 10;
    painter.drawText(QRectF(GridLeft, below, 300, 24), Qt::AlignLeft | Qt::AlignVCenter, Legend);
    painter.drawText(QRectF(GridLeft + 400, below, 300, 24), Qt::AlignRight | Qt::AlignVCenter,
                     Footer);
}

QStringList sampleSheetWords() {
    // "48" is the top row's label, Rows - 1, written out by hand: a change to Rows must be
    // repeated here.
    return {Heading, Legend, Footer, QStringLiteral("48")};
}

} // namespace quillrun::test
