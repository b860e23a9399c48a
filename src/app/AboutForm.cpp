/*
 * Builds the about dialog: painted model icons stacked on one spot, a bold title label, a version
 * label and a default OK button, laid out in a grid of fixed size. The constructor creates every
 * icon. Each time the dialog is shown, showEvent makes only the icon named by kOwnIcon visible and
 * sets the title texts. An event filter on the OK button swaps the version text for the longer
 * build text when Shift+Alt+F3 is pressed while the button has focus.
 */
#include "app/AboutForm.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

// Shown at first; eventFilter replaces it with kBuildText for the life of the dialog.
const char* const kReleaseText = "Release Version 1.00(Build 2006/09/28)";
const char* const kBuildText = "Release Version 1.00R13(Build 2006/09/28)";

struct IconSpec {
    const char* name;
    const char* model;
};
// Each name is the object name showEvent finds the icon by, so names must be unique and one must
// equal kOwnIcon.
const IconSpec kIcons[] = {
    {"Image7140", "KX-7140"},   {"Image7140F", "KX-7140F"}, {"Image7180", "KX-7180"},
    {"Image7110F", "KX-7110F"}, {"Image5150", "KX-5150"},   {"Image5140", "KX-5140"},
    {"Image5180", "KX-5180"},   {"Image5140E", "KX-5140E"},
};
// Must match a name in kIcons by content, or showEvent hides every icon.
const char* const kOwnIcon = "Image7180";

} // namespace

TModelIcon::TModelIcon(const QString& model, QWidget* parent) : QWidget(parent), model_(model) {}

void TModelIcon::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Insets the body 2 px at the sides and 14 px at top and bottom, so a 64×64 icon gets a 60×36
    // box.
    const QRectF r = QRectF(rect()).adjusted(2, 14, -2, -14);
    p.setPen(QPen(QColor(40, 40, 48), 1.5));
    p.setBrush(QColor(70, 78, 92));
    p.drawRoundedRect(r, 3, 3);
    // Two rows of ports and one status LED.
    p.setPen(Qt::NoPen);
    // The inset width is split into eight cells but only six are drawn per row; for a 60 px body w
    // is 5.5 and each port is 3.5 px wide.
    const double w = (r.width() - 16) / 8;
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 6; ++i) {
            p.setBrush(QColor(20, 20, 24));
            // Rows sit 9 px apart and ports are 7 px high, so the two rows leave a 2 px gap.
            p.drawRect(QRectF(r.left() + 4 + i * w, r.top() + 4 + row * 9, w - 2, 7));
        }
    p.setBrush(QColor(60, 200, 90));
    p.drawEllipse(QPointF(r.right() - 6, r.top() + 6), 2.5, 2.5);
    p.setPen(Qt::white);
    QFont f = font();
    f.setPointSizeF(6.5);
    f.setBold(true);
    p.setFont(f);
    // The model name is centred at the bottom, 2 px above the lower edge of the body.
    p.drawText(r.adjusted(0, 0, 0, -2), Qt::AlignBottom | Qt::AlignHCenter, model_);
}

TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutForm"));
    setMinimumSize(323, 105);

    // The model icons lie on top of each other; one is shown.
    auto* icons = new QWidget(this);
    // The size is fixed because the icons are placed by hand rather than by a layout, so the
    // container cannot take its size from them.
    icons->setFixedSize(64, 64);
    for (const IconSpec& icon : kIcons) {
        auto* image = new TModelIcon(QString::fromLatin1(icon.model), icons);
        image->setObjectName(QString::fromLatin1(icon.name));
        // Every icon takes the whole container, so they overlap, and showing exactly one is
        // showEvent's job.
        image->setGeometry(0, 0, 64, 64);
    }
    AboutLabel = new QLabel(this);
    AboutLabel->setObjectName(QStringLiteral("AboutLabel"));
    QFont bold = AboutLabel->font();
    bold.setBold(true);
    AboutLabel->setFont(bold);
    VersionLabel = new QLabel(QString::fromLatin1(kReleaseText), this);
    VersionLabel->setObjectName(QStringLiteral("VersionLabel"));
    BT_Ok = new QPushButton(QStringLiteral("OK"), this);
    BT_Ok->setObjectName(QStringLiteral("BT_Ok"));
    // As the default button, OK is pressed by Enter anywhere in the dialog.
    BT_Ok->setDefault(true);
    // Routes the button's events through eventFilter so the key combination is seen while the
    // button has focus.
    BT_Ok->installEventFilter(this);
    connect(BT_Ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* grid = new QGridLayout(this);
    grid->addWidget(icons, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(AboutLabel, 0, 1);
    grid->addWidget(VersionLabel, 1, 1);
    grid->addWidget(BT_Ok, 2, 1, Qt::AlignRight);
    // The dialog takes the layout's size hint and cannot be resized.
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

void TAboutForm::showEvent(QShowEvent* event) {
    // Runs on every show, so the visible icon follows kOwnIcon even if the dialog is reused.
    for (const IconSpec& icon : kIcons)
        findChild<QWidget*>(QString::fromLatin1(icon.name))
            ->setVisible(qstrcmp(icon.name, kOwnIcon) == 0);
    AboutLabel->setText(QStringLiteral("Norvane KX-7180 Management Module"));
    setWindowTitle(QStringLiteral("About KX-7180 Module"));
    QDialog::showEvent(event);
}

bool TAboutForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == BT_Ok && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const auto mods = key->modifiers() & (Qt::ShiftModifier | Qt::AltModifier |
                                              Qt::ControlModifier | Qt::MetaModifier);
        if (key->key() == Qt::Key_F3 && mods == (Qt::ShiftModifier | Qt::AltModifier)) {
            VersionLabel->setText(QString::fromLatin1(kBuildText));
            // The key press is consumed, so the button never sees it.
            return true;
        }
    }
    // All other events go through the default handling.
    return QDialog::eventFilter(watched, event);
}
