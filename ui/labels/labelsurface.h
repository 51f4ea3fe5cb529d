#pragma once

#include "commandfocus.h"
#include "lightlabel.h"
#include "sheet/colour.h"

#include <QFont>
#include <QKeySequence>
#include <QRegion>
#include <QStaticText>
#include <QWidget>
#include <array>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace quillrun {

class SurfaceScroll;

// The client area of a window that holds light labels: it paints them in design order, first
// to last, so a later label lies in front, and maps a click or a tooltip request to the frontmost
// label under the point or to the bare background. The same painting serves the screen and the
// printer. Its commands take the keyboard focus in design order: Tab, Shift+Tab and the Left and
// Right arrows move it, Return, the keypad's Enter and Space run the focused command as a click
// does, and Shift+F10 asks for the window's context menu, as the Menu key does.
class LabelSurface : public QWidget {
    Q_OBJECT

public:
    // Regular and bold of one design font.
    struct FontPair {
        QFont regular;
        QFont bold;
    };

    LabelSurface(Colour background, QSize clientSize, QWidget* parent = nullptr);
    ~LabelSurface() override;

    QSize clientSize() const { return clientSize_; }
    std::span<const LightLabel> labels() const { return labels_; }
    const FontPair& fontPair(int index) const { return fonts_[static_cast<std::size_t>(index)]; }

    // Paints the background and every label that meets `area`, in surface coordinates: the
    // window's picture, as the screen shows it without the focus frame.
    virtual void paintSurface(QPainter& painter, const QRect& area) const;

    // The frontmost label whose box holds `point`, or nullptr for the bare background.
    const LightLabel* labelAt(QPoint point) const;

    // Runs the click handler of `label`, as a click on it does; a label without one does
    // nothing. Screen readers press labels through this.
    void activate(const LightLabel& label);

    // The command that holds the keyboard focus while the window has it, nullptr for a window
    // without commands.
    const LightLabel* focusedCommand() const;
    // Whether the focused command shows its frame now: once a key moved or used the focus, while
    // the window has the keyboard focus.
    bool focusIndicatorShown() const;
    // The key that runs the command of `label` from anywhere in the window, if it has one.
    virtual QKeySequence commandShortcut(const LightLabel& /*label*/) const { return {}; }

    // Where the surface is smaller than its client size (a screen too small for the design), it
    // shows a scrolled view of it. These map between the widget's own coordinates and the
    // surface coordinates of the design, for the pointer, tooltips and screen readers alike.
    QPoint viewOffset() const;
    QPoint surfacePoint(QPoint widgetPoint) const { return widgetPoint + viewOffset(); }
    QRect widgetBox(const QRect& surfaceBox) const { return surfaceBox.translated(-viewOffset()); }

signals:
    // Another command took the focus, or the window took the keyboard focus.
    void focusedCommandChanged();

protected:
    void setFonts(std::vector<FontPair> fonts) { fonts_ = std::move(fonts); }
    void setLabels(std::vector<LightLabel> labels);
    // The labels, by their place in design order, that take the keyboard focus, in the order Tab
    // walks them; the first holds it to begin with.
    void setFocusOrder(std::vector<std::size_t> labels) { focus_.setCommands(std::move(labels)); }

    virtual void labelClicked(const LightLabel& label) = 0;
    virtual void backgroundClicked() {}

    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    struct TextKey {
        const char* data;
        std::size_t size;
        std::uint8_t font;
        bool bold;
        friend bool operator==(const TextKey&, const TextKey&) = default;
    };
    struct TextKeyHash {
        std::size_t operator()(const TextKey& key) const noexcept;
    };

    struct CachedText {
        QStaticText text;
        int width;
    };
    // What the painter is already set to, so a run of labels in one font and colour does not
    // pay for setting them again.
    struct PainterState {
        const QFont* font = nullptr;
        QRgb pen = 0;
        bool penSet = false;
        // The text colour last worked out, for the design colours it was worked out from.
        Colour text;
        Colour under;
        QRgb ink = 0;
        bool inkSet = false;
    };

    void paintLabel(QPainter& painter, const LightLabel& label, const LabelFace& face,
                    PainterState& state) const;
    const CachedText& cachedText(const LightLabel& label, const LabelFace& face) const;
    void updateBackgroundRegion();
    // Handles a key that moves or uses the command focus; false for any other key.
    bool commandKey(QKeyEvent* event);
    void moveCommandFocus(bool next);
    void revealFocusedCommand();
    void updateFocusIndicator();
    void paintFocusIndicator(QPainter& painter) const;
    // The scrolled view: made where the surface first becomes smaller than its client size.
    void layOutView();
    bool scrollByKey(QKeyEvent* event);

    Colour background_;
    QSize clientSize_;
    std::vector<FontPair> fonts_;
    std::vector<LightLabel> labels_;
    // Laid-out text per distinct caption and font. Captions have static storage, so their
    // address is a stable key.
    mutable std::unordered_map<TextKey, CachedText, TextKeyHash> texts_;
    // The part of the client area that no opaque label or picture covers: only there does the
    // window's own background need painting.
    QRegion backgroundRegion_;

    std::unique_ptr<SurfaceScroll> scroll_;

    // Where the left button went down: a click is a press and a release over the same target.
    const LightLabel* pressed_ = nullptr;
    bool pressActive_ = false;

    CommandFocus focus_;
};

} // namespace quillrun
