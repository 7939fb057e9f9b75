// The program's icon: the sizes a window carries, each the same pixels as
// the packaged icon theme's file of that size; larger sizes are the icon
// theme's alone.
#include "programicon.h"

#include <QImage>
#include <QTest>

class ProgramIconTest : public QObject {
    Q_OBJECT

private slots:
    void everySizeIsTheIconThemesPicture_data();
    void everySizeIsTheIconThemesPicture();
    void oneIconServesTheWholeRun();
};

void ProgramIconTest::everySizeIsTheIconThemesPicture_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 24, 32, 48})
        QTest::addRow("%d px", size) << size;
}

void ProgramIconTest::everySizeIsTheIconThemesPicture()
{
    QFETCH(int, size);
    const QIcon icon = ui::ProgramIcon();
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    const QImage theme(
        QStringLiteral(HUEWELL_ICON_THEME_DIR "/%1x%1/apps/org.huewell.Huewell.png").arg(size));
    QVERIFY2(!theme.isNull(), "the icon theme's file cannot be read");
    const QImage made = icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(made.size(), QSize(size, size));
    QVERIFY(made == theme.convertToFormat(QImage::Format_RGB32));
}

void ProgramIconTest::oneIconServesTheWholeRun()
{
    // The application's icon and each window's share what was decoded.
    QCOMPARE(ui::ProgramIcon().cacheKey(), ui::ProgramIcon().cacheKey());
}

QTEST_MAIN(ProgramIconTest)
#include "programicon_test.moc"
