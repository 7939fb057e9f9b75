// The least any Qt Widgets program pays to show a window: a main window with
// a menu bar, a few labels, a scroll bar and a button. The start-up benchmark
// measures Huewell against it, so it sets up the application exactly as
// Huewell's main() does (style, palette, names) and nothing more.
#include "mainform.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>

int main(int argc, char* argv[])
{
    QApplication::setApplicationName(QStringLiteral("bareqt"));
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Qt"));
    QMenuBar* bar = window.menuBar();
    bar->setNativeMenuBar(false);
    bar->addAction(QStringLiteral("Exit"), &app, &QCoreApplication::quit);
    bar->addAction(QStringLiteral("About"));
    QMenu* more = bar->addMenu(QStringLiteral("More"));
    more->addAction(QStringLiteral("One"));
    more->addAction(QStringLiteral("Two"));

    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(QStringLiteral("Label %1").arg(i + 1), client);
        label->setGeometry(20, 20 + 30 * i, 200, 24);
    }
    auto* scrollBar = new QScrollBar(Qt::Horizontal, client);
    scrollBar->setRange(0, 5);
    scrollBar->setGeometry(20, 120, 280, 17);
    auto* button = new QPushButton(QStringLiteral("Button"), client);
    button->setGeometry(20, 160, 57, 33);

    // Huewell's client area, from its design (plain constants, nothing to run).
    constexpr design::Rect area = design::Pixels(design::ClientArea(design::kForm1));
    window.resize(area.width, area.height + bar->sizeHint().height());
    window.show();
    return app.exec();
}
