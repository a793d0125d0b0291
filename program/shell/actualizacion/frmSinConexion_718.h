#pragma once
// The no-connection window: the version service could not be reached or gave
// no version. Its texts are fixed, Basque and Spanish together; its check box
// turns the update check at start-up off.

#include <QDialog>

class QCheckBox;

class frmSinConexion_718 : public QDialog {
  Q_OBJECT

 public:
  explicit frmSinConexion_718(QWidget* propietario);

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void ChkNoPreg_Click(bool marcada);

  QCheckBox* ChkNoPreg_ = nullptr;
};
