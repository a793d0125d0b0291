#pragma once
// The file-choice window: a title, an explanation, the file-choice control
// and Aceptar and Cancelar. Shown modally; the caller reads cancelar and
// RutaFichero of objSelFichero() afterwards. Closing it any other way than
// with Aceptar cancels the choice.

#include <QDialog>

class QLabel;
class QPushButton;
class ctrSelFichero;

class frmSelFichero_718 : public QDialog {
  Q_OBJECT

 public:
  explicit frmSelFichero_718(QWidget* propietario = nullptr);

  // The labels a caller may replace before showing the window.
  QLabel* lblTitulo() const { return lblTitulo_; }
  QLabel* labelDescripcionRuta() const { return labelDescripcionRuta_; }

 protected:
  void reject() override;

 private:
  void cmdAceptar_Click();

  QLabel* lblTitulo_ = nullptr;
  QLabel* labelDescripcionRuta_ = nullptr;
  QPushButton* cmdAceptar_ = nullptr;
  QPushButton* cmdCancelar_ = nullptr;
  ctrSelFichero* control_ = nullptr;
};
