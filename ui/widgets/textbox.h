#pragma once

#include "colourcode.h"

#include <QClipboard>
#include <QWidget>

class QLineEdit;
class QMenu;
class QPlainTextEdit;

namespace ui {

// A borderless text box of one line or several. The user may type into it;
// the program only sets its colours and learns of clicks. It keeps the colour
// value it was given, a system-colour reference included, and paints it
// resolved. Assistive tools see the box as one editable text (see
// TextBoxAccessible) described by its hex code, and selected while it is the
// box the sliders set. It rings itself while its editor has the keyboard.
class TextBox : public QWidget {
    Q_OBJECT

public:
    enum class Lines { One, Several };

    TextBox(int index, Lines lines, QWidget* parent = nullptr);

    int index() const { return m_index; }
    QWidget* editor() const { return m_editor; }

    picker::ColourValue backColour() const { return m_backColour; }
    void setBackColour(picker::ColourValue colour);
    picker::ColourValue textColour() const { return m_textColour; }
    void setTextColour(picker::ColourValue colour);
    // The colour the box shows, as six upper-case hex digits.
    QString hexCode() const;

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

    // What a left click in the box does, less the focus that the mouse press
    // gives the editor; also the box's default action for assistive tools.
    void click();

    // Only for the sample text a box starts with; the program never reads it.
    void setInitialText(const QString& text);
    QString text() const;

signals:
    void clicked(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyPalette(); // the text colour; the box paints its background itself
    // Every paste, by key, middle click or the edit menu, comes here.
    void paste(QClipboard::Mode mode);
    // Puts pasted text in at the cursor, over the selection, within the limits.
    void insertPasted(const QString& text);
    QMenu* editMenu();

    int m_index = 0;
    QWidget* m_editor = nullptr;
    QLineEdit* m_line = nullptr;
    QPlainTextEdit* m_lines = nullptr;
    picker::ColourValue m_backColour = picker::kWhite;
    picker::ColourValue m_textColour = 0;
    bool m_selected = false;
    bool m_pressed = false;
    // Counts every change to the text, the cursor or the selection, and every
    // loss of the focus: a paste that arrives late lands only on the box as
    // it was asked for.
    quint64 m_changes = 0;
};

} // namespace ui
