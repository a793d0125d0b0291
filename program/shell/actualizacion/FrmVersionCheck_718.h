#pragma once
// The version window: the program's file and version, the published version
// with its download address and description, and the way to the download.
// Its texts are fixed, Basque and Spanish together.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class FrmVersionCheck_718 : public QDialog {
  Q_OBJECT

 public:
  explicit FrmVersionCheck_718(QWidget* propietario);

  // Opens `URL` in the web browser on behalf of `Padre`. An address that is
  // not http or https is refused, and a browser that does not start is
  // reported, each with a warning. True when the browser was asked.
  static bool LanzarExplorador(QWidget* Padre, const QString& URL);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Form_Load();
  void CmdActualizar_Click();
  void TxtUrl_DblClick();

  QLineEdit* TxtPath_ = nullptr;
  QLabel* LblActual_ = nullptr;
  QLabel* LblDisponible_ = nullptr;
  QLineEdit* TxtUrl_ = nullptr;
  QPlainTextEdit* TxtInfo_ = nullptr;
  QPushButton* CmdActualizar_ = nullptr;
  QPushButton* CmdContinuar_ = nullptr;
};
