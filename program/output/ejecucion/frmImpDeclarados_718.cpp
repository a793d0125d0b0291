/*
 * Lays out the import window and runs the chosen file into the current return. A click on
 * cmdImportar_ checks the file and goes to Importar, which hands a run to the base class's
 * Ejecutar. Without a fault, Terminar turns the same button into the one for leaving; with one, a
 * message is shown and the window leaves at once. Both paths out go through Salir, which restores
 * the run's declarant before the returns window opens.
 */
#include "program/output/ejecucion/frmImpDeclarados_718.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "library/data/Fallo.h"
#include "program/output/ejecucion/ArchivosEjecucion.h"
#include "program/output/ejecucion/EjecucionLineas.h"
#include "program/output/ejecucion/LectorRegistros.h"
#include "program/output/ejecucion/Modelos.h"
#include "program/output/ejecucion/PrepararFicheroImportacion.h"
#include "program/output/ejecucion/ResultadosEjecucion.h"
#include "program/output/ejecucion/SalidaEjecucion.h"
#include "program/output/ejecucion/cImportacion.h"
#include "program/resources/TablaCadenas.h"
#include "program/returns/CabeceraDeclaracion.h"
#include "program/returns/Modelos.h"
#include "program/returns/cDeclarante.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/controles/Estilo.h"
#include "program/shell/controles/NombresPeriodo.h"
#include "program/shell/controles/SoloLectura.h"
#include "program/shell/controles/TextoControl.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/dialogos/frmMsgBox_718.h"
#include "program/shell/fallos/FallosEscritura.h"
#include "program/shell/fallos/GestionarError.h"
#include "program/shell/principal/cGeneral.h"
#include "program/shell/seleccion/ctrSelFichero.h"
#include "program/shell/ventanas/Disposicion.h"
#include "program/shell/ventanas/Hijo.h"
#include "program/shell/ventanas/RegistroVentanas.h"

VERTALO_REGISTRAR_VENTANA(frmImpDeclarados_718, "frmImpDeclarados_718")

namespace {

using Tipo = Disposicion::Tipo;

constexpr int kAncho = 9600;  // twips
constexpr int kAlto = 6720;
// Five counter rows of 360 twips reach from 3720 to 5520, where the base class puts the error
// file's line. That line is 285 high and ends at 5805, above the buttons at 6000, so these values
// have to move together.
constexpr int kArribaResultados = 3720;
// Below the counters and the line that names the error file.
constexpr int kArribaBotones = 6000;

// A row holds name, kind, left, top, width and height in twips, then the caption's string number
// where there is one. The base class moves the last button to 4440, halfway between cmdImportar at
// 3600 and cmdCerrar at 5280; a change to either place calls for a change there.
constexpr Disposicion::Control kControles[] = {
    {"shpMarco1_TipoPre", Tipo::Forma, 120, 60, 9360, 3120},
    {"lblTitDeclarante", Tipo::Etiqueta, 240, 120, 9120, 285, 193},
    {"lblNifDeclarante", Tipo::Etiqueta, 240, 450, 1560, 255, 187},
    {"txtNifDeclarante", Tipo::Texto, 240, 705, 1560, 315},
    {"lblNombreDeclarante", Tipo::Etiqueta, 1920, 450, 7440, 255, 215},
    {"txtNombreDeclarante", Tipo::Texto, 1920, 705, 7440, 315},
    {"lblTitDatosDeclaracion", Tipo::Etiqueta, 240, 1140, 9120, 285, 214},
    {"lblEjercicio", Tipo::Etiqueta, 240, 1470, 1200, 255, 192},
    {"txtEjercicio", Tipo::Texto, 240, 1725, 1200, 315},
    {"lblPeriodo", Tipo::Etiqueta, 1560, 1470, 2640, 255, 204},
    {"txtPeriodo", Tipo::Texto, 1560, 1725, 2640, 315},
    {"lblTipo", Tipo::Etiqueta, 4320, 1470, 3720, 255, 205},
    {"txtTipo", Tipo::Texto, 4320, 1725, 3720, 315},
    {"lblCodInt", Tipo::Etiqueta, 8160, 1470, 1200, 255},
    {"txtCodInt", Tipo::Texto, 8160, 1725, 1200, 315},
    {"lblTitDeclarado", Tipo::Etiqueta, 240, 2160, 9120, 285, 307},
    {"lblDeclarados", Tipo::Etiqueta, 240, 2610, 1200, 285, 202},
    {"lblTitResultados", Tipo::Etiqueta, 240, 3330, 9120, 285, 305},
    {"cmdEditarErrores", Tipo::Boton, 240, kArribaBotones, 3000, 405, 298},
    {"cmdImportar", Tipo::Boton, 3600, kArribaBotones, 1680, 405, 296},
    {"cmdCerrar", Tipo::Boton, 5280, kArribaBotones, 1680, 405, 197},
};

// The file-choice control inside the file frame.
constexpr int kControlIzquierda = 1400;
// Counted from the frame's top at 60, this gives 60 + 2485 = 2545 in the window, under the title
// that ends at 2445. With its height of 500 the control ends at 3045, inside the frame, whose
// lower edge is at 3180.
constexpr int kControlArriba = 1985 + 500;  // below the frame's declarant data
constexpr int kControlAlto = 500;

}  // namespace

frmImpDeclarados_718::frmImpDeclarados_718(QWidget* padre) : VentanaEjecucion(padre) {
  setFixedSize(Pixeles(kAncho), Pixeles(kAlto));
  Disposicion::Crear(this, kControles);
  // This loop has to run before the file-choice control is created: findChildren also looks inside
  // child controls, and a text box in there would become read-only too.
  for (QLineEdit* caja : findChildren<QLineEdit*>()) {
    MostrarSoloLectura(caja);
    PonerTag(caja, QStringLiteral("Cabecera"));
  }
  RellenarCabeceraDeclaracion(this);
  const auto* marco = Hijo<QWidget>(this, "shpMarco1_TipoPre");
  ctrSelFichero_ = new ctrSelFichero(this);
  ctrSelFichero_->setObjectName(QStringLiteral("ctrSelFichero"));
  objGeneral().ctlSelFichero = ctrSelFichero_;
  ctrSelFichero_->setGeometry(marco->x() + Pixeles(kControlIzquierda),
                              marco->y() + Pixeles(kControlArriba), ctrSelFichero_->width(),
                              Pixeles(kControlAlto));
  ctrSelFichero_->show();
  PrepararEjecucion(kArribaResultados, ctrSelFichero_, Hijo<QPushButton>(this, "cmdCerrar"),
                    Hijo<QPushButton>(this, "cmdEditarErrores"));
  cmdImportar_ = Hijo<QPushButton>(this, "cmdImportar");
  // Written out because the window has no name yet while it is being built. The handler outlives
  // the constructor, so it takes a copy of the string.
  const QString nombre = QStringLiteral("frmImpDeclarados_718");
  connect(cmdImportar_, &QPushButton::clicked, this, [this, nombre] {
    const QString lugar = nombre + QStringLiteral(".cmdImportar_Click");
    AtenderEvento(
        nombre, lugar, [this] { cmdImportar_Click(); },
        [this, lugar](const Kendrum::Fallo& f) { FilaEliminada(lugar, f); });
  });
  PonerRotulos();
  AplicarEstilo(this);
  BotonesAlFinal(cmdImportar_);
}

void frmImpDeclarados_718::PonerRotulos() {
  setWindowTitle(Texto(297));
  Disposicion::PonerRotulos(this, kControles);
  // This label has no string number in kControles, so its caption is the same in each language.
  Hijo<QLabel>(this, "lblCodInt")->setText(QStringLiteral("Cod Int"));
}

void frmImpDeclarados_718::cmdImportar_Click() {
  const QString elegida = ctrSelFichero_->RutaFichero();
  // isFile is false for a folder as well as for a path that does not exist.
  if (elegida.isEmpty() || !QFileInfo(elegida).isFile()) {
    MostrarMensaje(Texto(336), Texto(337), kMensajeFallo);
    return;
  }
  // After a run DejarSoloCerrar has given this button caption 197, and the click then means
  // leaving, not importing again.
  if (Rotula(cmdImportar_, 197)) {
    Salir();
    return;
  }
  // A file refused here or by the next test has not started a run: the window stays as it is and
  // another file can be chosen.
  if (!FicheroTexto(elegida)) {
    MostrarMensaje(MensajeFicheroNoTexto(elegida), Texto(337), kMensajeFallo);
    return;
  }
  if (FicheroVacio(elegida)) {
    MostrarMensaje(MensajeFicheroVacio(elegida), Texto(337), kMensajeFallo);
    return;
  }
  Importar(elegida);
}

void frmImpDeclarados_718::Importar(const QString& elegida) {
  MostrarCasillaAviso = false;
  // The window system gets its turn during the run, so an enabled button could start a second run
  // inside the first. DejarSoloCerrar enables it again, or the catch below does.
  cmdImportar_->setEnabled(false);
  cImportacion& estado = objImportacion();
  try {
    const QString carpeta = CarpetaArchivosPrograma();
    // A state-layout file's converted copy lasts as long as the run.
    const CarpetaConversion conversion(carpeta);
    // The path may lie in the conversion folder, so conversion has to stay alive until Ejecutar
    // returns.
    const QString ruta = PrepararFicheroImportacion(elegida, estado, conversion.Ruta());
    EjecucionLineas ejecucion(ModoEjecucion::Importar, estado, carpeta, objDeclarante().NIF);
    // The result is not looked at: a cancelled run and one that reached the end both go on to
    // Terminar.
    Ejecutar(ejecucion, ruta, Texto(307));
  } catch (const Kendrum::Fallo& fallo) {
    MostrarCasillaAviso = false;
    cmdImportar_->setEnabled(true);
    MostrarMensaje(MensajeFalloEjecucion(fallo, BaseIdioma),
                   EsFalloEscritura(fallo) ? TituloFalloEscritura() : Texto(309), kMensajeFallo);
    // Terminar is skipped, so the window does not stay open after a fault. A fault that Salir
    // itself throws is not caught here and goes on to the click's AtenderEvento.
    Salir();
    return;
  }
  Terminar();
}

void frmImpDeclarados_718::Terminar() {
  // During the run only a line of unknown kind enables this button; now a faulty or ignored record
  // in the final counters does so too.
  if (resultados().HayFallos()) cmdEditarErrores()->setEnabled(true);
  MostrarCasillaAviso = false;
  // 296 is the caption the button had before the run. It must match the one in kControles, or
  // DejarSoloCerrar takes the button for one already changed and leaves it reading as it did.
  DejarSoloCerrar(cmdImportar_, 296);
}

void frmImpDeclarados_718::Salir() {
  // The window goes even when the declarant cannot be read again: the fault
  // is told, and Cerrar never becomes a dead end. A declarant that another
  // copy of the program deleted has no returns to go back to.
  try {
    // Comes before the change of window, so that the returns window opens on the run's declarant.
    VolverAlDeclarante();
  } catch (const Kendrum::Fallo& f) {
    if (EsFilaEliminada(f))
      Descargar();
    else
      Cambiar(QStringLiteral("frmDeclaraciones_718"));
    // The same fault goes on to the caller once the window has been closed or changed, so it is
    // still reported. The Cambiar below is then not reached, and the change is not made twice.
    throw;
  }
  Cambiar(QStringLiteral("frmDeclaraciones_718"));
}
