#pragma once

#include "sheet/labelface.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPalette>
#include <QPointF>
#include <QRawFont>
#include <QRect>
#include <QSize>
#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class QPainter;

namespace quillrun {

class SheetGrid;

// The main window's client area as a picture of one sheet: the two banners, the commands row,
// the grid with its footer and the legend, in the design's pixels (0,0 to size()). The window
// paints itself with it and a print draws its pages with it, onto whatever the painter paints
// on. What stays from one sheet to the next is prepared at the first drawing and kept: the
// boxes with their colours, and every caption laid out in its font, so that a sheet shapes no
// text. What a sheet shows is drawn once and in runs: the frames as one black ground under the
// boxes, the boxes of one colour in one call, the texts of one font and colour as one run of
// glyphs.
//
// It lives on one thread: the one that made it draws with it (a print makes its own).
class SheetPage {
public:
    // The desktop colours of the design are taken from `palette`.
    explicit SheetPage(const QPalette& palette);
    ~SheetPage();
    SheetPage(const SheetPage&) = delete;
    SheetPage& operator=(const SheetPage&) = delete;

    static QSize size();

    // Draws the page that shows `sheet`; with `area`, only what meets it (a window's update).
    void draw(QPainter& painter, const SheetGrid& sheet) const;
    void draw(QPainter& painter, const SheetGrid& sheet, const QRect& area) const;

private:
    // A caption laid out once in one font: its glyphs, placed from the top left of its line.
    struct GlyphRun {
        std::size_t font = 0; // in fonts_
        QList<quint32> indexes;
        QList<QPointF> positions;
    };
    struct LaidOutText {
        std::vector<GlyphRun> runs;
        int width = 0;
    };
    // A caption where it stands on the page, in its colour.
    struct PlacedText {
        const LaidOutText* text;
        QPointF at;
        QRgb ink;
        QRect box;
    };
    struct Box {
        QRect rect;
        QRgb colour;
    };
    struct Banner {
        QRect box;
        std::size_t image;
    };
    // How a game cell with a given face looks: its inside's colour and its text.
    struct CellLook {
        LabelFace face;
        QRgb background;
        QRgb ink;
        const LaidOutText* text;
    };
    struct TextKey {
        std::string_view caption;
        std::uint8_t font;
        bool bold;
        friend bool operator==(const TextKey&, const TextKey&) = default;
    };
    struct TextKeyHash {
        std::size_t operator()(const TextKey& key) const noexcept;
    };

    void prepare() const;
    void addLabel(const QRect& box, const LabelFace& face, bool opaque, bool framed, int align,
                  std::uint8_t font) const;
    const LaidOutText* laidOut(std::string_view caption, std::uint8_t font, bool bold) const;
    std::size_t fontIndex(const QRawFont& font) const;
    const CellLook& cellLook(const LabelFace& face) const;
    const QImage& bannerImage(std::size_t which, bool doubled) const;

    QPalette palette_;

    // All of it made by the first drawing.
    mutable bool prepared_ = false;
    mutable QRgb background_ = 0;
    mutable std::array<std::array<QFont, 2>, 2> designFonts_;
    // The window's background where no box or banner covers it.
    mutable std::vector<QRect> backgroundParts_;
    mutable std::vector<Banner> banners_;
    // The frames' black, under every framed box.
    mutable std::vector<QRect> frameGround_;
    // Boxes and texts that every sheet shows alike.
    mutable std::vector<Box> fixedBoxes_;
    mutable std::vector<PlacedText> fixedTexts_;
    // The inside of each game cell, and the cell's index in the grid.
    mutable std::vector<std::pair<QRect, int>> cells_;

    mutable std::vector<QRawFont> fonts_;
    mutable std::unordered_map<TextKey, LaidOutText, TextKeyHash> texts_;
    mutable std::vector<CellLook> looks_;
    // The banners at their size and at twice it, decoded when first drawn.
    mutable std::array<std::array<QImage, 2>, 2> bannerImages_;
    mutable std::array<std::array<bool, 2>, 2> bannerLoaded_{};
};

} // namespace quillrun
