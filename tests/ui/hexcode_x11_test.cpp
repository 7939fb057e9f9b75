// The main window's hex codes on a real X11 display, where text selected
// with the mouse becomes the PRIMARY selection and Copy fills the
// CLIPBOARD, and another program reads them from the program itself. Qt's
// offscreen platform has no PRIMARY and never asks the owner.
#include "colourcode.h"
#include "hangguard.h"
#include "label.h"
#include "mainform.h"
#include "mainwindow.h"
#include "pasteroutes.h"
#include "selectionowners.h"
#include "windowfinder.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

using namespace ui;
using testsupport::ChooseFromMenu;
using testsupport::Selection;
using testsupport::SelectionOwners;

namespace {

// What another program reads from the selection, as its paste would: xclip
// asks the selection's owner, which answers from its own event loop, so the
// loop runs while xclip waits. Nothing when xclip fails or hangs.
std::optional<QString> ReadByOtherProgram(Selection selection)
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
        {QStringLiteral("-o"), QStringLiteral("-selection"),
            selection == Selection::Primary ? QStringLiteral("primary") : QStringLiteral("clipboard")});
    if (!xclip.waitForStarted(kHangGuardMs))
        return std::nullopt;
    if (!QTest::qWaitFor([&] { return xclip.state() == QProcess::NotRunning; }, kHangGuardMs)) {
        xclip.kill();
        xclip.waitForFinished(kHangGuardMs);
        return std::nullopt;
    }
    if (xclip.exitStatus() != QProcess::NormalExit || xclip.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(xclip.readAllStandardOutput());
}

} // namespace

class HexCodeX11Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void aSelectedHexCodeIsPrimaryAndCopiedToTheClipboard_data();
    void aSelectedHexCodeIsPrimaryAndCopiedToTheClipboard();
    void aPlainClickSelectsTheBoxAndNoText_data();
    void aPlainClickSelectsTheBoxAndNoText();

private:
    Label* value(int i) const { return FindControl<Label>(m_window.get(), QStringLiteral("Lblvalues"), i); }
    // A point of value label i in the window, `x` pixels from its left.
    QPoint inValue(int i, int x) const
    {
        return value(i)->mapTo(m_window.get(), QPoint(x, value(i)->height() / 2));
    }

    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<SelectionOwners> m_owners;
};

void HexCodeX11Test::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QStringLiteral("xcb"), "this test needs a real X11 display");
}

void HexCodeX11Test::init()
{
    m_window = std::make_unique<MainWindow>();
    QVERIFY(testsupport::ShownWithTheKeyboard(*m_window));
    m_owners = std::make_unique<SelectionOwners>();
    QVERIFY2(!m_owners->error(), m_owners->error().value_or("").c_str());
}

void HexCodeX11Test::cleanup()
{
    m_window.reset();
    m_owners.reset(); // ends the xclip it started, and lets go of what it held
    testsupport::LetGoOfTheSelections();
}

void HexCodeX11Test::aSelectedHexCodeIsPrimaryAndCopiedToTheClipboard_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<bool>("mixed"); // the box selected and mixed to FF6600 first, or as designed
    QTest::addColumn<QString>("select"); // "double click" or "drag"
    QTest::addColumn<QString>("copy"); // "menu" or "Ctrl+C"
    const int first = design::kFirstSelectedBox;
    QTest::newRow("highlighted at start, double click, menu") << first << false << "double click"
                                                              << "menu";
    QTest::newRow("highlighted at start, drag, Ctrl+C") << first << false << "drag"
                                                        << "Ctrl+C";
    QTest::newRow("value label 1, double click, Ctrl+C") << 1 << false << "double click"
                                                         << "Ctrl+C";
    QTest::newRow("value label 7, drag, menu") << 7 << false << "drag"
                                               << "menu";
    QTest::newRow("value label 5 mixed and highlighted, double click, menu") << 5 << true << "double click"
                                                                             << "menu";
    QTest::newRow("value label 5 mixed and highlighted, drag, Ctrl+C") << 5 << true << "drag"
                                                                       << "Ctrl+C";
}

void HexCodeX11Test::aSelectedHexCodeIsPrimaryAndCopiedToTheClipboard()
{
    QFETCH(int, box);
    QFETCH(bool, mixed);
    QFETCH(QString, select);
    QFETCH(QString, copy);
    QWindow* window = m_window->windowHandle();
    QString code = QString::fromLatin1(design::ValueLabel(box).caption);
    if (mixed) {
        m_window->valueClicked(box);
        const picker::Level levels[] = {5, 2, 0};
        for (std::size_t c = 0; c < design::kChannels.size(); ++c)
            FindControl<QScrollBar>(m_window.get(), QString::fromLatin1(design::kChannels[c].slider))
                ->setValue(levels[c]);
        code = QString::fromStdString(
            picker::ComposeHexCode(m_window->picker().levelText(), levels[0], levels[1], levels[2]));
    }
    QCOMPARE(value(box)->text(), code);
    QVERIFY(!m_owners->giveToOtherProgram(Selection::Primary, "text/plain", "held elsewhere"));
    QVERIFY(!m_owners->giveToOtherProgram(Selection::Clipboard, "text/plain", "copied elsewhere"));

    const QPoint middle = inValue(box, value(box)->width() / 2);
    QTest::mouseMove(window, middle);
    if (select == QLatin1String("double click")) {
        QTest::mouseDClick(window, Qt::LeftButton, {}, middle);
    } else {
        // From before the first character to beyond the last.
        const QPoint from = inValue(box, 1);
        const QPoint to = inValue(box, value(box)->width() - 1);
        QTest::mouseMove(window, from);
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        QTest::mouseMove(window, middle);
        QTest::mouseMove(window, to);
        QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    }
    QCOMPARE(value(box)->selectedText(), code);
    QCOMPARE(ReadByOtherProgram(Selection::Primary), std::optional(code));
    QCOMPARE(ReadByOtherProgram(Selection::Clipboard), std::optional(QStringLiteral("copied elsewhere")));

    if (copy == QLatin1String("menu"))
        QVERIFY2(ChooseFromMenu(window, middle, "edit-copy", true).value_or(false),
            "Copy was not there to choose in the menu");
    else
        QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(ReadByOtherProgram(Selection::Clipboard), std::optional(code));
    QCOMPARE(ReadByOtherProgram(Selection::Primary), std::optional(code));
    // Selecting text selected no other box than the one the first click of a
    // double click selects.
    QCOMPARE(m_window->picker().selectedBox(),
        mixed || select == QLatin1String("double click") ? box : design::kFirstSelectedBox);
}

void HexCodeX11Test::aPlainClickSelectsTheBoxAndNoText_data()
{
    QTest::addColumn<int>("box");
    QTest::newRow("the highlighted one") << static_cast<int>(design::kFirstSelectedBox);
    QTest::newRow("value label 4") << 4;
    QTest::newRow("value label 8") << 8;
}

void HexCodeX11Test::aPlainClickSelectsTheBoxAndNoText()
{
    QFETCH(int, box);
    QWindow* window = m_window->windowHandle();
    QVERIFY(!m_owners->giveToOtherProgram(Selection::Primary, "text/plain", "held elsewhere"));
    const std::uint32_t primaryOwner = m_owners->owner(Selection::Primary);
    QWidget* const keyboard = QApplication::focusWidget();

    const QPoint middle = inValue(box, value(box)->width() / 2);
    QTest::mouseMove(window, middle);
    QTest::mouseClick(window, Qt::LeftButton, {}, middle);

    QCOMPARE(m_window->picker().selectedBox(), box);
    QVERIFY(value(box)->isOpaque());
    QCOMPARE(value(box)->selectedText(), QString());
    QCOMPARE(QApplication::focusWidget(), keyboard);
    QVERIFY(m_owners->stampHeard(static_cast<std::uint32_t>(m_window->winId())));
    QCOMPARE(m_owners->owner(Selection::Primary), primaryOwner);
    QCOMPARE(ReadByOtherProgram(Selection::Primary), std::optional(QStringLiteral("held elsewhere")));
}

QTEST_MAIN(HexCodeX11Test)
#include "hexcode_x11_test.moc"
