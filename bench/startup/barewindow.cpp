// The yardstick for start-up and memory: a bare Qt Widgets program that shows one empty window,
// by default of the splash window's size and place.
//   barewindow [--text] [WIDTH HEIGHT]
// With --text the window also paints one line of text, which brings in what every program that
// shows text pays for: fontconfig's set-up, FreeType and HarfBuzz.
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class BareWindow final : public QWidget {
public:
    explicit BareWindow(bool text) : text_(text) {}

protected:
    void paintEvent(QPaintEvent*) override {
        if (text_) {
            QPainter painter(this);
            QFont font(QStringLiteral("Liberation Sans"));
            font.setPixelSize(32);
            painter.setFont(font);
            painter.drawText(QPoint(24, 80), QStringLiteral("KESTOVAR"));
        }
    }

private:
    bool text_;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments().mid(1);
    const bool text = arguments.removeAll(QStringLiteral("--text")) > 0;
    const int width = arguments.size() == 2 ? arguments[0].toInt() : 312;
    const int height = arguments.size() == 2 ? arguments[1].toInt() : 213;
    BareWindow window(text);
    window.setWindowTitle(QStringLiteral("bare"));
    window.setGeometry(258, 437, width, height);
    window.show();
    return QApplication::exec();
}
