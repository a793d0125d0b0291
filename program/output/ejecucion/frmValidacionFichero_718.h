#pragma once
// The file-validation window: validates a finished record file, own or
// state layout, without importing anything. Every record goes to the
// library; the counters, the bars and the progress window show the run, the
// faults go to the error file, and a file without faulty records is valid
// when its declarant record's count and totals equal the sums of its
// declared records. A valid file can then be copied, stamped, for a CD/DVD
// (files of more than 23,997 lines) or as telematic part files, after which
// the submission web page opens. Once a run has ended, another file chosen
// is run as on opening; the main window's commands come back when the
// window closes.

#include <memory>

#include "program/output/ejecucion/VentanaEjecucion.h"

class CarpetaConversion;
class QCheckBox;
class QLabel;
class QPushButton;
class ctrSelFichero;

class frmValidacionFichero_718 : public VentanaEjecucion {
  Q_OBJECT

 public:
  explicit frmValidacionFichero_718(QWidget* padre = nullptr);
  ~frmValidacionFichero_718() override;

  // Prepares the chosen file (a state-layout file is converted) and offers
  // the CD/DVD copy by its number of lines; after every choice in the
  // file-choice control too.
  void HabilitarDVD();

 protected:
  // The window goes and the main window's commands come back.
  void Salir() override;
  // No option ticked and no destination, as on opening.
  void ComoAlAbrir() override;

 private:
  void PonerRotulos();
  void cmdValidar_Click();
  void cmdRuta_Click();
  // A ticked option unticks the other one.
  void Opcion_Click(QCheckBox* marcada, QCheckBox* otra);
  void HabilitarRuta();
  // Runs the file; true when it is valid.
  bool ValidarFichero();
  // The stamped copy the ticked option asks for, to the chosen destination.
  void CopiarFichero();
  void CopiarParaDVD(const QString& destino);

  ctrSelFichero* ctrSelFichero_ = nullptr;
  QCheckBox* chkDVD_ = nullptr;
  QCheckBox* chkTelematica_ = nullptr;
  QLabel* lblTitRuta_ = nullptr;
  QLabel* lblRuta_ = nullptr;
  QPushButton* cmdRuta_ = nullptr;
  QPushButton* cmdValidar_ = nullptr;
  // The file chosen and the file the run reads (its converted form for a
  // state-layout file, in conversion_), as HabilitarDVD last prepared them.
  QString elegida_;
  QString preparada_;
  std::unique_ptr<CarpetaConversion> conversion_;
};
