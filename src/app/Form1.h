// The hidden auxiliary window: two flags that keep two feature windows from
// starting a request while their previous one is still out.
#pragma once

#include <QWidget>

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    bool requestReady = true;
    bool setReady = true;
};

// The auxiliary window while it exists, else nullptr.
TForm1* form1();
