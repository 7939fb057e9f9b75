/*
 * Turns a design::Window description into live widgets and wires them up. BuildControls creates
 * the controls in list order, parenting each to the client or to a container already built, and
 * returns each design paired with its widget. BindControls then connects those widgets' signals to
 * the Handlers callbacks, and BuildMenuBar does the same for menu entries. Built finds a widget in
 * that list by name and index.
 */
#include "formbuilder.h"

#include "fonts.h"
#include "frame.h"
#include "label.h"
#include "line.h"
#include "picture.h"
#include "scrollbar.h"
#include "systemcolours.h"
#include "textbox.h"

#include <QMenuBar>
#include <QPushButton>

namespace ui {

namespace {

using design::Control;
using design::Kind;

// design::Pixels converts the twips place; this copies it into a QRect.
QRect PlaceOf(const Control& control)
{
    const design::Rect r = design::Pixels(control.place);
    return QRect(r.left, r.top, r.width, r.height);
}

// The pictures are built into the program's resources under images/.
QString PictureResource(std::string_view file)
{
    return QStringLiteral(":/images/") + ToQString(file);
}

// Buttons keep black captions whatever the palette.
void SetTextColour(QWidget* widget, QColor colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

// Sets what is particular to each kind; name, index, geometry, font and accessibility are left to
// BuildControls.
QWidget* Create(const Control& control, QWidget* parent)
{
    switch (control.kind) {
    case Kind::TextBox: {
        auto* box = new TextBox(
            control.index, control.severalLines ? TextBox::Lines::Several : TextBox::Lines::One, parent);
        box->setBackColour(control.back);
        box->setTextColour(control.text);
        // An empty caption leaves the box without initial text.
        if (!control.caption.empty())
            box->setInitialText(ToQString(control.caption));
        box->editor()->setAccessibleName(ToQString(control.accessibleName));
        return box;
    }
    case Kind::Label: {
        auto* label = new Label(control.index, parent);
        label->setCentred(control.align == design::Align::Centre);
        label->setText(QString::fromStdString(control.shownCaption()));
        label->setBackColour(control.back);
        label->setOpaque(control.opaque);
        return label;
    }
    case Kind::ScrollBar:
        return new ScrollBar(parent);
    case Kind::Button: {
        auto* button = new QPushButton(ToQString(control.caption), parent);
        button->setAutoDefault(false);
        SetTextColour(button, kStandardText);
        return button;
    }
    case Kind::Frame: {
        auto* frame = new Frame(ToQString(control.caption), parent);
        if (control.font.ownSize())
            frame->setCaptionFont(UiFont(control.font.points));
        frame->setBackColour(control.back);
        return frame;
    }
    case Kind::Line: {
        // A line's place holds its start and its extent: the end point is start plus width and
        // height, so zero height draws a horizontal line. BuildControls sets no geometry for
        // lines.
        const design::Rect r = design::Pixels(control.place);
        return new Line(QPoint(r.left, r.top), QPoint(r.left + r.width, r.top + r.height), parent);
    }
    case Kind::Picture:
        return new Picture(PictureResource(control.picture), parent);
    }
    return nullptr;
}

} // namespace

std::vector<BuiltControl> BuildControls(const design::Window& window, QWidget* client)
{
    std::vector<BuiltControl> built;
    built.reserve(window.controls.size());
    for (const Control& control : window.controls) {
        // The container is looked up among controls already built, so it must come before its
        // contents in window.controls.
        QWidget* parent = control.container.empty() ? client : Built(built, control.container);
        QWidget* widget = Create(control, parent);
        widget->setObjectName(ToQString(control.name));
        // A non-negative index marks a member of a control array, kept as the Index property.
        if (control.index >= 0)
            widget->setProperty("Index", control.index);
        if (control.kind != Kind::Line)
            widget->setGeometry(PlaceOf(control));
        // A frame's font is its caption's alone.
        if (control.font.ownSize() && control.kind != Kind::Frame)
            widget->setFont(UiFont(control.font.points));
        const std::string name = control.shownAccessibleName();
        if (!name.empty())
            widget->setAccessibleName(QString::fromStdString(name));
        if (!control.accessibleDescription.empty())
            widget->setAccessibleDescription(ToQString(control.accessibleDescription));
        // Each entry points into window.controls, so the window must outlive the returned vector.
        built.push_back({&control, widget});
    }
    return built;
}

void BindControls(const std::vector<BuiltControl>& controls, QObject* context, const Handlers& handlers)
{
    for (const BuiltControl& control : controls) {
        const design::Control& design = *control.design;
        // A handler name only switches binding on; which callback runs depends on the control's
        // kind.
        if (design.handler.empty())
            continue;
        switch (design.kind) {
        case Kind::TextBox:
            QObject::connect(static_cast<TextBox*>(control.widget), &TextBox::clicked, context,
                [run = handlers.boxClicked](int box) { run(box); });
            break;
        case Kind::Label:
            QObject::connect(static_cast<Label*>(control.widget), &Label::clicked, context,
                [run = handlers.valueClicked](int box) { run(box); });
            break;
        case Kind::ScrollBar: {
            auto* slider = static_cast<ScrollBar*>(control.widget);
            // value() throws std::bad_optional_access if a bound slider's name is not a channel's.
            const picker::Channel channel = design::ChannelOf(design.name).value();
            QObject::connect(slider, &QScrollBar::valueChanged, context,
                [run = handlers.sliderChanged, channel] { run(channel); });
            // actionTriggered comes from slider actions such as a click or drag, just before the
            // value is applied, so sliderMoved runs ahead of sliderChanged.
            QObject::connect(slider, &QAbstractSlider::actionTriggered, context,
                [run = handlers.sliderMoved, channel] { run(channel); });
            break;
        }
        case Kind::Button:
            QObject::connect(static_cast<QPushButton*>(control.widget), &QPushButton::clicked, context,
                [run = handlers.command, command = design.command.value()] { run(command); });
            break;
        case Kind::Frame:
        case Kind::Line:
        case Kind::Picture:
            break;
        }
    }
}

void BuildMenuBar(
    QMenuBar* bar, std::span<const design::MenuEntry> menu, QObject* context, const Handlers& handlers)
{
    for (const design::MenuEntry& entry : menu) {
        // A submenu starts empty; later entries naming it in under fill it, so it must precede
        // them.
        if (entry.action == design::MenuAction::OpenSubmenu) {
            QMenu* submenu = bar->addMenu(ToQString(entry.caption));
            submenu->setObjectName(ToQString(entry.name));
            continue;
        }
        // findChild looks up the submenu by object name among the bar's descendants.
        QAction* action = entry.under.empty()
            ? bar->addAction(ToQString(entry.caption))
            : bar->findChild<QMenu*>(ToQString(entry.under))->addAction(ToQString(entry.caption));
        action->setObjectName(ToQString(entry.name));
        // Every entry that is not EndProgram opens the window the entry names.
        if (entry.action == design::MenuAction::EndProgram) {
            QObject::connect(action, &QAction::triggered, context, [run = handlers.endProgram] { run(); });
        } else {
            QObject::connect(action, &QAction::triggered, context,
                [run = handlers.showWindow, window = entry.window] { run(window); });
        }
    }
}

// A linear search that needs both name and index to match; the first match wins and no match gives
// nullptr.
QWidget* Built(const std::vector<BuiltControl>& controls, std::string_view name, int index)
{
    for (const BuiltControl& control : controls) {
        if (control.design->name == name && control.design->index == index)
            return control.widget;
    }
    return nullptr;
}

} // namespace ui
