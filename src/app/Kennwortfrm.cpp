/*
 * Builds the modal dialog that makes a user pick a new password before going on. The checks and
 * the storing are handed to the Anmeldung object passed in by reference, which must outlive the
 * dialog. OK first compares the two entries, then asks Anmeldung whether the password is
 * unsuitable, and only then stores it and accepts. Any refusal shows a message and returns the
 * caret to the field at fault with its text selected. Esc is swallowed, so only Abbruch or the
 * close button end the dialog.
 */
#include "Kennwortfrm.h"

#include "Anmeldung.h"
#include "guarded.h"
#include "messages.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TKennwortForm::TKennwortForm(Anmeldung &anmeldung, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      HinweisLabel(new QLabel(u"Vor dem Weiterarbeiten muss ein neues Kennwort gewählt werden "
                              "(mindestens %1 Zeichen, nicht das bisherige)."_s.arg(Anmeldung::kennwortMindestlaenge),
                              this)),
      NeuLabel(new QLabel(u"&Neues Kennwort:"_s, this)),
      NeuEdit(new QLineEdit(this)),
      WiederholungLabel(new QLabel(u"Kennwort &Wiederholung:"_s, this)),
      WiederholungEdit(new QLineEdit(this)),
      OkBtn(new QPushButton(u"OK"_s, this)),
      AbbruchBtn(new QPushButton(u"Abbruch"_s, this)),
      m_anmeldung(anmeldung)
{
    setObjectName(u"KennwortForm"_s);
    setWindowTitle(u"Vandrel - Neues Kennwort"_s);
    setModal(true);

    HinweisLabel->setWordWrap(true);
    NeuEdit->setObjectName(u"NeuEdit"_s);
    WiederholungEdit->setObjectName(u"WiederholungEdit"_s);
    for (QLineEdit *edit : {NeuEdit, WiederholungEdit}) {
        edit->setEchoMode(QLineEdit::Password);
        edit->setStyleSheet(u"lineedit-password-character: 42;"_s);
        edit->setMinimumWidth(220);
    }
    NeuLabel->setBuddy(NeuEdit);
    WiederholungLabel->setBuddy(WiederholungEdit);
    OkBtn->setObjectName(u"OkBtn"_s);
    OkBtn->setDefault(true);
    AbbruchBtn->setObjectName(u"AbbruchBtn"_s);
    // With OK as the default and Abbruch never auto-default, Enter in either field always means
    // OK.
    AbbruchBtn->setAutoDefault(false);

    auto *form = new QFormLayout;
    form->addRow(NeuLabel, NeuEdit);
    form->addRow(WiederholungLabel, WiederholungEdit);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(AbbruchBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(HinweisLabel);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(NeuEdit, WiederholungEdit);
    setTabOrder(WiederholungEdit, OkBtn);
    setTabOrder(OkBtn, AbbruchBtn);
    NeuEdit->setFocus();

    connect(OkBtn, &QPushButton::clicked, this, guarded(this, &TKennwortForm::OkBtnClick));
    connect(AbbruchBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TKennwortForm::zurueck(QLineEdit *edit, const QString &text)
{
    Messages::error(this, text);
    edit->setFocus();
    // Selecting the text lets the next keystrokes replace the rejected entry.
    edit->selectAll();
}

void TKennwortForm::OkBtnClick()
{
    // The match is checked first, so a typo is reported before any rule of Anmeldung applies; the
    // rules then see a text that both entries agree on.
    if (NeuEdit->text() != WiederholungEdit->text()) {
        zurueck(WiederholungEdit, u"Die beiden Eingaben des neuen Kennworts stimmen nicht überein.\n\n"
                                  "Bitte das neue Kennwort zweimal gleich eingeben ..."_s);
        return;
    }
    // An empty reason means the password passed Anmeldung's checks.
    if (const QString grund = m_anmeldung.kennwortUngeeignet(NeuEdit->text()); !grund.isEmpty()) {
        zurueck(NeuEdit, grund);
        return;
    }
    m_anmeldung.kennwortWechseln(NeuEdit->text());
    accept();
}

void TKennwortForm::keyPressEvent(QKeyEvent *event)
{
    // A slip of the finger must not end the program.
    if (event->key() == Qt::Key_Escape) {
        // Accepting the event and returning keeps QDialog's own handler, which would reject on
        // Esc, from running.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
