#pragma once
// The preferences window: the interface language and the update check at
// start-up, stored on Aceptar; "Actualizar ahora" runs the update check at
// once. Both controls are reloaded from the stored values whenever the window
// is activated.

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmPreferencias_718 : public QDialog {
  Q_OBJECT

 public:
  explicit frmPreferencias_718(QWidget* propietario = nullptr);

  void CargarPreferencias();
  void AñadirCaptions();

 protected:
  bool event(QEvent* evento) override;

 private:
  void lblActAhora_Click();
  void cmdAceptar_Click();

  // The language of the marked option, "C" or "E"; empty until one is marked.
  QString IdiomaElegido;

  QLabel* lblTitulo_ = nullptr;
  QLabel* lblActualizaciones_ = nullptr;
  QLabel* lblActAhora_ = nullptr;
  QCheckBox* chkActOnline_ = nullptr;
  QLabel* lblIdioma_ = nullptr;
  QRadioButton* optCast_ = nullptr;
  QRadioButton* optEusk_ = nullptr;
  QPushButton* cmdAceptar_ = nullptr;
  QPushButton* cmdCancelar_ = nullptr;
};

// Shows the preferences window modally over `propietario`.
void MostrarPreferencias(QWidget* propietario);
