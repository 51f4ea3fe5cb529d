#include "labelsurface.h"

#include "designcolour.h"
#include "surfacescroll.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolTip>
#include <functional>

namespace quillrun {

namespace {

// The flat one-pixel frame of a boxed label: a plain dark line.
const QColor FrameColour(0, 0, 0);

bool isBlank(std::string_view caption) {
    return caption.find_first_not_of(' ') == std::string_view::npos;
}

} // namespace

std::size_t LabelSurface::TextKeyHash::operator()(const TextKey& key) const noexcept {
    const std::size_t pointer = std::hash<const void*>{}(key.data);
    return pointer ^ (key.size << 1) ^ (static_cast<std::size_t>(key.font) << 8) ^
           (static_cast<std::size_t>(key.bold) << 16);
}

LabelSurface::LabelSurface(Colour background, QSize clientSize, QWidget* parent)
    : QWidget(parent), background_(background), clientSize_(clientSize) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setFocusPolicy(Qt::NoFocus);
    resize(clientSize_);
}

LabelSurface::~LabelSurface() = default;

void LabelSurface::setLabels(std::vector<LightLabel> labels) {
    labels_ = std::move(labels);
    updateBackgroundRegion();
}

void LabelSurface::updateBackgroundRegion() {
    QRegion covered;
    for (const LightLabel& label : labels_) {
        if (label.picture != nullptr || label.opaque) {
            covered += label.box;
        }
    }
    // The whole design, for a print and a scrolled view, and more where the window is larger.
    backgroundRegion_ = QRegion(QRect(QPoint(), clientSize_.expandedTo(size()))) - covered;
}

void LabelSurface::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    updateBackgroundRegion();
    layOutView();
}

void LabelSurface::layOutView() {
    if (scroll_ == nullptr && width() >= clientSize_.width() && height() >= clientSize_.height()) {
        return;
    }
    if (scroll_ == nullptr) {
        scroll_ = std::make_unique<SurfaceScroll>(*this, clientSize_);
    }
    scroll_->layout();
}

QPoint LabelSurface::viewOffset() const {
    return scroll_ != nullptr ? scroll_->offset() : QPoint();
}

void LabelSurface::paintSurface(QPainter& painter, const QRect& area) const {
    const QColor background = resolveColour(background_, palette());
    for (const QRect& part : backgroundRegion_.intersected(area)) {
        painter.fillRect(part, background);
    }
    PainterState state;
    for (const LightLabel& label : labels_) {
        if (label.box.intersects(area)) {
            paintLabel(painter, label, state);
        }
    }
}

void LabelSurface::paintLabel(QPainter& painter, const LightLabel& label,
                              PainterState& state) const {
    if (label.picture != nullptr) {
        // Wherever a design pixel covers more than one device pixel (a HiDPI screen, paper),
        // the doubled image keeps the banner sharp.
        const qreal scale =
            painter.combinedTransform().m11() * painter.device()->devicePixelRatioF();
        const QPixmap& pixmap = label.picture->pixmap(scale > 1.0);
        // Flat colours and lettering: a lossless image is both sharper and smaller than the
        // JPEG a PDF would otherwise get.
        painter.setRenderHint(QPainter::LosslessImageRendering);
        painter.drawPixmap(QRect(label.box.topLeft(), label.box.size()), pixmap);
        return;
    }
    QRect inner = label.box;
    if (label.framed) {
        // The whole box in the frame colour, then the inside over it: the frame of a neighbour
        // that shares this pixel line is drawn in the same colour, so the two read as one line.
        painter.fillRect(label.box, FrameColour);
        inner.adjust(1, 1, -1, -1);
    }
    const LabelFace& face = *label.face;
    if (label.opaque) {
        painter.fillRect(inner, resolveColour(face.background, palette()));
    }
    if (isBlank(face.caption)) {
        return;
    }
    const CachedText& text = cachedText(label);
    const int width = text.width;
    int x = inner.left();
    if (label.align == TextAlign::Centre) {
        x += (inner.width() - width) / 2;
    } else if (label.align == TextAlign::Right) {
        x = inner.left() + inner.width() - width;
    }
    const FontPair& fonts = fonts_[label.font];
    const QFont* font = face.bold ? &fonts.bold : &fonts.regular;
    if (font != state.font) {
        painter.setFont(*font);
        state.font = font;
    }
    // A transparent label's text lies on the window's own background.
    const Colour under = label.opaque ? face.background : background_;
    if (!state.inkSet || face.textColour != state.text || under != state.under) {
        state.ink = textColour(face.textColour, under, palette()).rgba();
        state.text = face.textColour;
        state.under = under;
        state.inkSet = true;
    }
    const QRgb pen = state.ink;
    if (!state.penSet || pen != state.pen) {
        painter.setPen(QColor::fromRgba(pen));
        state.pen = pen;
        state.penSet = true;
    }
    // Labels draw their line of text from the top, inside the frame, not centred vertically.
    painter.drawStaticText(QPoint(x, inner.top()), text.text);
}

const LabelSurface::CachedText& LabelSurface::cachedText(const LightLabel& label) const {
    const LabelFace& face = *label.face;
    const TextKey key{face.caption.data(), face.caption.size(), label.font, face.bold};
    auto found = texts_.find(key);
    if (found == texts_.end()) {
        QStaticText text(
            QString::fromUtf8(face.caption.data(), static_cast<qsizetype>(face.caption.size())));
        text.setTextFormat(Qt::PlainText);
        text.setPerformanceHint(QStaticText::AggressiveCaching);
        const FontPair& fonts = fonts_[label.font];
        text.prepare(QTransform(), face.bold ? fonts.bold : fonts.regular);
        const int width = static_cast<int>(text.size().width() + 0.5);
        found = texts_.emplace(key, CachedText{std::move(text), width}).first;
    }
    return found->second;
}

const LightLabel* LabelSurface::labelAt(QPoint point) const {
    for (auto it = labels_.rbegin(); it != labels_.rend(); ++it) {
        if (it->box.contains(point)) {
            return &*it;
        }
    }
    return nullptr;
}

void LabelSurface::activate(const LightLabel& label) {
    if (label.handler != LightLabel::NoHandler) {
        labelClicked(label);
    }
}

bool LabelSurface::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const LightLabel* label = labelAt(surfacePoint(help->pos()));
        if (label != nullptr && label->toolTip != nullptr) {
            QToolTip::showText(help->globalPos(), QString::fromUtf8(label->toolTip), this,
                               widgetBox(label->box));
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

void LabelSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QPoint offset = viewOffset();
    if (!offset.isNull()) {
        painter.translate(-offset);
    }
    paintSurface(painter, event->rect().translated(offset));
}

void LabelSurface::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = labelAt(surfacePoint(event->position().toPoint()));
        pressActive_ = true;
    }
}

void LabelSurface::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressActive_) {
        return;
    }
    pressActive_ = false;
    const QPoint point = event->position().toPoint();
    if (!(scroll_ != nullptr ? scroll_->viewport() : rect()).contains(point)) {
        return;
    }
    const LightLabel* released = labelAt(surfacePoint(point));
    if (released != pressed_) {
        return;
    }
    if (released == nullptr) {
        backgroundClicked();
    } else {
        activate(*released);
    }
}

// The second press of a double click arrives as a double-click event, which QWidget would pass on
// as one more press: the release after it would then run the command a second time. The first
// press and release were already a whole click, so this press starts none.
void LabelSurface::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

void LabelSurface::wheelEvent(QWheelEvent* event) {
    if (scroll_ == nullptr || !scroll_->wheel(event)) {
        QWidget::wheelEvent(event);
    }
}

void LabelSurface::keyPressEvent(QKeyEvent* event) {
    if (!scrollByKey(event)) {
        QWidget::keyPressEvent(event);
    }
}

// Page Up, Page Down, Home and End move a scrolled view.
bool LabelSurface::scrollByKey(QKeyEvent* event) {
    return scroll_ != nullptr && scroll_->key(event);
}

} // namespace quillrun
