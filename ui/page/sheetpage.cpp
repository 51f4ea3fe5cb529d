/*
 * Paints a sheet from two sources: rectangles, colours and glyphs worked out once by prepare(),
 * and the game cells, whose faces are read from the SheetGrid given to each draw(). Painting goes
 * in layers whose order matters: bare background, banners, black frame ground, box insides, then
 * glyphs. Insides are first gathered by colour and glyphs by font and ink, which keeps the painter
 * calls few. The caches fill while const methods run, and fixedTexts_ and looks_ hold pointers
 * into texts_, so no entry there may be erased while they are in use.
 */
#include "ui/page/sheetpage.h"

#include "sheet/sheetgrid.h"
#include "ui/form1design.h"
#include "ui/labels/designcolour.h"
#include "ui/labels/designfont.h"
#include "ui/labels/twips.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRegion>
#include <QTextLayout>
#include <functional>

namespace quillrun {

namespace {

// The flat one-pixel frame of a boxed label: a plain dark line.
constexpr QRgb FrameColour = 0xff000000;

// Far wider than any caption: a line of the page never wraps.
constexpr qreal UnboundedLineWidth = 1'000'000;

// The first index is the one kept in Banner::image, the second is 1 for the doubled image;
// prepare() and bannerImage() both count on this order.
const char* const BannerPaths[2][2] = {
    {":/banners/top.png", ":/banners/top@2x.png"},
    {":/banners/bottom.png", ":/banners/bottom@2x.png"},
};

// An empty caption is blank too, since the search finds nothing in it. Only spaces are skipped, so
// a tab counts as text.
bool isBlank(std::string_view caption) {
    return caption.find_first_not_of(' ') == std::string_view::npos;
}

// Where a caption's line begins in its box: labels draw their text from the top, inside the
// frame, not centred vertically.
QPointF placeIn(const QRect& inner, int width, int align) {
    // With inner starting at 10 and 50 wide, a text 21 wide starts at 10 + 29 / 2 = 24 when
    // centred and at 39 when set right. A text wider than the box makes the difference negative
    // and starts left of it.
    int x = inner.left();
    if (align == int(TextAlign::Centre)) {
        x += (inner.width() - width) / 2;
    } else if (align == int(TextAlign::Right)) {
        x = inner.left() + inner.width() - width;
    }
    return {qreal(x), qreal(inner.top())};
}

// The rectangles of `rects` that meet `area`, drawn at once in `colour` (no outline).
void fillRects(QPainter& painter, const std::vector<QRect>& rects, const QRect& area,
               const QColor& colour, std::vector<QRect>& scratch) {
    // The caller lends the vector so that its memory serves several calls, and must have switched
    // the pen off.
    scratch.clear();
    for (const QRect& rect : rects) {
        if (rect.intersects(area)) {
            scratch.push_back(rect);
        }
    }
    if (!scratch.empty()) {
        painter.setBrush(colour);
        painter.drawRects(scratch.data(), int(scratch.size()));
    }
}

} // namespace

// The shifts keep font and weight on separate bits while the font is below 4: font 1 in bold mixes
// in 2 and 8. Equal captions in different fonts thus get different hashes.
std::size_t SheetPage::TextKeyHash::operator()(const TextKey& key) const noexcept {
    return std::hash<std::string_view>{}(key.caption) ^ (std::size_t(key.font) << 1) ^
           (std::size_t(key.bold) << 3);
}

SheetPage::SheetPage(const QPalette& palette) : palette_(palette) {}

SheetPage::~SheetPage() = default;

QSize SheetPage::size() {
    return {pixelsFromTwips(form1::ClientWidth), pixelsFromTwips(form1::ClientHeight)};
}

void SheetPage::prepare() const {
    if (prepared_) {
        return;
    }
    // Colours and fonts are settled here once, from the palette given at construction; another
    // palette needs another page.
    prepared_ = true;
    background_ = resolveColour(colours::Paper, palette_).rgba();
    // The commands font fills both weight slots, so a caption's bold flag changes nothing in that
    // row. laidOut() indexes this table by font, then weight.
    const QFont commands = designFont(pixelsFromPoints(form1::CommandsFontPoints), true);
    designFonts_ = {{
        {designFont(form1::WindowFontPixels, false), designFont(form1::WindowFontPixels, true)},
        {commands, commands},
    }};

    // `covered` gathers what later layers paint opaquely, `frames` the boxes that need black
    // beneath them. As regions they merge overlapping boxes, so shared frame lines are not counted
    // twice.
    QRegion covered;
    QRegion frames;
    for (const form1::PictureDesign& design : form1::pictures()) {
        const QRect box = boxFromTwips(design.left, design.top, design.width, design.height);
        banners_.push_back({box, design.picture == form1::Picture::Top ? 0u : 1u});
        covered += box;
    }
    const auto label = [&](const QRect& box, const LabelFace& face, bool opaque, bool framed,
                           TextAlign align, std::uint8_t font) {
        // A transparent label stays out of `covered`, so the background is still painted behind
        // its text.
        if (opaque) {
            covered += box;
        }
        if (framed) {
            frames += box;
        }
        addLabel(box, face, opaque, framed, int(align), font);
    };
    for (const LabelDesign& design : form1::commandsRow()) {
        label(boxFromTwips(design.left, design.top, design.width, design.height), design.face,
              design.opaque, design.framed, design.align, design.font);
    }
    // The grid's fixed elements as a sheet has them; its game cells come with each sheet.
    const SheetGrid fixed;
    for (int index = 0; index < SheetGrid::IndexCount; ++index) {
        if (!SheetGrid::holdsElement(index)) {
            continue;
        }
        const form1::ElementDesign design = form1::gridElement(index);
        const QRect box = boxFromTwips(design.left, design.top, design.width, design.height);
        if (SheetGrid::kindOf(index) == SheetGrid::Kind::GameCell) {
            covered += box;
            frames += box;
            // Only the inside is kept, one pixel in from each edge: a box 50 by 17 at (10, 20)
            // gives 48 by 15 at (11, 21). Colour and text wait for draw(), as they depend on the
            // sheet.
            cells_.emplace_back(box.adjusted(1, 1, -1, -1), index);
            continue;
        }
        label(box, fixed.element(index), true, true, design.align, form1::WindowFont);
    }
    for (const LabelDesign& design : form1::legend()) {
        label(boxFromTwips(design.left, design.top, design.width, design.height), design.face,
              design.opaque, design.framed, design.align, design.font);
    }
    const QRegion bare = QRegion(QRect(QPoint(), size())) - covered;
    backgroundParts_.assign(bare.begin(), bare.end());
    frameGround_.assign(frames.begin(), frames.end());
}

void SheetPage::addLabel(const QRect& box, const LabelFace& face, bool opaque, bool framed,
                         int align, std::uint8_t font) const {
    // The one-pixel inset leaves the black ground visible as the frame; an unframed label fills
    // its whole box.
    const QRect inner = framed ? box.adjusted(1, 1, -1, -1) : box;
    if (opaque) {
        fixedBoxes_.push_back({inner, resolveColour(face.background, palette_).rgba()});
    }
    // A blank caption still has its box recorded above, but needs no glyphs.
    if (isBlank(face.caption)) {
        return;
    }
    const LaidOutText* text = laidOut(face.caption, font, face.bold);
    // A transparent label's text lies on the window's own background.
    const Colour under = opaque ? face.background : colours::Paper;
    // The outer box goes along for the test against the drawn area, while the text is placed by
    // the inner one.
    fixedTexts_.push_back({text, placeIn(inner, text->width, align),
                           textColour(face.textColour, under, palette_).rgba(), box});
}

// Laid out as a window lays out a label's one line of plain text, so that every glyph stands
// where the window's own text drawing puts it.
const SheetPage::LaidOutText* SheetPage::laidOut(std::string_view caption, std::uint8_t font,
                                                 bool bold) const {
    // The key holds only a view of the caption, so the characters behind it must live as long as
    // texts_ does.
    const TextKey key{caption, font, bold};
    if (const auto found = texts_.find(key); found != texts_.end()) {
        return &found->second;
    }
    QTextLayout layout(QString::fromUtf8(caption.data(), qsizetype(caption.size())),
                       designFonts_[font][bold ? 1 : 0]);
    // Without this the layout drops most of its data at endLayout(), and glyphRuns() below would
    // have to shape the text again.
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLeadingIncluded(true);
    line.setLineWidth(UnboundedLineWidth);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();

    LaidOutText text;
    // Rounds to the nearest whole pixel: 41.3 gives 41 and 41.6 gives 42. placeIn() works with
    // this width.
    text.width = int(line.naturalTextWidth() + 0.5);
    // One caption can yield several runs, for instance when a fallback font supplies some of its
    // characters.
    for (const QGlyphRun& run : layout.glyphRuns()) {
        text.runs.push_back({fontIndex(run.rawFont()), run.glyphIndexes(), run.positions()});
    }
    // An unordered_map keeps its elements in place when it grows, so this pointer outlasts later
    // insertions.
    return &texts_.emplace(key, std::move(text)).first->second;
}

// Callers store the index, not a pointer, because fonts_ may move as it grows. Fonts are only
// appended, so an index stays right.
std::size_t SheetPage::fontIndex(const QRawFont& font) const {
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
        if (fonts_[i] == font) {
            return i;
        }
    }
    fonts_.push_back(font);
    return fonts_.size() - 1;
}

// The reference holds only until the next call, which may grow looks_ and move its elements. The
// text pointer inside is null for a blank caption.
const SheetPage::CellLook& SheetPage::cellLook(const LabelFace& face) const {
    for (const CellLook& look : looks_) {
        if (look.face == face) {
            return look;
        }
    }
    const LaidOutText* text =
        isBlank(face.caption) ? nullptr : laidOut(face.caption, form1::WindowFont, face.bold);
    looks_.push_back({face, resolveColour(face.background, palette_).rgba(),
                      textColour(face.textColour, face.background, palette_).rgba(), text});
    return looks_.back();
}

const QImage& SheetPage::bannerImage(std::size_t which, bool doubled) const {
    QImage& image = bannerImages_[which][doubled ? 1 : 0];
    bool& loaded = bannerLoaded_[which][doubled ? 1 : 0];
    if (!loaded) {
        // Set before loading, so an image that fails to load stays null and is not tried again at
        // each drawing.
        loaded = true;
        image.load(QString::fromLatin1(BannerPaths[which][doubled ? 1 : 0]));
        // Drawn many times, always in the same format.
        if (!image.isNull() && image.format() != QImage::Format_ARGB32_Premultiplied) {
            image =
                image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
        }
    }
    return image;
}

void SheetPage::draw(QPainter& painter, const SheetGrid& sheet) const {
    draw(painter, sheet, QRect(QPoint(), size()));
}

// Rectangles that meet `area` are drawn whole, so the black ground can reach past it over cells
// that this call skips. The painter must therefore be clipped to `area` when it is smaller than
// the page.
void SheetPage::draw(QPainter& painter, const SheetGrid& sheet, const QRect& area) const {
    prepare();
    painter.save();
    painter.setPen(Qt::NoPen);
    std::vector<QRect> scratch;
    fillRects(painter, backgroundParts_, area, QColor::fromRgba(background_), scratch);

    // Wherever a design pixel covers more than one device pixel (a HiDPI screen, paper), the
    // doubled image keeps the banner sharp. Flat colours and lettering: a lossless image is both
    // sharper and smaller than the JPEG a PDF would otherwise get.
    const bool doubled =
        painter.combinedTransform().m11() * painter.device()->devicePixelRatioF() > 1.0;
    painter.setRenderHint(QPainter::LosslessImageRendering);
    for (const Banner& banner : banners_) {
        if (banner.box.intersects(area)) {
            painter.drawImage(banner.box, bannerImage(banner.image, doubled));
        }
    }

    // Every frame at once: neighbours share their frame's pixel line, so the ground shows as one
    // ruled table once the insides are drawn over it.
    fillRects(painter, frameGround_, area, QColor::fromRgba(FrameColour), scratch);

    // The insides, one call a colour; and the texts, one run of glyphs a font and colour.
    std::vector<std::pair<QRgb, std::vector<QRect>>> boxes;
    // Gathering by colour changes the order in which insides are painted, which is harmless only
    // as long as they don't overlap.
    const auto boxIn = [&boxes](QRgb colour, const QRect& rect) {
        for (auto& [rgb, rects] : boxes) {
            if (rgb == colour) {
                rects.push_back(rect);
                return;
            }
        }
        boxes.push_back({colour, {rect}});
    };
    struct TextRun {
        std::size_t font;
        QRgb ink;
        QList<quint32> indexes;
        QList<QPointF> positions;
    };
    std::vector<TextRun> texts;
    // Glyph positions count from the caption's own corner, so `at` is added here: a glyph at (0,
    // 12) in a text at (24, 21) goes to (24, 33). Captions from all over the page can then share
    // one run.
    const auto textIn = [&texts](const LaidOutText& text, QPointF at, QRgb ink) {
        for (const GlyphRun& glyphs : text.runs) {
            TextRun* run = nullptr;
            for (TextRun& candidate : texts) {
                if (candidate.font == glyphs.font && candidate.ink == ink) {
                    run = &candidate;
                    break;
                }
            }
            // The pointer is looked up afresh for each glyph run, because this insertion may move
            // the earlier elements.
            if (run == nullptr) {
                run = &texts.emplace_back(TextRun{glyphs.font, ink, {}, {}});
            }
            run->indexes.append(glyphs.indexes);
            for (const QPointF& position : glyphs.positions) {
                run->positions.append(at + position);
            }
        }
    };

    for (const Box& box : fixedBoxes_) {
        if (box.rect.intersects(area)) {
            boxIn(box.colour, box.rect);
        }
    }
    for (const PlacedText& text : fixedTexts_) {
        if (text.box.intersects(area)) {
            textIn(*text.text, text.at, text.ink);
        }
    }
    for (const auto& [inner, index] : cells_) {
        // Growing the inside by one pixel gives back the framed box, so a cell is redrawn even
        // when only its frame meets the area.
        if (!inner.adjusted(-1, -1, 1, 1).intersects(area)) {
            continue;
        }
        // The reference is used up within this pass, before the next cellLook() can move it.
        const CellLook& look = cellLook(sheet.element(index));
        boxIn(look.background, inner);
        if (look.text != nullptr) {
            textIn(*look.text, placeIn(inner, look.text->width, int(TextAlign::Centre)), look.ink);
        }
    }

    // All insides are painted before the first glyph, so no box can cover a text.
    for (const auto& [colour, rects] : boxes) {
        painter.setBrush(QColor::fromRgba(colour));
        painter.drawRects(rects.data(), int(rects.size()));
    }
    // Glyphs take their colour from the pen, which has been off until now. Their positions are
    // already the page's, hence the zero origin below.
    painter.setBrush(Qt::NoBrush);
    for (TextRun& text : texts) {
        QGlyphRun run;
        run.setRawFont(fonts_[text.font]);
        run.setGlyphIndexes(text.indexes);
        run.setPositions(text.positions);
        painter.setPen(QColor::fromRgba(text.ink));
        painter.drawGlyphRun(QPointF(), run);
    }
    painter.restore();
}

} // namespace quillrun
