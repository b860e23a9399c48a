/*
 * Lays out a row dialog as a form of labelled fields above a button row. Set is wired to the
 * subclass's SetButtonClick and Close to reject, and showEvent gives subclasses FormActivate as a
 * hook each time the dialog is shown.
 */
#include "gui/features/common/RowDialog.h"

#include "gui/features/common/FeatureForm.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TRowDialog::TRowDialog(QWidget* list, const char* name, const QString& caption, int minimumWidth)
    : QDialog(list), top_(new QVBoxLayout(this)), form_(new QFormLayout) {
    top_->addLayout(form_);
    setObjectName(QString::fromLatin1(name));
    if (!caption.isEmpty())
        setWindowTitle(caption);
    setModal(true);
    if (minimumWidth > 0)
        setMinimumWidth(minimumWidth);
}

void TRowDialog::addField(const QString& label, QWidget* field) {
    form_->addRow(label, field);
}

void TRowDialog::layOut(const QString& setText, QWidget* underFields) {
    // Made here rather than in the constructor, so both buttons follow every field added before
    // them in the tab order.
    SetButton = designed<QPushButton>("SetButton", setText, this);
    CloseButton = designed<QPushButton>("CloseButton", QStringLiteral("Close"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SetButton);
    buttons->addWidget(CloseButton);
    if (underFields)
        top_->addWidget(underFields);
    top_->addLayout(buttons);

    connect(SetButton, &QPushButton::clicked, this, &TRowDialog::SetButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TRowDialog::showEvent(QShowEvent* event) {
    // The base runs first, so FormActivate works on a dialog that is already shown.
    QDialog::showEvent(event);
    FormActivate();
}
