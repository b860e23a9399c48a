// The front-panel view of one stack unit: a drawn switch face with a button
// over every port and LED shapes over its LED windows. The eight models share
// this class and differ only by their ModelSpec (ports, combo ports, LED rows).
#pragma once

#include "gui/frontpanel/ModelSpec.h"
#include "gui/frontpanel/NvSNMPRequest2Leds.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <string>

class QAbstractButton;
class QFrame;
class QLabel;

// What a view needs from the window that holds it.
class NvPanelHost {
public:
    virtual ~NvPanelHost() = default;
    // "enabled" for a stack.
    virtual QString stackModeText() const = 0;
    // The status bar's first panel: where LED messages go.
    virtual QLabel* statusPanel() const = 0;
    // Every port button of every view, in set-up order.
    virtual QList<QAbstractButton*>& portButtonList() = 0;
};

// The main window registers itself here for windows that only need the
// stack mode (the port selector of feature windows).
NvPanelHost* currentPanelHost();
void setCurrentPanelHost(NvPanelHost* host);

class TPortButton;

class TPanelView : public QWidget {
    Q_OBJECT
public:
    TPanelView(const ModelSpec& design, QWidget* owner, NvPanelHost* host);
    ~TPanelView() override;

    int unitId = 1;
    // In a stack: the instance of the unit's own row in the unit table, where
    // its LED octets are read (discovery sets it from its walk).
    std::string unitRow;
    std::array<bool, 4> comboFlags{};

    // Reads which combo ports use their fiber side, creates the LEDs and
    // starts polling. Failures leave the view as it is.
    void setupLeds();
    // Hints of the port buttons; appends them to the host's list.
    void setupPortButtons();
    // Stops polling: no new LED read starts and the one under way is no
    // longer taken. Views closed together stop first, so that none polls
    // while another waits for its last read.
    void stopPolling();
    // Stops polling, waits for the read under way and frees the readers.
    void closeView();

    NvSNMPRequest2Leds* ledBinding() const { return leds_; }
    const ModelSpec& design() const { return spec_; }
    int buttonCount() const;
    // The instance a button stands for: its port and medium.
    struct ButtonPort {
        int port;
        int medium;
    };
    ButtonPort buttonPort(int n) const;

    QWidget* Image1;
    QLabel* ST_ComboPortLinkStatus;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void addHiddenPoeSet();
    void readComboLinks();
    QFrame* hostPanel(const QString& name) const;
    void paintBlack(QFrame* panel);

    const ModelSpec& spec_;
    NvPanelHost* host_;
    NvSNMPRequest2Leds* leds_ = nullptr;
    std::unique_ptr<NvSNMPRequest> comboReader_;
    bool closed_ = false;
};

// The view of a model by its exact name, or nullptr for an unknown model.
TPanelView* createPanelView(const QString& model, QWidget* owner, NvPanelHost* host);
