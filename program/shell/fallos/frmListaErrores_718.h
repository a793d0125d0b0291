#pragma once
// The fault list: the validation faults of one check (an ErroresPorControl
// array), numbered and grouped by the field they concern, each message split
// into rows that fit the list.

#include <QDialog>
#include <QString>
#include <QStringList>

#include <cstdint>

#include "library/data/Valor.h"

class QLabel;
class QPushButton;
class QTreeWidget;

// The rows of message number `n` with text `t`: one row, or a first row cut
// at the first blank from position 50 and one or two continuation rows
// (the second cut at the first blank from position 100).
QStringList PartirMensaje(int n, const QString& t);

// The rows of the list for `errores` (row 0 the field's group number, row 1
// the validation code; one column per fault): groups in ascending order, the
// faults of a group in column order, negative groups left out, messages in
// the language of `baseIdioma`. `nif` completes the message of code 8.
QStringList LineasListaErrores(const Kendrum::Matriz& errores, int32_t baseIdioma,
                               const QString& nif);

class frmListaErrores_718 : public QDialog {
  Q_OBJECT

 public:
  explicit frmListaErrores_718(QWidget* propietario = nullptr);

  // The ErroresPorControl array to show; the window works on a copy.
  Kendrum::Valor vBufferErrores;
  // The current declarant's tax number, named by the message of code 8.
  QString NIFDeclarante;

  // Fills the list from vBufferErrores; run each time the window is shown.
  void RellenarListaDeErrores();

 protected:
  void showEvent(QShowEvent* evento) override;
  void hideEvent(QHideEvent* evento) override;

 private:
  QLabel* labelListaErrores_ = nullptr;
  QTreeWidget* lstListaErrores_ = nullptr;
  QPushButton* cmdAceptar_ = nullptr;
};
