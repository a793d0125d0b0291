#pragma once
// The about window: the model's name, its description and the program's
// version, in the interface language.

#include <QDialog>

class QLabel;
class QPushButton;

class frmAbout_718 : public QDialog {
  Q_OBJECT

 public:
  explicit frmAbout_718(QWidget* propietario);

  // The window's texts from the string table in the current language.
  void AñadirCaptions();

 protected:
  bool event(QEvent* evento) override;

 private:
  void cmdAceptar_Click();

  QLabel* lblTitulo_ = nullptr;
  QLabel* lblDescription_ = nullptr;
  QLabel* lblVersion_ = nullptr;
  QPushButton* cmdAceptar_ = nullptr;
};
