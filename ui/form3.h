#pragma once

#include <QWidget>

namespace ui {

// The About window: what the program does and how to use it, with notes on
// the author, the adverts and the licence. It only shows things.
class Form3 : public QWidget {
public:
    Form3();
};

} // namespace ui
