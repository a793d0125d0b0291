#pragma once
// The print and save dialog of the current return: the official form printed
// in the copies ticked (draft, taxpayer's, administration's) with the
// presentation date typed, and the return written as one file for a CD or a
// DVD. Opened by name by the returns window after it has filled the print
// state (objImprGrabar()) and closed itself; Cancelar shows it again, and so
// does the close box. The dialog stays open after each run, ticks kept.

#include <QPrinter>

#include <memory>

#include "program/shell/ventanas/VentanaMDI.h"

class CajaFecha;
class QCheckBox;
class QLabel;
class QPushButton;
namespace Kendrum {
class Fallo;
}

class frmImprimirGrabar_718 : public VentanaMDI {
  Q_OBJECT

 public:
  explicit frmImprimirGrabar_718(QWidget* padre = nullptr);
  ~frmImprimirGrabar_718() override;

  // Enables the boxes and Aceptar as the ticks allow, and puts today's date
  // in the presentation date while a copy is ticked (the empty date when
  // none is).
  void PresentarBotones();
  // The return's header into the header boxes, when opened from the returns
  // window.
  void CargarControl();
  // Sets the progress maximum (unless `mantener`) and shows the progress
  // window without its Cancel button.
  void InicializarBarraDeProgreso(bool mantener);

  // The printer the copies go to; the printer options change it.
  QPrinter& Impresora() { return *impresora_; }

 protected:
  void Form_Activate() override;
  // The close box leaves as Cancelar does: back to the returns window.
  void CerrarConMarco() override { CerrarVentana(1); }
  // The return or its declarant deleted by another copy of the program:
  // nothing is printed or written, and the dialog goes.
  void FilaEliminada(const QString& evento, const Kendrum::Fallo& fallo) override;

 private:
  void AsignarTextos();
  void chkGrabar_Click();
  void cmdOpcImp_Click();
  void CerrarVentana(int modo);

  // The work of Aceptar, and of the printer options once a printer was
  // chosen there.
  void RealizarOperacion();
  bool HayCopias() const;
  // True when the presentation date is refused (after saying why).
  bool ValidarFechaPresentacion();
  void ImprimirEjemplares();
  void GrabarFicheroDeclaracion();
  void MostrarBarraDeProgreso();
  void InformarFallo(const Kendrum::Fallo& fallo);

  // A printer that failed to start takes no more settings: a fresh one,
  // readied as the dialog's first, takes its place.
  void NuevaImpresora();

  std::unique_ptr<QPrinter> impresora_;
  // No default printer when the dialog opened: the copies ask where to go.
  bool preguntarImpresora_ = false;
  // The printer options chose the printer of this run: no dialog again.
  bool impresoraElegida_ = false;
  // This run prints its ticked copies.
  bool imprimirAhora_ = false;
  QCheckBox* chkImprimir_ = nullptr;
  QCheckBox* chkGrabar_ = nullptr;
  QCheckBox* chkBorrador_ = nullptr;
  QCheckBox* chkInteresado_ = nullptr;
  QCheckBox* chkAdministracion_ = nullptr;
  CajaFecha* txtFechaPresentacion_ = nullptr;
  QLabel* labelFechaPresentacion_ = nullptr;
  QPushButton* cmdOpcImp_ = nullptr;
  QPushButton* cmdAceptar_ = nullptr;
  QWidget* shpMarco1_TipoPre_ = nullptr;
  QWidget* shpOpcionesImp_ = nullptr;
};
