#pragma once

#include <QSizeF>
#include <QStringList>

class QPainter;

namespace quillrun::test {

// A page shaped like the main window: a heading, 49 rows of framed boxes with short captions,
// and a legend line in Cyrillic, so that a print carries ~1,300 boxes and real text.
inline constexpr QSizeF SampleSheetSize{746, 987};

void paintSampleSheet(QPainter& painter);

// Words of the sample sheet that must survive a print as text.
QStringList sampleSheetWords();

} // namespace quillrun::test
