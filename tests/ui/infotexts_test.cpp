/*
 * Checks the invented book texts against the rules their windows rely on. Each ISBN-10 must pass
 * its checksum, and each advert's title, byline, introduction, topics, closing and review must
 * have the expected shape. The footer may name only an example domain, and the About paragraphs
 * must name every book and the licence. Each data function feeds one row per book, so a failure is
 * reported under that book's tag. The checks are plain string tests with no widgets, which is why
 * the GUI-less test main is enough.
 */
#include "designtexts.h"

#include <QRegularExpression>
#include <QTest>

// The invented texts must do the jobs their places in the windows give them.
class InfoTextsTest : public QObject {
    Q_OBJECT

private slots:
    // QTest pairs each _data slot with the slot of the same name and runs that slot once per row
    // of its table.
    void isbnCheckDigit_data();
    void isbnCheckDigit();
    void advertTexts_data();
    void advertTexts();
    void footerInvitesToTheAuthorsSite();
    void aboutParagraphsNameTheBooksAndLicence();
};

void InfoTextsTest::isbnCheckDigit_data()
{
    QTest::addColumn<int>("book");
    // The column holds the zero-based index that texts::Book takes, while the tag counts from 1.
    for (int book = 0; book < texts::kBookCount; ++book)
        QTest::addRow("book %d", book + 1) << book;
}

// ISBN-10: ten characters whose sum weighted 10 down to 1 is a multiple of 11;
// only the check digit may be X, standing for 10.
void InfoTextsTest::isbnCheckDigit()
{
    QFETCH(int, book);
    const QString isbn = texts::Book(book).isbn;
    // The pattern allows exactly ten characters and lets X appear only last, so the loop below
    // reads in range and meets X only as the check digit.
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9]{9}[0-9X]$")).match(isbn).hasMatch(), qPrintable(isbn));
    int sum = 0;
    for (int i = 0; i < 10; ++i) {
        // Every other character is a digit here, so digitValue gives 0 to 9.
        const int digit = isbn[i] == QLatin1Char('X') ? 10 : isbn[i].digitValue();
        // The first character weighs 10 and the last weighs 1, so an X check digit adds 10.
        sum += (10 - i) * digit;
    }
    // If the first nine weighted digits sum to 100, only a check digit of 10 gives 110, a multiple
    // of 11, so that ISBN must end in X.
    QCOMPARE(sum % 11, 0);
}

void InfoTextsTest::advertTexts_data()
{
    QTest::addColumn<int>("book");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("topics");
    // closing and review say whether that text is present, not what it says.
    QTest::addColumn<bool>("closing");
    QTest::addColumn<bool>("review");
    // The titles are also the Adverts menu's captions.
    QTest::newRow("book 1") << 0 << "The Quiet Homepage" << 5 << false << true;
    QTest::newRow("book 2") << 1 << "Plain Pages, Clear Sites" << 5 << true << false;
    QTest::newRow("book 3") << 2 << "Building the Friendly Website" << 6 << false << false;
}

void InfoTextsTest::advertTexts()
{
    QFETCH(int, book);
    QFETCH(QString, title);
    QFETCH(int, topics);
    QFETCH(bool, closing);
    QFETCH(bool, review);

    const texts::BookAdvert& advert = texts::Book(book);
    QCOMPARE(texts::BookTitle(book), title);
    QCOMPARE(advert.title, title);
    QVERIFY(advert.byline.startsWith(QStringLiteral("by ")));
    QVERIFY(advert.byline.contains(QStringLiteral("Wrenfield")));
    QVERIFY(advert.introduction.endsWith(QLatin1Char(':')));
    QCOMPARE(advert.topics.size(), topics);
    for (const QString& topic : advert.topics)
        QVERIFY(!topic.trimmed().isEmpty());
    QCOMPARE(!advert.closing.isEmpty(), closing);
    QCOMPARE(!advert.review.isEmpty(), review);
    // The source must be present exactly when the review is, so a quote never shows without its
    // source or a source without its quote.
    QCOMPARE(!advert.reviewSource.isEmpty(), review);
    if (review) {
        QVERIFY(advert.review.startsWith(QLatin1Char('"')));
        QVERIFY(advert.review.endsWith(QLatin1Char('"')));
    }
}

void InfoTextsTest::footerInvitesToTheAuthorsSite()
{
    const QString footer = texts::AdvertFooter();
    // Only the names kept for examples: no real site gets advertised.
    QVERIFY2(QRegularExpression(QStringLiteral("\\bexample\\.(org|com)\\b")).match(footer).hasMatch(),
        qPrintable(footer));
    QVERIFY(footer.contains(QStringLiteral("free chapter")));
    QVERIFY(footer.contains(QStringLiteral("bookshop")));
}

void InfoTextsTest::aboutParagraphsNameTheBooksAndLicence()
{
    const QString author = texts::AboutAuthor();
    // AboutAuthor must contain every title as given by BookTitle.
    for (int book = 0; book < texts::kBookCount; ++book)
        QVERIFY2(author.contains(texts::BookTitle(book)), qPrintable(texts::BookTitle(book)));
    QVERIFY(author.contains(QStringLiteral("example.org")));
    QVERIFY(texts::AboutLicence().contains(QStringLiteral("MIT")));
}

// This main builds only a core application, since nothing here needs a widget.
QTEST_GUILESS_MAIN(InfoTextsTest)
#include "infotexts_test.moc"
