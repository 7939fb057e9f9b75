/*
 * Pastes and picks context-menu entries through QTest's synthetic window-system input. PasteBy
 * sends a key chord or a middle click itself for three routes and hands the context-menu route to
 * ChooseFromMenu. ChooseFromMenu arms a zero-interval timer and then right-clicks. The timer runs
 * inside whatever loop the menu starts, where it finds the popup, clicks the entry and closes the
 * menu, while the test waits up to kHangGuardMs for the menu to have opened.
 */
#include "pasteroutes.h"

#include "hangguard.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace testsupport {

namespace {

// The move comes before the click, so the click lands where the pointer already stands, as it
// would for a real pointer.
void ClickAt(QWindow* window, Qt::MouseButton button, QPoint at, bool movePointer)
{
    if (movePointer)
        QTest::mouseMove(window, at);
    QTest::mouseClick(window, button, {}, at);
}

} // namespace

std::optional<std::string> PasteBy(PasteRoute route, QWindow* window, QPoint at, bool movePointer)
{
    switch (route) {
    case PasteRoute::CtrlV:
        QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
        return std::nullopt;
    case PasteRoute::ShiftInsert:
        QTest::keyClick(window, Qt::Key_Insert, Qt::ShiftModifier);
        return std::nullopt;
    case PasteRoute::MiddleClick:
        ClickAt(window, Qt::MiddleButton, at, movePointer);
        return std::nullopt;
    case PasteRoute::ContextMenu:
        break;
    }
    // Qt names the entries of the editors' own menus.
    if (!ChooseFromMenu(window, at, "edit-paste", movePointer))
        return "the edit menu did not open";
    return std::nullopt;
}

std::optional<bool> ChooseFromMenu(QWindow* window, QPoint at, const char* entry, bool movePointer)
{
    // The menu runs on its own while the test waits.
    bool opened = false;
    bool chosen = false;
    // A zero-interval timer fires on every pass of whichever event loop is running, including one
    // the menu runs inside the right click, so it keeps polling until a menu shows.
    QTimer chooser;
    chooser.callOnTimeout([&] {
        // Choosing an entry closes the menu, which then deletes itself.
        const QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Returning without stopping the timer leaves it to try again on the next pass; a menu
        // that is hidden or has no native window yet cannot take a click.
        if (!menu || !menu->isVisible() || !menu->windowHandle())
            return;
        chooser.stop();
        opened = true;
        const auto action = menu->findChild<QAction*>(QLatin1String(entry));
        if (action && action->isEnabled()) {
            ClickAt(menu->windowHandle(), Qt::LeftButton, menu->actionGeometry(action).center(), movePointer);
            chosen = true;
        }
        // The QPointer has gone null if the click already deleted the menu; otherwise the menu is
        // closed here, which is how a missing or greyed-out entry leaves it.
        if (menu && menu->isVisible())
            menu->close();
    });
    // Started before the right click, because the click may not return until the menu has closed.
    chooser.start(0);
    ClickAt(window, Qt::RightButton, at, movePointer);
    // Nothing comes back when no menu opened within the guard. `chosen` stays false when the menu
    // opened but the entry was missing or disabled.
    if (!QTest::qWaitFor([&] { return opened; }, kHangGuardMs))
        return std::nullopt;
    return chosen;
}

} // namespace testsupport
