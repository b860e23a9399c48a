/*
 * Records the most recent TForm1 for form1(); its destructor clears that record only while it
 * still names itself.
 */
#include "app/Form1.h"

namespace {
TForm1* gForm1 = nullptr;
}

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    resize(295, 98);
    gForm1 = this;
}

TForm1::~TForm1() {
    if (gForm1 == this)
        gForm1 = nullptr;
}

TForm1* form1() {
    return gForm1;
}
