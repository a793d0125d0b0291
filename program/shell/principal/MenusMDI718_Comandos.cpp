// The commands of the main window: new, open and delete declarant, the
// recent declarants, file validation, exit, backup, restore, online
// assistance, help and about.
#include <QMainWindow>

#include "program/resources/TablaCadenas.h"
#include "program/shell/arranque/Arranque.h"
#include "program/shell/arranque/CarpetaPrograma.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/principal/Ayuda.h"
#include "program/shell/principal/MDI718.h"
#include "program/shell/principal/MenuDeclarantes.h"
#include "program/shell/principal/MenusMDI718.h"
#include "program/shell/principal/VentanasTrabajo.h"
#include "program/shell/principal/cGeneral.h"
#include "program/shell/principal/frmAbout_718.h"
#include "program/shell/tressa/cMiscelaneosPrograma.h"
#include "program/shell/tressa/cSaveAsRestore.h"
#include "program/shell/ventanas/Enganche.h"
#include "program/shell/ventanas/VentanaMDI.h"

namespace {

// The backup folder beside the program.
QString RutaCopias() { return CarpetaPrograma() + QStringLiteral("/backups/"); }

const QString kArchivoBase = QStringLiteral("718Mod.mdb");
const QString kArchivoCopia = QStringLiteral("718Mod_bak.mdb");
// The file-type filter of the backup dialogs, in the interface language.
constexpr int kFiltro = 690;

// The properties a backup and a restore share, after the four of the files.
void Preparar(Tressa::cSaveAsRestore& copia, QWidget* ventana) {
  copia.Filtro = Texto(kFiltro);
  copia.Idioma = BaseIdioma;
  copia.Parent = ventana;
  copia.BDLectura = RutaMdbLec;
  copia.BDTabla = QStringLiteral("TGENERAL");
  copia.BDCampo = QStringLiteral("BACKUP_TVC");
}

}  // namespace

void MenusMDI718::mnuNueDec_Click() { Enganche<MenuDeclarantes>::Actual().NuevoDeclarante(); }

void MenusMDI718::mnuAbrDec_Click() { Enganche<MenuDeclarantes>::Actual().AbrirDeclarante(); }

void MenusMDI718::mnuEliDec_Click() { Enganche<MenuDeclarantes>::Actual().EliminarDeclarante(); }

void MenusMDI718::mnuD_Click(const char* reciente) {
  Enganche<MenuDeclarantes>::Actual().AbrirReciente(
      Elemento(QString::fromLatin1(reciente))->data().toInt());
}

void MenusMDI718::mnuSalir_Click() { ventana_->close(); }

void MenusMDI718::mnuBackup_Click() {
  UsoTressa<Tressa::cSaveAsRestore> copia;
  copia->ArchivoOrigen = kArchivoBase;
  copia->ArchivoDestino = kArchivoCopia;
  copia->RutaDestino = RutaCopias();
  copia->RutaOrigen = RutaTablas;
  Preparar(*copia, ventana_);
  copia->CrearBackup();
}

void MenusMDI718::mnuRestore_Click() {
  UsoTressa<Tressa::cSaveAsRestore> copia;
  copia->ArchivoOrigen = kArchivoCopia;
  copia->ArchivoDestino = kArchivoBase;
  copia->RutaDestino = RutaTablas;
  copia->RutaOrigen = RutaCopias();
  Preparar(*copia, ventana_);
  if (copia->CrearRestore()) {
    // The restored database brings its own preferences.
    LeerPreferencias();
    if (MDI718* principal = MDI718::Instancia()) principal->AñadirCaptions();
    objGeneral().HabilitarMenu();
  }
}

void MenusMDI718::mnuAsisOnline_Click() {
  UsoTressa<Tressa::cMiscelaneosPrograma> asistencia;
  asistencia->setIdioma(BaseIdioma);
  asistencia->AccesoAyuOnline();
}

void MenusMDI718::mnuDescripAsisOnline_Click() {
  UsoTressa<Tressa::cMiscelaneosPrograma> asistencia;
  asistencia->setIdioma(BaseIdioma);
  asistencia->Parent = ventana_;
  asistencia->MostrarOnlineInfo();
}

void MenusMDI718::mnuConInd_Click() { MostrarAyuda(TemaAyuda(objGeneral().IDI()), ventana_); }

void MenusMDI718::mnuAcerca_Click() {
  {
    frmAbout_718 acerca(ventana_);
    AbrirVentanaTrabajo(&acerca, BloqueoPrincipal::kTodo);
    acerca.exec();
  }
  // Back to the state the working windows leave, if any is open.
  objGeneral().HabilitarMenu();
}

// The validation window lives in a higher folder: opened by its name. It
// brings the main window's commands back itself when it closes.
void MenusMDI718::mnuValFichero_Click() {
  MostrarVentana(QStringLiteral("frmValidacionFichero_718"));
}
