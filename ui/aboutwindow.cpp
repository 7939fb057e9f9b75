#include "aboutwindow.h"

#include "fonts.h"
#include "frame.h"
#include "infotexts.h"
#include "label.h"
#include "picture.h"
#include "twips.h"

namespace ui {

namespace {

// One captioned frame holding one text. The frames' big font is for their
// captions; the texts keep the window's.
struct FramedText {
    const char* frame;
    QRect framePlace;
    const char* caption;
    const char* label;
    QRect labelPlace; // in the frame
    QString (*text)();
    bool opaque;
};

// Left column: what it does, how to use it. Right column: the author, the
// adverts, the licence. The boxes of Label3 and Label1 reach below their
// frames, which cut off whatever does not fit.
// clang-format off
const FramedText kFramedTexts[] = {
    {"Frame2", TwipsRect(120, 1440, 3975, 1695), "What this program does",
        "Label2", TwipsRect(240, 480, 3615, 1095), AboutWhatItDoes, false},
    {"Frame3", TwipsRect(120, 3240, 3975, 3375), "How to use it",
        "Label3", TwipsRect(240, 480, 3615, 3015), AboutHowToUse, false},
    {"Frame4", TwipsRect(4200, 1440, 3975, 2175), "About the author",
        "Label4", TwipsRect(240, 480, 3615, 1575), AboutAuthor, false},
    {"Frame5", TwipsRect(4200, 3720, 3975, 1695), "About the adverts",
        "Label5", TwipsRect(120, 480, 3735, 1095), AboutAdverts, true},
    {"Frame1", TwipsRect(4200, 5520, 3975, 1095), "Licence",
        "Label1", TwipsRect(240, 480, 3615, 1095), AboutLicence, false},
};
// clang-format on

} // namespace

AboutWindow::AboutWindow()
    : InfoWindow(QStringLiteral("Form3"), QStringLiteral("About Huewell"), 8355, 6810, kSmall)
{
    auto* banner = new Picture(QStringLiteral(":/images/banner.gif"), this);
    banner->setObjectName(QStringLiteral("Image1"));
    banner->setGeometry(TwipsRect(1440, 120, 5400, 1140));
    banner->setAttribute(Qt::WA_TransparentForMouseEvents);
    banner->setAccessibleName(QStringLiteral("Huewell, the websafe colour picker"));

    for (const FramedText& framed : kFramedTexts) {
        auto* frame = new Frame(QString::fromLatin1(framed.caption), this);
        frame->setObjectName(QString::fromLatin1(framed.frame));
        frame->setGeometry(framed.framePlace);
        frame->setCaptionFont(UiFont(kTitle));
        frame->setBackColour(kPaleYellow);
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);

        Label* label = addLabel(frame, QString::fromLatin1(framed.label), framed.labelPlace, framed.text());
        if (framed.opaque) {
            label->setBackColour(kPaleYellow);
            label->setOpaque(true);
        }
    }
}

} // namespace ui
