#pragma once
// The language-choice window, shown once while the user never chose: two
// buttons for the language and the update-at-start check box. Its texts are
// fixed and bilingual.

#include <QDialog>

class Forma;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

class frmIdioma_718 : public QDialog {
  Q_OBJECT

 public:
  explicit frmIdioma_718(QWidget* propietario = nullptr);
  ~frmIdioma_718() override;

 protected:
  bool event(QEvent* evento) override;

 private:
  void Form_Load();
  // Stores `codigo` as the language, closes the window and recaptions the
  // main window. A fault storing it leaves the window open.
  void ElegirIdioma(const QString& codigo);
  void chkActOnline_Click(bool marcada);
  void cmdVerInf_Click();

  Forma* shpMarco2_Borde_ = nullptr;
  Forma* lnLinea_ = nullptr;
  QPushButton* cmdCastellano_ = nullptr;
  QPushButton* cmdEuskara_ = nullptr;
  QCheckBox* chkActOnline_ = nullptr;
  QToolButton* cmdVerInf_ = nullptr;
  QLabel* lblVersion_ = nullptr;
  QPlainTextEdit* txtVerInfo_ = nullptr;
};
