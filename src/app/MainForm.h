// The main window: front panels of the stack in a scroll box, the menus,
// and the status bar whose first panel receives every message of the window.
#pragma once

#include "app/GenericCommands.h"
#include "app/MenuCatalogue.h"
#include "app/StackDiscovery.h"
#include "core/NvCommandLine.h"
#include "gui/features/common/FeatureForm.h"
#include "gui/frontpanel/TPanelView.h"
#include "gui/panels/PanelContext.h"

#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QAbstractButton;
class QLabel;
class QMenu;
class QScrollArea;
class QTreeWidget;

struct ScreenScaling {
    bool largeFonts;
    double scaleFactor;
};
// 96 pixels per inch is the designed resolution; anything else scales by 1.25.
ScreenScaling screenScalingFor(double logicalDpi);

// Registry keys read at start-up (the per-device folder's: NvCommandLine.h).
namespace startupKeys {
inline constexpr const char* kHelpPathKey = "\\SOFTWARE\\Norvane\\Modules\\HelpPath";
inline constexpr const char* kHelpPathValue = "1.3.6.1.4.1.99321.11.70.5";
} // namespace startupKeys

inline constexpr const char* kHelpFileName = "KX-7180dr1.hlp";

// The HTML user guide's first page: the installed one beside the program's
// data, else the one in the source tree the program was built from; empty
// when neither is there.
QString userGuideIndex();

class TMainForm : public QMainWindow, public NvPanelHost {
    Q_OBJECT
public:
    // `arguments` without the program's own name; `given`, switches handed
    // over in-process (the connect dialog's), applied before them.
    explicit TMainForm(const QStringList& arguments, const std::vector<NvSwitch>& given = {},
                       QWidget* parent = nullptr);
    ~TMainForm() override;

    // Designed controls (objectName = member name).
    QScrollArea* ScrollBox1;
    QStatusBar* StatusBar;
    QTreeWidget* UnitListView;
    QTreeWidget* PortInfoListView;
    QLabel* ST_StackMode;
    QLabel* ST_RmonState;
    QLabel* ST_STPVersion;
    QLabel* ST_8021xStatus;
    QMenu* PortInfoPopupMenu;

    // The first panel of the status bar.
    void showStatus(const QString& text);
    QString statusText() const;

    bool largeFonts() const { return largeFonts_; }
    double scaleFactor() const { return scaleFactor_; }
    // What the generic windows of this session take from it.
    PanelContext panelContext() { return {addressText(), scaleFactor_, this}; }
    // The stack's units come from the unit list, read first when it is empty.
    FeatureContext featureContext();

    // What start-up was given (pass-on texts, "given" flags, per-device file).
    const NvCommandLine& startup() const { return *startup_; }
    QString addressText() const { return QString::fromStdString(startup_->passOn().address); }
    QString helpFolder() const { return helpFolder_; }
    QString deviceFolder() const { return deviceFolder_; }
    // True when start-up found no argument and asked the application to end.
    bool terminating() const { return terminating_; }

    MenuCatalogue& menus() { return menus_; }
    QMenuBar* MainMenu1() const { return menuBar(); }

    // The caption of the window the last command opened.
    const QString& lastWindowTitle() const { return lastWindowTitle_; }
    // Commands say so when they open a window.
    void noteWindowOpened(const QString& caption) { lastWindowTitle_ = caption; }
    // A command's caption: its title literal (ending in ": ") followed by
    // the address text; also becomes the last window title.
    QString windowCaption(const QString& titleLiteral) {
        noteWindowOpened(titleLiteral + addressText());
        return lastWindowTitle_;
    }
    // What the generic commands take from and tell this window.
    GenericCommandHooks genericCommandHooks();
    // A dedicated window's command: the window owned by the application,
    // captioned, shown modally and freed before the command returns.
    template <class Form, class... Args>
    void runDedicated(const QString& titleLiteral, Args&&... args) {
        const QString caption = windowCaption(titleLiteral);
        Form form(std::forward<Args>(args)...);
        form.setWindowTitle(caption);
        form.exec();
    }

    // Matched against each unit's module name, in this order.
    const std::array<QString, 8>& modelNames() const { return modelNames_; }
    // The units' front-panel views, in the stack's order, and their port buttons.
    const QList<QWidget*>& panels() const { return panels_; }
    const QList<QAbstractButton*>& portButtons() const { return portButtons_; }
    // Until discovery first ran; Refresh Panel then frees the views first.
    bool firstActivation() const { return firstActivation_; }
    // Once the first activation started discovery.
    bool activated() const { return activated_; }
    // Lets the next activation run discovery again.
    void allowActivation() { activated_ = false; }

    // The designed window has a fixed client area below the menu bar.
    void setClientSize(int width, int height);

    // Stack discovery (first activation and "Refresh Panel").
    int unitCount() const { return unitCount_; }
    void formActivate();
    // The menu path given with "--open" (empty without one).
    const QString& openPath() const { return openPath_; }
    // Runs the menu command of `path` ("Menu > Sub > Item") as its item
    // would, also when the item is hidden; an unknown or disabled one only
    // says so in the status bar. True when the command ran.
    bool openMenuCommand(const QString& path);
    void refreshPanelClick();
    // The menu states alone, also after the commands that change the states.
    void rmonMenuState() { discovery_->rmonMenuState(); }
    void dot1xMenuState() { discovery_->dot1xMenuState(); }
    void unitInfoMenuState() { discovery_->unitInfoMenuState(); }
    // The port button the pop-up menu was last opened on.
    QAbstractButton* popupButton() const { return popupButton_; }
    void openPortPopup(QAbstractButton* button, const QPoint& globalPos);
    void portInformationClick();
    void portConfigurationClick();

    // What the front-panel views ask of their window.
    QString stackModeText() const override;
    QLabel* statusPanel() const override { return statusPanel_; }
    QList<QAbstractButton*>& portButtonList() override { return portButtons_; }

    // Menu commands of the shell.
    void launchModule(const QString& viewSwitch, int version2Flag = 0);
    void helpCommand();
    void aboutCommand();
    void findCommand();

private:
    void construct(const QStringList& arguments, const std::vector<NvSwitch>& given);
    // Takes "--open PATH" (or "--open=PATH") out of the arguments.
    QStringList takeOpenOption(const QStringList& arguments);
    void buildDesign();
    void fitMenuBar();
    void readHelpPathAndProfile();
    void applyMenuProfile();
    void readDeviceFolder();
    void attachShellCommands();
    // File: snapshots of the device's configuration.
    void addFileMenu();
    void attachFeatureCommands();
    void formCreate();
    // Runs discovery inside the waiting window (an empty caption keeps its own).
    void discover(const QString& caption);
    // Discovery's steps, run inside the waiting window.
    void runDiscovery();
    void freeViews();
    void assemble();
    void buildUnitView(const StackDiscovery::Unit& unit);
    // True once the window was asked to close while discovery runs.
    bool closeAskedForDuringDiscovery();
    void placeView(TPanelView* view);
    void wirePortPopup();
    void wirePortSelection();
    void scrollingLayout();
    void portButtonClicked(QAbstractButton* button);
    void attachFrontPanelCommands();
    void runPortCommand(int command);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    std::unique_ptr<StackDiscovery> discovery_;
    QList<QAbstractButton*> portButtons_;
    QList<QWidget*> panels_;
    QString lastWindowTitle_;
    int unitCount_ = 0;
    bool firstActivation_ = false;
    bool activated_ = false;
    TPanelView* lastPlaced_ = nullptr;
    QAbstractButton* popupButton_ = nullptr;

    QLabel* statusPanel_;
    MenuCatalogue menus_;
    std::unique_ptr<NvCommandLine> startup_;
    std::array<QString, 8> modelNames_;
    bool largeFonts_ = false;
    double scaleFactor_ = 1.0;
    QString helpPath_;
    QString helpFolder_;
    QString deviceFolder_;
    bool terminating_ = false;
    bool shown_ = false;
    bool discovering_ = false;
    bool closeRequested_ = false;
    bool openGiven_ = false;
    QString openPath_;
};

// The application's main window while it exists, else nullptr.
TMainForm* mainForm();

// The folder of the per-device files, from the registry the platform reads.
QString deviceFolderFromPlatform();
