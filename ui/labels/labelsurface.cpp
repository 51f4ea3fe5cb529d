#include "labelsurface.h"

#include "designcolour.h"
#include "surfacescroll.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolTip>
#include <functional>

namespace quillrun {

namespace {

// The flat one-pixel frame of a boxed label: a plain dark line.
const QColor FrameColour(0, 0, 0);

// The least contrast of the focus frame against what it is drawn on: WCAG 2's for the parts of
// a control that show its state.
constexpr double FocusFrameContrast = 3.0;

// What a picture box passes for a face: it shows its image, never a face.
const LabelFace NoFace{{}, Colour(), false, Colour()};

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
    // The window takes the keyboard focus itself and hands it to its commands.
    setFocusPolicy(Qt::StrongFocus);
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
        if (!label.box.intersects(area)) {
            continue;
        }
        paintLabel(painter, label, label.face != nullptr ? *label.face : NoFace, state);
    }
}

void LabelSurface::paintLabel(QPainter& painter, const LightLabel& label, const LabelFace& face,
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
    if (label.opaque) {
        painter.fillRect(inner, resolveColour(face.background, palette()));
    }
    if (isBlank(face.caption)) {
        return;
    }
    const CachedText& text = cachedText(label, face);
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

const LabelSurface::CachedText& LabelSurface::cachedText(const LightLabel& label,
                                                         const LabelFace& face) const {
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
    // On the screen only: the printed page is paintSurface's alone.
    if (focusIndicatorShown()) {
        paintFocusIndicator(painter);
    }
}

const LightLabel* LabelSurface::focusedCommand() const {
    const std::ptrdiff_t label = focus_.label();
    return label < 0 ? nullptr : &labels_[static_cast<std::size_t>(label)];
}

bool LabelSurface::focusIndicatorShown() const {
    return focus_.shown() && !focus_.empty() && hasFocus();
}

// A frame just inside the command's box, in its caption's own colour, or in black or white
// where that colour stands out too little against the box's background.
void LabelSurface::paintFocusIndicator(QPainter& painter) const {
    const LightLabel& label = *focusedCommand();
    const LabelFace& face = *label.face;
    const Colour under = label.opaque ? face.background : background_;
    const QColor background = resolveColour(under, palette());
    QColor ink = textColour(face.textColour, under, palette());
    if (contrastRatio(ink, background) < FocusFrameContrast) {
        ink = contrastRatio(Qt::black, background) >= contrastRatio(Qt::white, background)
                  ? QColor(Qt::black)
                  : QColor(Qt::white);
    }
    painter.setPen(QPen(ink, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(label.box.adjusted(0, 0, -1, -1));
}

void LabelSurface::updateFocusIndicator() {
    if (const LightLabel* label = focusedCommand()) {
        update(widgetBox(label->box));
    }
}

void LabelSurface::moveCommandFocus(bool next) {
    updateFocusIndicator();
    focus_.move(next);
    revealFocusedCommand();
    updateFocusIndicator();
    emit focusedCommandChanged();
}

// A scrolled view brings the command the keys reach into sight.
void LabelSurface::revealFocusedCommand() {
    if (const LightLabel* label = focusedCommand(); label != nullptr && scroll_ != nullptr) {
        scroll_->reveal(label->box);
    }
}

bool LabelSurface::focusNextPrevChild(bool next) {
    // Tab stays inside the window: its commands are all there is to move to.
    if (focus_.empty()) {
        return QWidget::focusNextPrevChild(next);
    }
    moveCommandFocus(next);
    return true;
}

void LabelSurface::keyPressEvent(QKeyEvent* event) {
    if (commandKey(event) || scrollByKey(event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool LabelSurface::commandKey(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    if (modifiers == Qt::ShiftModifier && event->key() == Qt::Key_F10) {
        // Where the Menu key brings the menu by itself, Shift+F10 asks for it here.
        const LightLabel* label = focusedCommand();
        const QPoint at = label != nullptr ? widgetBox(label->box).bottomLeft() : QPoint();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, mapToGlobal(at));
        QCoreApplication::sendEvent(this, &menu);
        return true;
    }
    if (focus_.empty() || modifiers != Qt::NoModifier) {
        return false;
    }
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        moveCommandFocus(event->key() == Qt::Key_Right);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!focus_.shown()) {
            focus_.show();
            updateFocusIndicator();
        }
        revealFocusedCommand();
        // A held key runs the command once, not once per repeat.
        if (!event->isAutoRepeat()) {
            activate(*focusedCommand());
        }
        return true;
    default:
        return false;
    }
}

// QWidget's own handlers repaint the whole window; only the focused command's box changes.
void LabelSurface::focusInEvent(QFocusEvent* /*event*/) {
    updateFocusIndicator();
    emit focusedCommandChanged();
}

void LabelSurface::focusOutEvent(QFocusEvent* /*event*/) {
    updateFocusIndicator();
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

// Page Up, Page Down, Home and End move a scrolled view.
bool LabelSurface::scrollByKey(QKeyEvent* event) {
    return scroll_ != nullptr && scroll_->key(event);
}

} // namespace quillrun
