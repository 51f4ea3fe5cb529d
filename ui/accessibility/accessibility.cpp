#include "accessibility.h"

#include "sheetaccessible.h"
#include "surfaceaccessible.h"
#include "ui/form1.h"
#include "ui/form1design.h"
#include "ui/form2.h"
#include "ui/labels/twips.h"

#include <algorithm>

namespace quillrun {

namespace {

bool isBlank(std::string_view caption) {
    return caption.find_first_not_of(' ') == std::string_view::npos;
}

// Collects a window's children and adds them in reading order: top to bottom, then left to
// right, which is how the designs are laid out.
class ChildList {
public:
    void add(QRect box, QAccessibleInterface* child, std::vector<const LightLabel*> labels) {
        entries_.push_back({box, child, std::move(labels)});
    }
    template <typename AddChild> void addInReadingOrder(AddChild addChild) {
        std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
            return std::pair(a.box.top(), a.box.left()) < std::pair(b.box.top(), b.box.left());
        });
        for (const Entry& entry : entries_) {
            addChild(entry.child, entry.labels);
        }
    }

private:
    struct Entry {
        QRect box;
        QAccessibleInterface* child;
        std::vector<const LightLabel*> labels;
    };
    std::vector<Entry> entries_;
};

// The main window: banners, commands, the note on the screen size, the sheet and the legend.
class Form1Accessible final : public SurfaceAccessible {
public:
    explicit Form1Accessible(Form1* window) : SurfaceAccessible(window), window_(window) {}

    ~Form1Accessible() override { QObject::disconnect(sheetGenerated_); }
    Form1Accessible(const Form1Accessible&) = delete;
    Form1Accessible& operator=(const Form1Accessible&) = delete;

protected:
    void buildChildren() override {
        Form1* window = window_;
        ChildList children;
        std::array<const LightLabel*, SheetGrid::IndexCount> grid{};
        std::vector<const LightLabel*> gridLabels;
        QRect gridBox;
        for (const LightLabel& label : window->labels()) {
            if (label.picture != nullptr) {
                children.add(label.box,
                             new LabelAccessible(this, label, LabelAccessible::Kind::Image,
                                                 bannerName(label.box)),
                             {&label});
            } else if (label.handler == form1::Label1Click) {
                grid[static_cast<std::size_t>(label.arrayIndex)] = &label;
                gridLabels.push_back(&label);
                gridBox |= label.box;
            } else if (label.handler != LightLabel::NoHandler) {
                children.add(label.box,
                             new LabelAccessible(this, label, LabelAccessible::Kind::Button),
                             {&label});
            } else if (!isBlank(label.face->caption)) {
                // The legend's empty box says nothing, so a reader is not stopped on it.
                children.add(label.box,
                             new LabelAccessible(this, label, LabelAccessible::Kind::Text),
                             {&label});
            }
        }
        sheet_ = new SheetAccessible(this, grid);
        children.add(gridBox, sheet_, gridLabels);
        children.addInReadingOrder(
            [this](QAccessibleInterface* child, const auto& labels) { addChild(child, labels); });

        // A new sheet as a whole, not cell by cell: the rows read their labels afresh whenever
        // asked, and become new objects for a reader that keeps what it read. Orca's review of
        // the window is renewed only when its focus moves, so the focus lands anew on the
        // command in the new window.
        sheetGenerated_ = QObject::connect(window, &Form1::sheetGenerated, window, [this] {
            if (QAccessible::isActive()) {
                sheet_->renewLevels();
                renewFocusedCommand();
            }
        });
    }

private:
    static QString bannerName(const QRect& box) {
        for (const form1::PictureDesign& design : form1::pictures()) {
            if (boxFromTwips(design.left, design.top, design.width, design.height) == box) {
                return design.picture == form1::Picture::Top
                           ? QStringLiteral("KESTOVAR Quillrun banner")
                           : QStringLiteral("Game symbols banner");
            }
        }
        return {};
    }

    Form1* window_;
    SheetAccessible* sheet_ = nullptr;
    QMetaObject::Connection sheetGenerated_;
};

// The splash window: the version line, the three logo words and "Load ::".
class Form2Accessible final : public SurfaceAccessible {
public:
    explicit Form2Accessible(Form2* window) : SurfaceAccessible(window) {}

protected:
    void buildChildren() override {
        ChildList children;
        for (const LightLabel& label : surface()->labels()) {
            const auto kind = label.handler != LightLabel::NoHandler ? LabelAccessible::Kind::Button
                                                                     : LabelAccessible::Kind::Text;
            children.add(label.box, new LabelAccessible(this, label, kind), {&label});
        }
        children.addInReadingOrder(
            [this](QAccessibleInterface* child, const auto& labels) { addChild(child, labels); });
    }
};

QAccessibleInterface* windowInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(Form1::staticMetaObject.className())) {
        return new Form1Accessible(static_cast<Form1*>(object));
    }
    if (className == QLatin1String(Form2::staticMetaObject.className())) {
        return new Form2Accessible(static_cast<Form2*>(object));
    }
    return nullptr;
}

} // namespace

void installAccessibility() {
    QAccessible::installFactory(windowInterface);
}

} // namespace quillrun
