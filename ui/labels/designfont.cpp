#include "designfont.h"

namespace quillrun {

QFont designFont(int pixelSize, bool bold) {
    QFont font(QString::fromLatin1(DesignFace));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    // Metrics must not depend on the screen's hinting, or a caption that fits on screen could
    // spill over its box on paper.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

} // namespace quillrun
